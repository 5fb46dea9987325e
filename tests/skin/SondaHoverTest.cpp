// The hover poll: the inside test with its edges, one report per leave, and a poll that runs from creation.
#include "skin/SondaHover.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// The edges count as inside: for an 89 by 25 area both (0,0) and (89,25) are inside, so x runs 0
// to 89 and y 0 to 25 inclusive, while (90,10) and (-1,10) fall one step past either side.
TEST(SondaHoverTest, EdgesCountAsInside) {
    const QSize area(89, 25);
    const struct {
        QPoint p;
        bool dentro;
    } casi[] = {{{0, 0}, true},    {{89, 25}, true},  {{44, 12}, true}, {{90, 10}, false},
                {{10, 26}, false}, {{-1, 10}, false}, {{10, -1}, false}};
    for (const auto& c : casi)
        EXPECT_EQ(SondaHover::dentro(c.p, area), c.dentro) << c.p.x() << "," << c.p.y();
}

TEST(SondaHoverTest, APollStartedAtCreationReportsAPointerAlreadyOutside) {
    QWidget w;
    w.setGeometry(100, 100, 50, 20);
    w.show();
    QCursor::setPos(w.mapToGlobal(QPoint(10, 10)));
    // With the pointer already inside at (10,10) and the poll running from creation, 40 ms bring
    // no leave report, and the poll is active without avvia.
    SondaHover dentro(&w, true);
    int uscite = 0;
    QObject::connect(&dentro, &SondaHover::uscito, [&] { ++uscite; });
    QTest::qWait(40);
    EXPECT_EQ(uscite, 0);
    EXPECT_TRUE(dentro.attiva());

    QCursor::setPos(w.mapToGlobal(QPoint(60, 10)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return uscite > 0; }, 500));
    QTest::qWait(40);
    // Moving to x 60, past the 50-pixel width, gives exactly one report, and it stays one after a
    // further wait.
    EXPECT_EQ(uscite, 1);
    // The poll can be started again after a leave has been reported.
    dentro.avvia();
    EXPECT_TRUE(dentro.attiva());
}
