// What the in-play and winners windows share: the method choice, the report viewer and the label that stands in
// for it, the buttons, the progress bar, and the scan routine with its guard against a second scan meanwhile.
#pragma once

#include "forecasts/core/ScansioneGestione.h"
#include "platform/finestre/HostedControl.h"
#include "platform/finestre/MdiFrame.h"

#include <QPoint>
#include <optional>

class QLabel;
class QPushButton;
class SelezioneMetodo;
class VisoreReport;
class xpcmdbutton;

class FinestraScansione : public ChildWindow {
    Q_OBJECT
public:
    // What differs between the two windows: texts and the places (twips) of the controls that move.
    struct Disposizione {
        QString caption;
        QString lblPrevCaption;
        QString richTextBox1Nome; // what readers call the report
        int frame2Left = 0;
        int richTextBox1Left = 0;
        QPoint lblPrev; // left, top
        int prgbarWidth = 0;
        int btnCercaLeft = 0;
    };

    FinestraScansione(MdiFrame* frame, const QString& nome, const Disposizione& disposizione);

    // Closes the other windows, takes its size and place, then scans with the design state.
    void Form_Load() override;

    // The scan routine. A trigger that comes while a scan yields starts no second scan: the last such trigger is
    // kept, with the window's choice as it was then, and runs once the scan has ended.
    void btnCerca_Click();
    void optSelMetodo_Click(int index);
    void cmbMetodo_Click();
    void btnStampa_Click();
    void btnCancella_Click();

    bool inScansione() const { return m_inScansione; }
    HostedControl& prgbar() { return m_prgbar; }

signals:
    // A scan has ended and the window shows its outcome.
    void scansioneFinita(const RisultatoScansione& risultato);

protected:
    // The window's scan on a fresh engine, and the report it writes.
    virtual RisultatoScansione scansione(ScansioneGestione& motore, const DatiScansione& dati,
                                         FormScansione& finestra) = 0;
    virtual QString NomeReport() const = 0;
    // The choice the scan reads from the window.
    virtual DatiScansione scelta() const;

    SelezioneMetodo* Frame2 = nullptr;
    VisoreReport* RichTextBox1 = nullptr;
    QLabel* lblPrev = nullptr;
    xpcmdbutton* btnCancella = nullptr;
    xpcmdbutton* btnStampa = nullptr;
    QPushButton* btnCerca = nullptr;
    HostedControl m_prgbar;

private:
    class Guida;
    friend class Guida;

    // One scan; false when the window went away meanwhile (it must not be touched then).
    bool scansioneUnica(const DatiScansione& dati);

    bool m_inScansione = false;
    std::optional<DatiScansione> m_inAttesa;
};
