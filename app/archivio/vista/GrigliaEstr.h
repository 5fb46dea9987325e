// The 55 number cells txtestr of a draw window, laid out in twips in wheel order and tabbing cell by cell.
#pragma once

#include <QList>
#include <QString>

class NumberCell;
class QWidget;

// Where cell k of a grid sits: Left = left + passoX (k mod 5), Top = top + passoY (k div 5), all in twips.
struct DisposizioneGriglia {
    int left = 2160;
    int top = 840;
    int passoX = 600;
    int passoY = 360;
    int larghezza = 495;
    int altezza = 375;
};

class GrigliaEstr {
public:
    static constexpr int Celle = 55;

    // Creates the cells on `finestra` with the given mask; cell k is named "txtestr_k", read as its wheel and place
    // ("Bari 1°" .. "Nazionale 5°"), and the tab order runs from cell 0 to cell 54.
    explicit GrigliaEstr(QWidget* finestra, const DisposizioneGriglia& d = DisposizioneGriglia(),
                         const QString& maschera = QStringLiteral("##"));

    NumberCell* txtestr(int k) const { return m_celle.at(k); }
    const QList<NumberCell*>& celle() const { return m_celle; }
    // The index of a cell of this grid, or -1.
    int indice(const NumberCell* cella) const { return int(m_celle.indexOf(const_cast<NumberCell*>(cella))); }

    QString testo(int k) const;
    void setTesto(int k, const QString& t);
    void setMaschera(int k, const QString& m);

    // Cell of position `posizione` (1..5) of wheel `ruota` (1..11).
    static constexpr int cella(int ruota, int posizione) { return (ruota - 1) * 5 + posizione - 1; }
    static QString nomeCella(int k) { return QStringLiteral("txtestr_%1").arg(k); }

private:
    QList<NumberCell*> m_celle;
};
