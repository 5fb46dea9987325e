// The outcome rules: the colpo loop over a forecast's play window and the ambata, ambo secco and sorti
// superiori checks, shared by the check, the scans and the statistics run.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "forecasts/core/PrevCorrente.h"
#include "forecasts/core/ReporterEsito.h"

#include <vector>

enum class Verdetto {
    Vincente, // at least one hit
    Negativo, // no hit and the last colpo is an archived draw
    InGioco,  // no hit and the last colpo lies beyond the last archived draw
};

// How far the colpo loop goes: the check examines every archived colpo; the scans and the statistics run stop
// after the first colpo that produced a hit (all hits of that colpo are still found).
enum class Arresto { TuttiIColpi, PrimoColpoVincente };

struct EsitoPrevisione {
    Verdetto verdetto = Verdetto::Negativo;
    int colpoVincente = 0;      // first colpo with a hit; 0 when none
    int estrazioneVincente = 0; // its draw
    int colpiDaGiocare = 0;     // colpi beyond the last archived draw; 0 when the window is complete
    bool vinta() const { return verdetto == Verdetto::Vincente; }
};

class RegoleEsito {
public:
    // The archive must outlive the rules. ultimaEstr is the number of archived draws (clamped to 0..15000):
    // draws after it are never examined.
    RegoleEsito(const ArchivioEstr& archivio, int ultimaEstr);

    int ultimaEstr() const { return m_ultima; }

    // The colpo loop: colpo c (1..colpi) is draw prev.EstrCorrente + c and is examined only when archived.
    // Each hit goes to the reporter as it is found; the result says whether the forecast won and its verdict.
    EsitoPrevisione VerificaEsito(const PrevCorrente& prev, int colpi, ReporterEsito& reporter,
                                  Arresto arresto = Arresto::TuttiIColpi) const;

    // Rule A: the number among the five of the wheel (and of the second wheel, when not 0) at the draw.
    bool VerificaAmbata(int numero, int ruota, int secondaRuota, int estrazione, int colpo,
                        ReporterEsito& reporter) const;
    // Rule B: for each wheel 1..11 where both numbers came out, a hit on the given (or second) wheel, then,
    // when tutte is set, an all-wheels hit on that wheel.
    bool VerificaAmboSecco(int primo, int secondo, int ruota, int secondaRuota, int estrazione, bool tutte, int colpo,
                           ReporterEsito& reporter) const;
    // Rule C: 2 to 5 numbers of the group among the five of the wheel give one hit of the highest kind.
    bool VerificaSortiSuperiori(const std::vector<int>& gruppo, int ruota, int estrazione, int colpo,
                                ReporterEsito& reporter) const;

    // Colpi of a forecast calculated at estrazione that lie beyond the last archived draw (0 when none).
    static int ColpiDaGiocare(int estrazione, int colpi, int ultimaEstr);

private:
    bool uscito(int estrazione, int ruota, int numero) const;

    const ArchivioEstr& m_archivio;
    int m_ultima;
};
