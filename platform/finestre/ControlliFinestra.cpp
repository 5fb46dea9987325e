// Common controls of the draw windows.
#include "platform/finestre/ControlliFinestra.h"

#include "platform/core/Twips.h"

#include <QFrame>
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

QList<QLabel*> nomiRuote(QWidget* finestra, int left, int top, int larghezza) {
    static const char* const nomi[11][2] = {
        {"Label2", "Bari"},    {"Label21", "Cagliari"}, {"Label20", "Firenze"},  {"Label19", "Genova"},
        {"Label18", "Milano"}, {"Label17", "Napoli"},   {"Label16", "Palermo"},  {"Label15", "Roma"},
        {"Label14", "Torino"}, {"Label12", "Venezia"},  {"Label3", "Nazionale"},
    };
    QList<QLabel*> etichette;
    for (int r = 0; r < 11; ++r)
        etichette << etichetta(finestra, QString::fromLatin1(nomi[r][0]), QString::fromLatin1(nomi[r][1]),
                               Twips::rect(left, top + 360 * r, r == 10 ? 1095 : larghezza, 255), false);
    return etichette;
}

QFrame* cornice(QWidget* finestra, int left, int top, int width, int height) {
    auto* s = new QFrame(finestra);
    s->setObjectName(QStringLiteral("Shape6"));
    s->setFrameShape(QFrame::Box);
    s->setFrameShadow(QFrame::Plain);
    s->setGeometry(Twips::rect(left, top, width, height));
    s->lower();
    return s;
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
