// Common controls of the child windows.
#include "platform/finestre/ControlliFinestra.h"

#include "platform/core/Twips.h"

#include <QLabel>
#include <QWidget>

namespace ControlliFinestra {

void impostaFont(QWidget* finestra) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    finestra->setFont(f);
}

QLabel* etichetta(QWidget* finestra, const QString& nome, const QString& testo, const QRect& posto, bool grande) {
    auto* l = new QLabel(testo, finestra);
    l->setObjectName(nome);
    QFont f = finestra->font();
    f.setBold(true);
    if (grande)
        f.setPointSize(12);
    l->setFont(f);
    l->setGeometry(posto);
    return l;
}

void ordineTab(std::initializer_list<QWidget*> controlli) {
    QWidget* prima = nullptr;
    for (QWidget* c : controlli) {
        if (prima)
            QWidget::setTabOrder(prima, c);
        prima = c;
    }
}

} // namespace ControlliFinestra
