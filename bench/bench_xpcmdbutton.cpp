// The push button's change of look as a hover move makes it, offscreen, for a face of the program's size and for
// faces far larger than the window that shows them.
#include "skin/xpcmdbutton.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void BM_CambioAspetto(benchmark::State& state) {
    const int lato = int(state.range(0));
    QWidget finestra;
    finestra.resize(300, 200);
    auto* b = new xpcmdbutton(&finestra);
    b->InitProperties();
    b->setGeometry(lato > 300 ? QRect(-lato / 2, -lato / 2, lato, lato) : QRect(10, 10, 89, 25));
    finestra.show();
    QApplication::processEvents();

    int i = 0;
    for (auto _ : state) {
        // A move over the face shows the hover look, one with the left button held the pressed one: each is a
        // change of look.
        const QPointF punto = b->mapFrom(&finestra, QPoint(20, 20));
        QMouseEvent e(QEvent::MouseMove, punto, b->mapToGlobal(punto), Qt::NoButton,
                      ++i % 2 ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
        finestra.repaint();
    }
}
BENCHMARK(BM_CambioAspetto)->ArgName("lato")->Arg(89)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
