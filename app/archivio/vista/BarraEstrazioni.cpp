// The draw browser and what assistive tools read of it.
#include "app/archivio/vista/BarraEstrazioni.h"

#include "platform/finestre/Accessibilita.h"

#include <QAccessibleWidget>
#include <algorithm>

namespace {

// The scroll value is the draw + 1: a reader that heard it would go to the wrong draw.
class BarraAccessibile : public Accessibilita::VistaControllo, public QAccessibleValueInterface {
public:
    explicit BarraAccessibile(BarraEstrazioni* b) : VistaControllo(b, QAccessible::ScrollBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(estrazione(barra()->value()));
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return estrazione(barra()->value()); }
    // A tool that sets a draw moves the bar as the user would, and the window shows that draw.
    void setCurrentValue(const QVariant& v) override {
        if (!Accessibilita::raggiungibile(barra()))
            return; // as the mouse cannot move it
        const int valore = BarraEstrazioni::valoreDi(v.toInt());
        barra()->setValue(std::clamp(valore, barra()->minimum(), barra()->maximum()));
    }
    QVariant maximumValue() const override { return estrazione(barra()->maximum()); }
    QVariant minimumValue() const override { return estrazione(barra()->minimum()); }
    QVariant minimumStepSize() const override { return 1; }

private:
    static int estrazione(int valore) { return BarraEstrazioni::estrazioneDi(valore); }
    BarraEstrazioni* barra() const { return static_cast<BarraEstrazioni*>(widget()); }
};

QAccessibleInterface* fabbrica(const QString&, QObject* o) {
    if (auto* b = qobject_cast<BarraEstrazioni*>(o))
        return new BarraAccessibile(b);
    return nullptr;
}

} // namespace

BarraEstrazioni::BarraEstrazioni(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
    setAccessibleName(QStringLiteral("Estrazione"));
}
