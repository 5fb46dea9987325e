// The draw entry window: a new draw's date and 55 numbers, checked cell by cell and appended to the archive.
#pragma once

#include "app/archivio/FormEstrazione.h"
#include "app/archivio/vista/GrigliaEstr.h"
#include "platform/finestre/MdiFrame.h"

class DatePicker;
class xpcmdbutton;

class frmInserisci : public ChildWindow, public FormEstrazione {
    Q_OBJECT
public:
    explicit frmInserisci(MdiFrame* frame);

    void Form_Load() override;

    // The window contract: the cells and the date picker.
    QString txtestrText(int k) const override { return m_griglia.testo(k); }
    void setTxtestrMask(int k, const QString& m) override { m_griglia.setMaschera(k, m); }
    void setTxtestrText(int k, const QString& t) override { m_griglia.setTesto(k, t); }
    std::optional<QDate> mcdatecombo1Value() const override;

    const GrigliaEstr& griglia() const { return m_griglia; }

    // The cell check on leaving cell `Index`: a number from 1 to 90 not already in an earlier cell of its wheel.
    void txtestr_Validate(int Index, bool& Cancel);
    void btnSalva_Click();
    void btnCancella_Click();

private:
    DatePicker* mcdatecombo1 = nullptr;
    GrigliaEstr m_griglia;
    xpcmdbutton* btnSalva = nullptr;
    xpcmdbutton* btnCancella = nullptr;
};
