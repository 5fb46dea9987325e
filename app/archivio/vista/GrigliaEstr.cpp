// The draw grid.
#include "app/archivio/vista/GrigliaEstr.h"

#include "app/archivio/vista/NomiRuote.h"
#include "platform/core/Twips.h"
#include "platform/finestre/NumberCell.h"

#include <QWidget>

GrigliaEstr::GrigliaEstr(QWidget* finestra, const DisposizioneGriglia& d, const QString& maschera) {
    for (int k = 0; k < Celle; ++k) {
        auto* c = new NumberCell(finestra);
        c->setObjectName(nomeCella(k));
        c->setProperty("Index", k);
        // A reader names a cell as the eye finds it, by its wheel's name and its place on the wheel.
        c->setAccessibleName(NomiRuote::nome(k / 5 + 1) + QStringLiteral(" %1°").arg(k % 5 + 1));
        c->setMask(maschera);
        c->setGeometry(Twips::rect(d.left + d.passoX * (k % 5), d.top + d.passoY * (k / 5), d.larghezza, d.altezza));
        if (!m_celle.isEmpty())
            QWidget::setTabOrder(m_celle.last(), c);
        m_celle.append(c);
    }
}

QString GrigliaEstr::testo(int k) const {
    return m_celle.at(k)->Text();
}
void GrigliaEstr::setTesto(int k, const QString& t) {
    m_celle.at(k)->setText(t);
}
void GrigliaEstr::setMaschera(int k, const QString& m) {
    m_celle.at(k)->setMask(m);
}
