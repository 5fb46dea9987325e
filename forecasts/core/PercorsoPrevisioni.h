// The one walk over the forecasts of a run's methods, shared by the check, the scans and the statistics run.
#pragma once

#include "forecasts/core/PrevCorrente.h"
#include "platform/core/Esito.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <set>

// What a walk does with a method file it cannot read.
enum class MetodoIlleggibile {
    Termina, // the walk ends there with the method's message (the check, the scans)
    Escludi, // the method is left out and noted, once however often it is met; the walk goes on (statistics)
};

// Lists the methods of a run once, when created: every method (tutti) or the single name typed, as ElencaMetodi
// gives them; a list that cannot be made (a name that is not valid, a folder Metodi that cannot be read) leaves the
// walk without methods, and every percorri() fails with its message, whatever is done with an unreadable method. Each
// percorri() then reads the listed method files afresh, in list order, and goes through each file's used slots in slot
// order; a forecast that applies is loaded into the run's own current forecast and handed to the run. The walk owns
// nothing of the run but the list and the notes of the methods left out, so a run may walk as often as it needs to (the
// statistics run reads the files again at every draw or after a write).
class PercorsoPrevisioni {
public:
    // Whether the forecast of a slot applies to the run, from its calculation draw and its colpi; only those that
    // apply are loaded.
    using Applica = std::function<bool(int estrazione, int colpi)>;
    // The forecast that applies, loaded into the walk's current forecast; metodo is its index in metodi().
    // false ends the walk: the run has noted why.
    using Valuta = std::function<bool(int metodo, int colpi)>;
    // After each method file gone through whole (not after one left out); false ends the walk. The scans yield
    // here.
    using DopoMetodo = std::function<bool(int metodo)>;

    PercorsoPrevisioni(bool tutti, const QString& testoCombo, MetodoIlleggibile seIlleggibile);

    const QStringList& metodi() const { return m_metodi; }
    // Whether the methods could be listed, or why not.
    const Esito<void>& elenco() const { return m_elenco; }

    // One walk; every forecast that applies is loaded into corrente before valuta sees it. The value says whether
    // every method of the list was gone through (false: a step of the run ended the walk); a failure is the
    // message of the list that could not be made, or of the unreadable method that ended it (Termina only).
    Esito<bool> percorri(PrevCorrente& corrente, const Applica& applica, const Valuta& valuta,
                         const DopoMetodo& dopoMetodo = {});

    // The messages of the methods left out so far (Escludi), one per method, in the order they were met.
    const QStringList& esclusi() const { return m_esclusi; }

private:
    QString m_cartella;
    QStringList m_metodi;
    Esito<void> m_elenco;
    MetodoIlleggibile m_seIlleggibile;
    QStringList m_esclusi;
    std::set<QString> m_giaEsclusi; // the names noted in m_esclusi (a list may name a method twice)
};
