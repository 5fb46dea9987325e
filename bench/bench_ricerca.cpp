// The check of one draw as the check window runs it: engine created (archive read, report emptied), the
// method folder listed and every method file read afresh, the forecasts at the draw checked and reported.
#include "app/archivio/Globals.h"
#include "bench/ArchivioSintetico.h"
#include "forecasts/core/FileMetodi.h"
#include "forecasts/core/clsMetodo.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A program folder with the full synthetic archive and `metodi` methods, ten forecasts of them at `estrazione`.
class Cartella {
public:
    Cartella(int metodi, int estrazione) {
        Globals::setCartellaProgramma(m_dir.path());
        const ArchivioEstr archivio = archivioSintetico();
        riuscito(archivio.scrivi());
        scriviMetodiSintetici(archivio, {metodi, estrazione, 10, 4});
    }
    ~Cartella() { Globals::setCartellaProgramma(QString()); }

private:
    QTemporaryDir m_dir;
};

// Draw 7500: every forecast there plays all its colpi on archived draws; 14990: some still in play.
void BM_Ricerca(benchmark::State& state) {
    const int estrazione = int(state.range(1));
    Cartella cartella(int(state.range(0)), estrazione);
    RisultatoRicerca r;
    for (auto _ : state) {
        clsMetodo motore;
        r = motore.ricerca({true, QString(), estrazione});
        benchmark::DoNotOptimize(r.NumVincenti);
    }
    if (!r.completa || r.NumPrevisione != std::min<qint64>(10, state.range(0)))
        state.SkipWithError("the check did not find the forecasts at the draw");
    state.counters["previsioni"] = r.NumPrevisione;
    state.counters["vincenti"] = r.NumVincenti;
}
BENCHMARK(BM_Ricerca)
    ->ArgNames({"metodi", "estrazione"})
    ->Args({2, 7500})
    ->Args({10, 7500})
    ->Args({100, 7500})
    ->Args({100, 14990})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The share of the method files alone: listing the folder and reading the 100 files.
void BM_ElencaELeggiMetodi(benchmark::State& state) {
    Cartella cartella(100, 7500);
    for (auto _ : state) {
        int n = 0;
        const QString cartella = CartellaMetodi();
        const QStringList metodi = ElencaMetodi(true, QString(), cartella).valore();
        for (const QString& m : metodi)
            n += ContaPrevisioni(LeggiMetodo(m, cartella).valore());
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ElencaELeggiMetodi)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_ElencaMetodi(benchmark::State& state) {
    Cartella cartella(100, 7500);
    for (auto _ : state)
        benchmark::DoNotOptimize(ElencaMetodi(true, QString()).valore().size());
}
BENCHMARK(BM_ElencaMetodi)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
