// Archive loading and counting: the cost every store operation and engine pays first.
#include "app/archivio/Globals.h"
#include "bench/ArchivioSintetico.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_CaricaArchivio(benchmark::State& state) {
    QTemporaryDir dir;
    Globals::setCartellaProgramma(dir.path());
    riuscito(archivioSintetico().scrivi());
    for (auto _ : state) {
        const Esito<ArchivioEstr> a = ArchivioEstr::carica();
        benchmark::DoNotOptimize(a.valore().conta());
    }
}
BENCHMARK(BM_CaricaArchivio)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
