// The wheel names and their frame.
#include "app/archivio/vista/NomiRuote.h"

#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace {
// Each row pairs a label's object name with the wheel's display name, in wheel order 1 .. 11. nome
// and etichette index the table by wheel - 1.
const char* const Nomi[11][2] = {
    {"Label2", "Bari"},    {"Label21", "Cagliari"}, {"Label20", "Firenze"},  {"Label19", "Genova"},
    {"Label18", "Milano"}, {"Label17", "Napoli"},   {"Label16", "Palermo"},  {"Label15", "Roma"},
    {"Label14", "Torino"}, {"Label12", "Venezia"},  {"Label3", "Nazionale"},
};
} // namespace

namespace NomiRuote {

QString nome(int ruota) {
    // There is no range check, so ruota must be 1 .. 11.
    return QString::fromLatin1(Nomi[ruota - 1][1]);
}

QList<QLabel*> etichette(QWidget* finestra, int left, int top, int larghezza, int quante) {
    QList<QLabel*> out;
    // quante is capped at 11 so the table is never read past its last row; a quante of 0 or less
    // gives an empty list.
    for (int r = 0; r < qMin(quante, 11); ++r)
        out << ControlliFinestra::etichetta(finestra, QString::fromLatin1(Nomi[r][0]), nome(r + 1),
                                            Twips::rect(left, top + 360 * r, r == 10 ? 1095 : larghezza, 255), false);
    return out;
}

QFrame* cornice(QWidget* finestra, int left, int top, int width, int height) {
    auto* s = new QFrame(finestra);
    s->setObjectName(QStringLiteral("Shape6"));
    s->setFrameShape(QFrame::Box);
    s->setFrameShadow(QFrame::Plain);
    s->setGeometry(Twips::rect(left, top, width, height));
    // lower() places the frame beneath its siblings, so the wheel labels drawn inside it stay
    // visible.
    s->lower();
    return s;
}

} // namespace NomiRuote
