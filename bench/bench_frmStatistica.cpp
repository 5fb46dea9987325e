// The statistics run as the window starts it, offscreen: the whole synthetic archive, with the window's yield
// after every draw, its progress bar and its buttons.
#include "app/archivio/Globals.h"
#include "bench/ArchivioSintetico.h"
#include "forecasts/finestre/frmStatistica.h"
#include "platform/finestre/ControlHost.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "platform/finestre/VisoreReport.h"

#include <QApplication>
#include <QMdiArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_StatisticaDallaFinestra(benchmark::State& state) {
    QTemporaryDir dir;
    Globals::setCartellaProgramma(dir.path());
    const ArchivioEstr archivio = archivioSintetico();
    riuscito(archivio.scrivi());
    scriviMetodiSintetici(archivio, {int(state.range(0)), 0, 10, 4});

    auto frame = std::make_unique<MdiFrame>();
    frame->resize(1280, 1000);
    frame->show();
    auto* w = static_cast<frmStatistica*>(
        frame->mostraFiglio(QStringLiteral("frmStatistica"), [&frame] { return new frmStatistica(frame.get()); }));
    w->setNumMetodo(1); // as the frame's menu item "&Statistica" passes it
    w->findChild<NumberCell*>(QStringLiteral("txtestr_0"))->setText(QStringLiteral("1"));
    QApplication::processEvents();

    for (auto _ : state) {
        w->btnElabora_Click();
        // What the user sees at the end belongs to the run: the summary laid out and painted.
        QApplication::processEvents();
    }
    if (!w->findChild<VisoreReport*>(QStringLiteral("RichTextBox1"))->isVisible() || !DialogSeam::mostrati().isEmpty())
        state.SkipWithError("the run did not complete");
    frame.reset();
    Globals::setCartellaProgramma(QString());
}
BENCHMARK(BM_StatisticaDallaFinestra)
    ->ArgName("metodi")
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DialogSeam::attiva(true); // a box would only say the run failed; it must not wait for a person
    ControlHost::setCartelleControlli({QStringLiteral(VARNELLO_CONTROLS_DIR)});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
