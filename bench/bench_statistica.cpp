// The statistics run over the whole synthetic archive, the engine alone: methods read once for the run beside
// every method file read at every draw.
#include "app/archivio/Globals.h"
#include "bench/ArchivioSintetico.h"
#include "forecasts/core/clsStatistica.h"
#include "tests/forecasts/SenzaFinestra.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A program folder with the full synthetic archive and `metodi` methods of ten forecasts each.
class Cartella {
public:
    explicit Cartella(int metodi) {
        Globals::setCartellaProgramma(m_dir.path());
        const ArchivioEstr archivio = archivioSintetico();
        riuscito(archivio.scrivi());
        scriviMetodiSintetici(archivio, {metodi, 0, 10, 4});
    }
    ~Cartella() { Globals::setCartellaProgramma(QString()); }

private:
    QTemporaryDir m_dir;
};

// One whole run as the window starts it: the engine created (archive read, reports emptied), draws 1..15000,
// the engine released (reports closed).
void BM_Statistica(benchmark::State& state) {
    Cartella cartella(int(state.range(0)));
    DatiStatistica dati;
    dati.lettura = state.range(1) == 0 ? LetturaMetodi::UnaVoltaPerRun : LetturaMetodi::AOgniEstrazione;
    StatisticaSenzaFinestra form;
    RisultatoStatistica r;
    for (auto _ : state) {
        clsStatistica motore;
        r = motore.Inizia(1, ArchivioEstr::Slot, dati, form);
        benchmark::DoNotOptimize(r.NumVincenti);
    }
    if (!r.errore.isEmpty() || r.NumGiocabili != 10 * state.range(0))
        state.SkipWithError("the run did not evaluate every forecast");
    state.counters["previsioni"] = r.NumGiocabili;
    state.counters["vincenti"] = r.NumVincenti;
    state.counters["in_gioco"] = r.NumInGioco;
}
BENCHMARK(BM_Statistica)
    ->ArgNames({"metodi", "ogni_estrazione"})
    ->Args({10, 0})
    ->Args({100, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
// Every method file read at every draw: 150000 and 1500000 file reads a run.
BENCHMARK(BM_Statistica)
    ->ArgNames({"metodi", "ogni_estrazione"})
    ->Args({10, 1})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
