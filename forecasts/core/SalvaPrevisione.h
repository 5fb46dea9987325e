// Saving and deleting a forecast in its method file: every check is made before the one write of the file.
#pragma once

#include "forecasts/core/TestiPrevisione.h"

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
    Errore // any other failure: no forecast chosen, a text that does not read, the file not read or written
};

struct RichiestaSalvataggio {
    bool modifica = false;         // replace the chosen forecast rather than add one
    QString metodo;                // the method's name as typed or picked
    QString metodoElencato;        // editing: the method whose forecasts were listed
    std::optional<int> slot;       // editing: the slot of the listed forecast chosen
    QString lblnestr, lbldataestr; // the draw shown: its index and date text
    TestiPrevisione testi;
};

// Checks in this order: method name, wheels, combinations, the method's file; reads the file; takes the slot
// (editing: the chosen one, which must belong to the method named now; creating: the first free one); reads the
// texts (LeggiTesti); encodes them, refusing a forecast that would not read back as typed; then writes the whole
// file at once. Nothing is written unless every step passed. On Errore, *motivo says why in Italian when the
// method could not be read (its place holds no ordinary file) or the forecast cannot be stored as typed.
EsitoSalvataggio SalvaPrevisione(const RichiestaSalvataggio& r, QString* motivo = nullptr);

// Deletes the chosen forecast of the method listed: the later ones move down a slot. Fails, with nothing
// written, when no listed forecast is chosen, the method named now is not the one listed, its file is gone, or
// the file cannot be read or written; the message says why in Italian only when the method could not be read,
// and is empty otherwise (the window has its own words for those).
Esito<void> EliminaPrevisione(const QString& metodo, const QString& metodoElencato, std::optional<int> slot);
