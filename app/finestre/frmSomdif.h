// The sums-and-distances window "Somma/Distanza Estratti": for one draw, the ten pairs of positions of the wheels
// Bari to Venezia in one of three measures, with the values repeated in a column highlighted.
#pragma once

#include "app/archivio/FormSomDif.h"
#include "app/archivio/vista/FinestraEstrazione.h"

#include <array>

class NumberCell;
class PopPulsante;
class xpradiobutton;

class frmSomdif : public FinestraEstrazione, public FormSomDif {
    Q_OBJECT
public:
    explicit frmSomdif(MdiFrame* frame);

    // Size and place, leaving the other windows open; the draw count; the scroll bar's maximum (set here only)
    // and its value, which shows the last draw.
    void Form_Load() override;

    // The window contract, for both the store's draw operations and its pair table.
    void setLblnestr(const QString& t) override { FinestraEstrazione::setLblnestr(t); }
    void setLbldataestr(const QString& t) override { FinestraEstrazione::setLbldataestr(t); }
    bool haGriglia() const override { return false; }
    // A draw found by date lies past the maximum when draws were added since the window opened: the maximum
    // reaches it, so that the draw found is the draw shown.
    void setVScroll1Value(int v) override;
    bool optdistcicloValue() const override;
    bool optdistmatValue() const override;
    bool optsommatValue() const override;
    void setCellaMask(int k, int r, const QString& maschera) override;
    void setCellaText(int k, int r, const QString& testo) override;
    void setCellaBackColor(int k, int r, quint32 colore) override;
    // Shows draw n's pair table through the store, over the colours the cells have.
    void visualizza(int n) override;

    // The draw shown and the draw count taken at load.
    int EstrVisSD() const { return m_EstrVisSD; }
    int UltimaEstr() const { return m_UltimaEstr; }
    // Cell (k, r): column k (txtestr .. txtestr9), row r (Bari .. Venezia).
    NumberCell* cella(int k, int r) const { return m_celle[k][r]; }
    static QString nomeCella(int k, int r);
    // The background picture, 822 x 500 px, drawn once.
    static const QPixmap& sfondo();

    void VScroll1_Change();
    void optdistciclo_Click();
    void optdistmat_Click();
    void optsommat_Click();
    void btnTrova_Click();
    void btnAnnulla_Click();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The option clicked True and the other two False, then the draw shown again in the new measure.
    void scegliMisura(xpradiobutton* scelta);
    // Every cell silver, then draw EstrVisSD's pair table through the store.
    void mostraSomDif();

    std::array<std::array<NumberCell*, Righe>, Colonne> m_celle{};
    xpradiobutton* optdistciclo = nullptr;
    xpradiobutton* optdistmat = nullptr;
    xpradiobutton* optsommat = nullptr;
    PopPulsante* btnTrova = nullptr;
    PopPulsante* btnAnnulla = nullptr;
    int m_EstrVisSD = 0;
    int m_UltimaEstr = 0;
};
