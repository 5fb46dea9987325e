// The window skin as the X server shows it: the title's corners cut out of the window's shape, and the frame
// painted again after another window has covered it. Runs on an X server of its own.
#include "skin/xp_canvas.h"
#include "tests/skin/OspiteCanvas.h"
#include "tests/support/ServerX.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the screen shows of a rectangle, in screen pixels.
QImage schermo(const QRect& r) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

class xp_canvasSuX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ServerX::attivo())
            GTEST_SKIP() << "nessun server X: " << ServerX::motivo().toStdString();
        ospite = std::make_unique<OspiteCanvas>(true);
        ospite->setGeometry(60, 50, 320, 200);
        ospite->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ospite.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ospite->canvas->width() == 320; }));
        QTest::qWait(100); // the server has drawn what it was sent
    }
    QRect titolo() const { return QRect(ospite->pos(), QSize(ospite->width(), xp_canvas::AltezzaTitolo)); }

    std::unique_ptr<OspiteCanvas> ospite;
};

} // namespace

TEST_F(xp_canvasSuX11Test, TheTitlesCornersShowWhatLiesBehindTheWindow) {
    const QImage alto = schermo(titolo());
    const QImage pezzo = xp_canvas::pezzo(PezziCanvas::Attiva, PezziCanvas::Titolo).toImage();
    const QRgb sfondo = schermo(QRect(ospite->x() - 10, ospite->y() - 10, 1, 1)).pixel(0, 0);
    const int W = alto.width();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool tagliato = (pezzo.pixel(x, y) & RGB_MASK) == (PezziCanvas::Trasparente & RGB_MASK);
            // Inside the shape the title's own pixels, outside it the screen behind the window.
            EXPECT_EQ(alto.pixel(x, y), tagliato ? sfondo : pezzo.pixel(x, y) | 0xFF000000) << x << "," << y;
            EXPECT_EQ(alto.pixel(W - 1 - x, y), tagliato ? sfondo : pezzo.pixel(65 - x, y) | 0xFF000000)
                << W - 1 - x << "," << y;
        }
}

TEST_F(xp_canvasSuX11Test, TheFrameIsPaintedAgainAfterAnotherWindowCoveredIt) {
    const QRect cornice = ospite->frameGeometry();
    const QImage prima = schermo(cornice);
    {
        QWidget sopra(nullptr, Qt::FramelessWindowHint);
        sopra.setGeometry(cornice.adjusted(-20, -20, 20, 20));
        QPalette p = sopra.palette();
        p.setColor(QPalette::Window, Qt::darkGreen);
        sopra.setPalette(p);
        sopra.setAutoFillBackground(true);
        sopra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sopra));
        ASSERT_TRUE(QTest::qWaitFor([&] { return schermo(cornice) != prima; }));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return schermo(cornice) == prima; }));
}
