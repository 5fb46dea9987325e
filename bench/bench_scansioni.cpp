// The in-play and winners scans as their windows run them: engine created (archive read), report made anew, the
// method folder listed and every method file read, the open forecasts evaluated and reported, one progress step
// and one yield per method file.
#include "app/archivio/Globals.h"
#include "bench/ArchivioSintetico.h"
#include "forecasts/core/ScansioneGestione.h"
#include "tests/forecasts/SenzaFinestra.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The full synthetic archive and 100 methods of ten forecasts; ten of them, in ten methods, are calculated a few
// draws before the end, so both reports have something to say.
class Cartella {
public:
    Cartella() {
        Globals::setCartellaProgramma(m_dir.path());
        const ArchivioEstr archivio = archivioSintetico();
        riuscito(archivio.scrivi());
        scriviMetodiSintetici(archivio, {100, archivio.conta() - 8, 10, 4});
    }
    ~Cartella() { Globals::setCartellaProgramma(QString()); }

private:
    QTemporaryDir m_dir;
};

template <RisultatoScansione (ScansioneGestione::*Scansione)(const DatiScansione&, FormScansione&)>
void scansione(benchmark::State& state) {
    Cartella cartella;
    ScansioneSenzaFinestra finestra;
    RisultatoScansione r;
    for (auto _ : state) {
        ScansioneGestione motore;
        r = (motore.*Scansione)({true, QString(), 5}, finestra);
        benchmark::DoNotOptimize(r.NumPrevisione);
    }
    if (!r.completa || r.NumMetodi != 100)
        state.SkipWithError("the scan did not go through the 100 methods");
    state.counters["previsioni"] = r.NumPrevisione;
}

void BM_PrevInGioco(benchmark::State& state) {
    scansione<&ScansioneGestione::PrevInGioco>(state);
}
void BM_PrevVincenti(benchmark::State& state) {
    scansione<&ScansioneGestione::PrevVincenti>(state);
}
BENCHMARK(BM_PrevInGioco)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrevVincenti)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
