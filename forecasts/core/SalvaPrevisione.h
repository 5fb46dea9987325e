// Saving and deleting a forecast in its method file: every check is made before the one write of the file.
#pragma once

#include "forecasts/core/RecordMetodo.h"
#include "forecasts/core/TestiPrevisione.h"
#include "platform/core/Esito.h"

#include <QString>
#include <optional>

// How a save ended, in the order of its checks; each has its own message in the editor.
enum class EsitoSalvataggio {
    Salvata,
    NessunMetodo,        // the method's name is blank
    NessunaRuota,        // the wheels are blank
    NessunaCombinazione, // ambate, ambi secchi and sorti superiori are all blank
    FileMancante,        // the method has no file
    MetodoPieno,         // creating, and the method already holds ten forecasts
    RuoteErrate,
    TroppiAmbi,
    TroppeSorti,
    Errore // any other failure: no forecast chosen, a text that does not read, the method changed since it was
           // listed, the file not read or written
};

struct RichiestaSalvataggio {
    bool modifica = false;                // replace the chosen forecast rather than add one
    QString metodo;                       // the method's name as typed or picked
    QString metodoElencato;               // editing: the method whose forecasts were listed
    std::optional<RecordMetodo> elencato; // editing: that method as it was read for the list
    std::optional<int> slot;              // editing: the slot of the listed forecast chosen
    QString lblnestr, lbldataestr;        // the draw shown: its index and date text
    TestiPrevisione testi;
};

// Checks in this order: method name, wheels, combinations, the method's file; reads the file; takes the slot
// (editing: the chosen one, which must belong to the method named now, whose file must still hold what was listed;
// creating: the first free one); reads the texts (LeggiTesti); encodes them, refusing a forecast that would not read
// back as typed; then writes the whole file at once, only if it still holds what the save read when looked at last,
// just before the new file takes its place (a change made after that look, in the instant before the replacement,
// is not seen). Nothing is written unless every step passed. On Errore, *motivo says why in Italian when the method
// could not be read (its place holds no ordinary file), has changed since the window listed it or the save read it
// (an edited method that can no longer be read because something else stands in its place has changed, and the
// reason follows), cannot be written (with the system's reason), or the forecast cannot be stored as typed. On
// FileMancante of an edited method that the window listed, *motivo says that the method changed.
EsitoSalvataggio SalvaPrevisione(const RichiestaSalvataggio& r, QString* motivo = nullptr);

// Deletes the chosen forecast of the method listed, whose file held `elencato` when the list was made: the later
// ones move down a slot. Fails, with nothing written, when no listed forecast is chosen or the method named now is
// not the one listed (an empty message: the window has its own words for those); when the file no longer holds
// what was listed (gone, something else in its place, or changed by another program up to the last look just
// before it would be replaced), or cannot be read or written, the message says why in Italian.
Esito<void> EliminaPrevisione(const QString& metodo, const QString& metodoElencato, std::optional<int> slot,
                              const std::optional<RecordMetodo>& elencato);
