// The editor's save and delete on the method files.
#include "forecasts/core/SalvaPrevisione.h"

#include "forecasts/core/FileMetodi.h"

namespace {

// The method the user names now is the one the window listed: the same file.
bool elencatoOra(const QString& metodo, const QString& metodoElencato) {
    return !FileMetodo(metodo).isEmpty() && FileMetodo(metodo) == FileMetodo(metodoElencato);
}

// The chosen slot, when it is a slot of the method that the user names now. A name typed after the list was
// built would otherwise send the slot of one method's forecast to another method's file.
std::optional<int> slotDelMetodo(const QString& metodo, const QString& metodoElencato, std::optional<int> slot) {
    if (!slot || *slot < 1 || *slot > RecordMetodo::Slot || !elencatoOra(metodo, metodoElencato))
        return std::nullopt;
    return slot;
}

// The method read now is not what the window listed: the window's choice would land on another forecast.
QString cambiato(const QString& metodo, const char* fatto) {
    return QStringLiteral("Il metodo %1 è cambiato dopo che questa finestra lo ha letto: la previsione non è stata %2.")
        .arg(metodo, QLatin1String(fatto));
}

// Why the method named now has no file that can be read (motivo: the system's reason, if any). When it is the
// method the window listed and its file has changed since (another program removed it, or put a folder, a FIFO or a
// link to nothing in its place), the window's forecast went with that change: the message says so first, as for any
// other change made outside.
QString senzaFile(const QString& metodo, const QString& metodoElencato, const std::optional<RecordMetodo>& elencato,
                  const QString& motivo, const char* fatto) {
    if (!elencato || !elencatoOra(metodo, metodoElencato) || !MetodoCambiato(metodo, *elencato))
        return motivo;
    return motivo.isEmpty() ? cambiato(metodo, fatto) : cambiato(metodo, fatto) + QLatin1Char('\n') + motivo;
}

} // namespace

EsitoSalvataggio SalvaPrevisione(const RichiestaSalvataggio& r, QString* motivo) {
    using E = EsitoSalvataggio;
    const auto errore = [motivo](const QString& perche) {
        if (motivo)
            *motivo = perche;
        return E::Errore;
    };
    const TestiPrevisione& t = r.testi;
    if (SenzaSpazi(r.metodo).isEmpty())
        return E::NessunMetodo;
    if (SenzaSpazi(t.ruote).isEmpty())
        return E::NessunaRuota;
    if (SenzaSpazi(t.ambate).isEmpty() && SenzaSpazi(t.ambi).isEmpty() && SenzaSpazi(t.sorti).isEmpty())
        return E::NessunaCombinazione;
    // Only an edit refers to what the window listed.
    const std::optional<RecordMetodo> elencato = r.modifica ? r.elencato : std::nullopt;
    const Esito<bool> esiste = EsisteMetodo(r.metodo);
    if (!esiste.ok())
        return errore(senzaFile(r.metodo, r.metodoElencato, elencato, esiste.errore(), "salvata"));
    if (!esiste.valore()) {
        if (motivo)
            *motivo = senzaFile(r.metodo, r.metodoElencato, elencato, {}, "salvata");
        return E::FileMancante;
    }

    Esito<RecordMetodo> letto = LeggiMetodo(r.metodo);
    if (!letto.ok())
        return errore(senzaFile(r.metodo, r.metodoElencato, elencato, letto.errore(), "salvata"));
    RecordMetodo& record = letto.valore();
    const RecordMetodo prima = record;

    int slot = 0;
    if (r.modifica) {
        const auto scelto = slotDelMetodo(r.metodo, r.metodoElencato, r.slot);
        if (!scelto || !r.elencato)
            return E::Errore;
        if (record != *r.elencato)
            return errore(cambiato(r.metodo, "salvata"));
        slot = *scelto;
    } else {
        slot = ContaPrevisioni(record) + 1;
        if (slot > RecordMetodo::Slot)
            return E::MetodoPieno;
    }

    const AnalisiTesti a = LeggiTesti(r.lblnestr, r.lbldataestr, t);
    switch (a.esito) {
    case LetturaTesti::Letti:
        break;
    case LetturaTesti::RuoteErrate:
        return E::RuoteErrate;
    case LetturaTesti::TroppiAmbi:
        return E::TroppiAmbi;
    case LetturaTesti::TroppeSorti:
        return E::TroppeSorti;
    case LetturaTesti::Errore:
        return E::Errore;
    }

    const Esito<void> codifica = CodificaPrevisione(record, slot, a.previsione);
    if (!codifica.ok())
        return errore(codifica.errore());
    const Esito<void> scritto = ScriviMetodo(r.metodo, record, &prima);
    return scritto.ok() ? E::Salvata : errore(scritto.errore());
}

Esito<void> EliminaPrevisione(const QString& metodo, const QString& metodoElencato, std::optional<int> slot,
                              const std::optional<RecordMetodo>& elencato) {
    const auto scelto = slotDelMetodo(metodo, metodoElencato, slot);
    if (!scelto || !elencato)
        return Fallimento{};
    // A file gone since the list was built is not recreated by reading it.
    const Esito<bool> esiste = EsisteMetodo(metodo);
    if (!esiste.ok())
        return Fallimento{senzaFile(metodo, metodoElencato, elencato, esiste.errore(), "eliminata")};
    if (!esiste.valore())
        return Fallimento{cambiato(metodo, "eliminata")};
    Esito<RecordMetodo> letto = LeggiMetodo(metodo);
    if (!letto.ok())
        return Fallimento{senzaFile(metodo, metodoElencato, elencato, letto.errore(), "eliminata")};
    RecordMetodo& record = letto.valore();
    if (record != *elencato)
        return Fallimento{cambiato(metodo, "eliminata")};
    record.elimina(*scelto);
    return ScriviMetodo(metodo, record, &*elencato);
}
