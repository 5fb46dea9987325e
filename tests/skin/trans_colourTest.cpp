// The window's shape: the title's transparent corners cut out of a normal host, nothing out of a maximized one,
// only rows 0 to 5 looked at, the column right of the window never matching.
#include "skin/trans_colour.h"
#include "skin/xp_canvas.h"
#include "tests/skin/OspiteCanvas.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Magenta = 0xFFFF00FF;

// Pixels outside a window's shape, in its top `righe` rows.
QList<QPoint> tagliati(const QWidget& w, int righe = 8) {
    QList<QPoint> fuori;
    for (int y = 0; y < righe; ++y)
        for (int x = 0; x < w.width(); ++x)
            if (!w.mask().contains(QPoint(x, y)))
                fuori << QPoint(x, y);
    return fuori;
}

qint64 area(const QRegion& r) {
    qint64 a = 0;
    for (const QRect& q : r)
        a += qint64(q.width()) * q.height();
    return a;
}

// The 12 pixels of each top corner: 5, 3, 2, 1 and 1 in rows 0 to 4, at both ends.
QList<QPoint> angoli(int larghezza) {
    QList<QPoint> punti;
    const int perRiga[] = {5, 3, 2, 1, 1};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < larghezza; ++x)
            if (x < perRiga[y] || x >= larghezza - perRiga[y])
                punti << QPoint(x, y);
    return punti;
}

// A host that paints pixels of the transparent colour on its own surface, under the skin.
class OspiteMagenta : public OspiteCanvas {
public:
    QList<QPoint> punti;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const QPoint& pt : punti)
            p.fillRect(QRect(pt, QSize(1, 1)), QColor::fromRgb(Magenta));
    }
};

class trans_colourTest : public ::testing::Test {
protected:
    void SetUp() override {
        ospite.setGeometry(120, 90, 360, 240);
        ospite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ospite));
        c = ospite.canvas;
    }
    void massimizza() {
        ospite.setWindowState(Qt::WindowMaximized);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ospite.width() > 360 && c->width() == ospite.width(); }));
    }

    OspiteMagenta ospite;
    xp_canvas* c = nullptr;
};

// Counts Qt's warnings about pictures, such as a pixel read outside one. (The offscreen platform also says that it
// cannot shape a window; the widget keeps its shape all the same.)
int avvisi = 0;
void contaAvvisi(QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
    if (tipo == QtWarningMsg && testo.contains(QLatin1String("QImage")))
        ++avvisi;
}

} // namespace

TEST_F(trans_colourTest, ANormalHostLosesTwelvePixelsAtEachTopCorner) {
    for (int larghezza : {360, 501}) {
        ospite.resize(larghezza, 240);
        avvisi = 0;
        const QtMessageHandler prima = qInstallMessageHandler(contaAvvisi);
        c->make_trans(&ospite);
        qInstallMessageHandler(prima);
        EXPECT_EQ(avvisi, 0);
        SCOPED_TRACE(testing::Message() << "width " << larghezza);
        EXPECT_EQ(tagliati(ospite), angoli(larghezza));
        EXPECT_EQ(area(ospite.mask()), qint64(larghezza) * 240 - 24);
        EXPECT_TRUE(ospite.mask().contains(QPoint(0, 5)));
        EXPECT_TRUE(ospite.mask().contains(QPoint(larghezza - 1, 239)));
    }
}

TEST_F(trans_colourTest, AMaximizedHostGetsNoCapsAndKeepsTheWholeRectangle) {
    c->make_trans(&ospite);
    ASSERT_EQ(tagliati(ospite).size(), 24);
    massimizza();
    // The skin still shows the rounded title; only the host's own surface counts.
    ASSERT_EQ(QImage(c->pictop()->grab().toImage()).pixel(0, 0), Magenta);
    c->make_trans(&ospite);
    EXPECT_TRUE(tagliati(ospite).isEmpty());
    EXPECT_EQ(area(ospite.mask()), qint64(ospite.width()) * ospite.height());
}

TEST_F(trans_colourTest, WhatTheHostPaintsItselfInRowsZeroToFiveIsCutTooButNothingBelow) {
    massimizza();
    ospite.punti = {{40, 0}, {7, 5}, {100, 6}, {30, 120}};
    c->make_trans(&ospite);
    EXPECT_EQ(tagliati(ospite, ospite.height()), (QList<QPoint>{{40, 0}, {7, 5}}));
}

TEST_F(trans_colourTest, TheColumnRightOfTheWindowNeverMatches) {
    // A surface read back one column wider than the window, the extra column all of the colour.
    QImage superficie(ospite.width() + 1, ospite.height(), QImage::Format_RGB32);
    superficie.fill(Qt::white);
    for (int y = 0; y < superficie.height(); ++y)
        superficie.setPixel(ospite.width(), y, Magenta);
    superficie.setPixel(ospite.width() - 1, 3, Magenta);
    trans_region(&ospite, superficie, Magenta);
    EXPECT_EQ(tagliati(ospite), (QList<QPoint>{{ospite.width() - 1, 3}}));
    EXPECT_EQ(area(ospite.mask()), qint64(ospite.width()) * ospite.height() - 1);

    // A surface narrower than the window: the columns it lacks are not the colour.
    trans_region(&ospite, superficie.copy(0, 0, 10, 10), Magenta);
    EXPECT_TRUE(tagliati(ospite).isEmpty());
}

TEST_F(trans_colourTest, AHostThatShapesItselfFollowsItsSizeAndState) {
    OspiteCanvas da_sola(true);
    da_sola.setGeometry(100, 100, 300, 200);
    da_sola.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&da_sola));
    EXPECT_EQ(tagliati(da_sola), angoli(300));
    da_sola.resize(420, 200);
    EXPECT_EQ(tagliati(da_sola), angoli(420));
    da_sola.setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return da_sola.width() > 420; }));
    EXPECT_TRUE(tagliati(da_sola).isEmpty());
    da_sola.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return da_sola.width() == 420; }));
    EXPECT_EQ(tagliati(da_sola), angoli(420));
}
