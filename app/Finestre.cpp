// The application's setup, and the windows the frame's menus and buttons open, by name.
#include "app/Finestre.h"

#include "app/AggiornaViaInternet.h"
#include "app/archivio/Globals.h"
#include "app/finestre/frmInserisci.h"
#include "app/finestre/frmModifica.h"
#include "app/finestre/frmSomdif.h"
#include "app/frmInfo.h"
#include "app/frmPrincipale.h"
#include "forecasts/finestre/frmInsPrev.h"
#include "forecasts/finestre/frmMetodo.h"
#include "forecasts/finestre/frmPrev.h"
#include "forecasts/finestre/frmStatistica.h"
#include "forecasts/finestre/frmVinc.h"
#include "platform/core/ErroriFile.h"
#include "platform/finestre/Fonts.h"
#include "platform/finestre/MessageBox.h"

#include <QApplication>
#include <QDir>

// The application name comes first: AppDataLocation, from which Globals::CartellaProgramma takes
// the program folder, is built from it, so it must be set before any path is asked for.
void preparaApplicazione() {
    QApplication::setApplicationName(QStringLiteral("Varnello"));
    setTitoloProgramma(QStringLiteral("Quorvane Previsioni"));
    installaSostituzioniFont();
    registraFinestre();
}

std::unique_ptr<IstanzaUnica> prendiCartellaProgramma() {
    const QString cartella = Globals::CartellaProgramma();
    // Every failure path returns through this lambda: it shows the reason with the folder on the
    // next line and gives nullptr, which becomes an empty unique_ptr.
    const auto nonParte = [&](const QString& perche) {
        // The folder on a line of its own, so that it is not broken at one of its slashes.
        MsgBox(QStringLiteral("Impossibile avviare Quorvane Previsioni: la cartella del programma %1.\n%2")
                   .arg(perche, QDir::toNativeSeparators(cartella)),
               vb::vbExclamation, QStringLiteral("Attenzione"));
        return nullptr;
    };
    // CartellaProgramma has already tried mkpath without looking at the result; creaCartella is
    // what reports why the folder could not be made.
    if (const Esito<void> creata = creaCartella(cartella); !creata.ok())
        return nonParte(QStringLiteral("non si può creare: %1").arg(creata.errore()));
    // Three outcomes follow: taken, and the holder is returned for the rest of the run; not taken
    // because another run holds it; or not taken for another reason, shown from motivo.
    auto istanza = std::make_unique<IstanzaUnica>(cartella);
    if (istanza->presa())
        return istanza;
    if (!istanza->giaInUso())
        return nonParte(QStringLiteral("non si può bloccare: %1").arg(istanza->motivo()));
    // Only here is the folder held by another run, so the message says the program is already open
    // rather than that it cannot start.
    MsgBox(QStringLiteral("Quorvane Previsioni è già aperto.\nUsa la finestra del programma già aperta."),
           vb::vbExclamation, QStringLiteral("Attenzione"));
    return nullptr;
}

// Each name maps to a factory that builds the window with the frame as its parent; the download is
// registered apart, as an action rather than a window, and uses the default time limit.
void registraFinestre() {
    frmPrincipale::registraFinestra(QStringLiteral("frmInfo"), [](frmPrincipale* f) { return new frmInfo(f); });
    frmPrincipale::registraAggiornamento([](frmPrincipale* f) { aggiornaViaInternet(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmInserisci"),
                                    [](frmPrincipale* f) { return new frmInserisci(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmModifica"), [](frmPrincipale* f) { return new frmModifica(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmSomdif"), [](frmPrincipale* f) { return new frmSomdif(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmMetodo"), [](frmPrincipale* f) { return new frmMetodo(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmInsPrev"), [](frmPrincipale* f) { return new frmInsPrev(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmPrev"), [](frmPrincipale* f) { return new frmPrev(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmVinc"), [](frmPrincipale* f) { return new frmVinc(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmStatistica"),
                                    [](frmPrincipale* f) { return new frmStatistica(f); });
}
