// The statistics window "Statistica": methods and range of draws, the run, its summary and the result buttons.
#pragma once

#include "app/archivio/vista/AvvisoArchivio.h"
#include "platform/finestre/HostedControl.h"
#include "platform/finestre/MdiFrame.h"

#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

class DatePicker;
class NumberCell;
class QGroupBox;
class SelezioneMetodo;
class VisoreReport;
class xpcmdbutton;

class frmStatistica : public ChildWindow {
    Q_OBJECT
public:
    explicit frmStatistica(MdiFrame* frame);

    void Form_Load() override;

    // The frame's method number, which it passes each time it shows the window; the next run reads it, and only
    // number 1 computes. 0 until the frame passes one.
    void setNumMetodo(qint16 NumMetodo) { m_NumMetodo = NumMetodo; }
    qint16 NumMetodo() const { return m_NumMetodo; }

    // The first archived draw of the date as the search by date places it: the first slot of the century, from
    // there of the two-digit year, from there of the month, then on while the day is below the wanted one and
    // the draw count of the archive as it is now is not reached. 15001 when century, year or month cannot be
    // placed, or the archive cannot be read (told once).
    void CercaData(qint16 giorno, qint16 mese, qint16 anno, qint16 secolo, qint32& risultato);

    void optSelMetodo_Click(int Index);
    void DTInizio_LostFocus();
    void DTFine_LostFocus();
    void btnElabora_Click();
    void btnStop_Click();
    void btnVincite_Click();
    void btnPrev_Click();
    void btnStampa_Click();
    void btnCancella_Click();

    // The draw count taken at load, and again by each run.
    qint32 UltimaEstr() const { return m_UltimaEstr; }
    // The stop flag of the run.
    bool Interrompi() const { return m_Interrompi; }
    // True while a run started by btnElabora has not returned.
    bool inCorso() const { return m_inCorso; }

    // How long a run works between two turns of the event loop, in milliseconds: short enough that the bar moves
    // and "Interrompi" answers within a frame of the screen.
    static constexpr int IntervalloCessioniMs = 10;
    // The clock, in milliseconds, that measures it for this window's runs: each run takes the one set when it
    // starts. An empty function, as at creation, is the monotonic clock; a test puts its own in its place, to know
    // at which draws the turns come.
    void setOrologioCessioni(std::function<qint64()> ms) { m_orologioCessioni = std::move(ms); }

    // The messages of the window, as shown.
    static QString MsgMaggiore();
    static QString MsgUguale();
    static QString MsgNumero(bool inizio);

protected:
    bool Form_QueryUnload() override;

private:
    class Pilota;
    friend class Pilota;

    void scriviIndice(const DatePicker* picker, NumberCell* campo);
    std::optional<qint16> leggiCampo(NumberCell* campo, bool inizio);
    void apriVisore(bool vincite);

    QGroupBox* Frame1 = nullptr;
    SelezioneMetodo* Frame2 = nullptr;
    DatePicker* DTInizio = nullptr;
    DatePicker* DTFine = nullptr;
    NumberCell* txtestr[2] = {nullptr, nullptr};
    VisoreReport* RichTextBox1 = nullptr;
    xpcmdbutton* btnElabora = nullptr;
    xpcmdbutton* btnStop = nullptr;
    xpcmdbutton* btnVincite = nullptr;
    xpcmdbutton* btnPrev = nullptr;
    xpcmdbutton* btnStampa = nullptr;
    xpcmdbutton* btnCancella = nullptr;
    HostedControl m_prgbar;

    qint32 m_UltimaEstr = 0;
    qint16 m_UltimaEstrI = 0;
    qint16 m_NumMetodo = 0;
    AvvisoArchivio m_avvisoArchivio;
    bool m_Interrompi = false;
    bool m_inCorso = false;
    bool m_scaricataInCorsa = false; // unloaded while the run was under way: it goes once the run has returned
    std::function<qint64()> m_orologioCessioni; // empty: the monotonic clock
};
