// The draw editing window: browse the archive with a scroll bar, overwrite or delete the draw shown, find a draw.
#pragma once

#include "app/archivio/vista/FinestraEstrazione.h"

class xpcmdbutton;

class frmModifica : public FinestraEstrazione {
    Q_OBJECT
public:
    explicit frmModifica(MdiFrame* frame);

    void Form_Load() override;
    // Counts the draws and goes to the last one, at every activation.
    void Form_Activate() override;

    // The index of the draw shown.
    int EstrVis() const { return m_EstrVis; }

    void VScroll1_Change();
    void btnSalva_Click();
    void btnCancella_Click();
    void btnTrova_Click();
    void btnAnnulla_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Tells why a save or a delete was refused. When the archive has changed since the window read it, the window
    // then shows the archive as it is now: the browser's range from the new count, and the draw now at the index
    // shown (or the last one, when the archive has become shorter).
    void rifiutato(const Esito<void>& esito);

    xpcmdbutton* btnSalva = nullptr;
    xpcmdbutton* btnCancella = nullptr;
    xpcmdbutton* btnTrova = nullptr;
    xpcmdbutton* btnAnnulla = nullptr;
    int m_EstrVis = 0;
};
