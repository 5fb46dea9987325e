// The outcome rules: the colpo loop over a forecast's play window and the ambata, ambo secco and sorti
// superiori checks, shared by the check, the scans and the statistics run.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "forecasts/core/PrevCorrente.h"
#include "forecasts/core/ReporterEsito.h"

#include <algorithm>
#include <array>
#include <span>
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

// The numbers of a group found among the five of one wheel at one draw.
struct NumeriSegnati {
    int quanti = 0;              // how many: a number repeated in the group counts once per position
    std::array<int, 5> numeri{}; // the first five of them, in group order
    std::span<const int> segnati() const { return {numeri.data(), std::size_t(std::min(quanti, 5))}; }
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

    // The matching step of every group check (sorti superiori, and the engines' checkers of cinquine and terzine):
    // the numbers of the group among the five of the wheel at the draw. A draw without a slot or a wheel outside
    // 1..11 holds none.
    static NumeriSegnati SegnaGruppo(const ArchivioEstr& archivio, std::span<const int> gruppo, int ruota,
                                     int estrazione);

    // Colpi of a forecast calculated at estrazione that lie beyond the last archived draw (0 when none).
    static int ColpiDaGiocare(int estrazione, int colpi, int ultimaEstr);

private:
    static bool uscito(const ArchivioEstr& archivio, int estrazione, int ruota, int numero);

    const ArchivioEstr& m_archivio;
    int m_ultima;
};
