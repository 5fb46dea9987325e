// What the sums-and-distances window offers the archive store: the draw's labels, the three measure choices and
// the 10 x 10 pair cells.
#pragma once

#include <QString>
#include <QtGlobal>

// Cell (k, r) is column k (the pair of positions, 0..9, txtestr .. txtestr9) and row r (the wheel with code
// r + 1, Bari .. Venezia).
class FormSomDif {
public:
    virtual ~FormSomDif() = default;

    static constexpr int Colonne = 10;
    static constexpr int Righe = 10;
    // The colours of a cell: silver before every display, yellow for a value repeated in its column (0x00BBGGRR).
    static constexpr quint32 Argento = 0xC0C0C0;
    static constexpr quint32 Giallo = 0xFFFF;

    virtual void setLblnestr(const QString& t) = 0;
    virtual void setLbldataestr(const QString& t) = 0;

    // The option buttons' values: which measure the window asks for.
    virtual bool optdistcicloValue() const = 0;
    virtual bool optdistmatValue() const = 0;
    virtual bool optsommatValue() const = 0;

    virtual void setCellaMask(int k, int r, const QString& maschera) = 0;
    virtual void setCellaText(int k, int r, const QString& testo) = 0;
    virtual void setCellaBackColor(int k, int r, quint32 colore) = 0;
};
