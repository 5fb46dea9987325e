// The draw editing window: browse the archive with a scroll bar, overwrite or delete the draw shown, find a draw.
#pragma once

#include "FormEstrazione.h"
#include "GrigliaEstr.h"
#include "MdiFrame.h"

class QLabel;
class QScrollBar;
class xpcmdbutton;

class frmModifica : public ChildWindow, public FormEstrazione {
    Q_OBJECT
public:
    explicit frmModifica(MdiFrame* frame);

    void Form_Load() override;
    // Counts the draws and goes to the last one, at every activation.
    void Form_Activate() override;

    // The window contract: labels, cells and scroll bar.
    void setLblnestr(const QString& t) override;
    void setLbldataestr(const QString& t) override;
    QString lbldataestr() const override;
    QString txtestrText(int k) const override { return m_griglia.testo(k); }
    void setTxtestrMask(int k, const QString& m) override { m_griglia.setMaschera(k, m); }
    void setTxtestrText(int k, const QString& t) override { m_griglia.setTesto(k, t); }
    void setVScroll1Max(int v) override;
    void setVScroll1Value(int v) override;

    const GrigliaEstr& griglia() const { return m_griglia; }
    QScrollBar* scrollBar() const { return VScroll1; }
    // The index of the draw shown.
    int EstrVis() const { return m_EstrVis; }
    // The draw a scroll value stands for: v - 1, and 1 for the value 1.
    static int estrazioneDi(int valore) { return valore <= 1 ? 1 : valore - 1; }

    void VScroll1_Change();
    void btnSalva_Click();
    void btnCancella_Click();
    void btnTrova_Click();
    void btnAnnulla_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* lblnestr = nullptr;
    QLabel* lbldataestrLbl = nullptr;
    GrigliaEstr m_griglia;
    QScrollBar* VScroll1 = nullptr;
    xpcmdbutton* btnSalva = nullptr;
    xpcmdbutton* btnCancella = nullptr;
    xpcmdbutton* btnTrova = nullptr;
    xpcmdbutton* btnAnnulla = nullptr;
    int m_EstrVis = 0;
};
