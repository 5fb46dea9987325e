// Group box: the frame pieces where they belong, the caption over the top line, colours, events, persistence.
#include "skin/xpgroupbox.h"
#include "platform/core/PropertyBag.h"
#include "platform/finestre/Fonts.h"
#include "tests/skin/RegistroSkin.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Red and green full, blue zero: the colour a new box's BackColor of 65535 paints, so a pixel
// equal to it shows bare background.
const QColor Giallo(255, 255, 0); // BackColor 65535

// A font whose line is `altezza` pixels high, so that the caption has a known height on any machine (not every
// face has every height).
QFont fontAlto(int altezza) {
    // Tries each family in turn and each pixel size from 6 to 59, returning the first font whose
    // QFontMetrics line height equals the request exactly.
    for (const char* famiglia : {"MS Sans Serif", "DejaVu Sans", "Liberation Serif"}) {
        QFont f(QString::fromLatin1(famiglia));
        for (int px = 6; px < 60; ++px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).height() == altezza)
                return f;
        }
    }
    // ADD_FAILURE marks the test failed but lets it run on; the default QFont returned then has an
    // unknown height, so the later checks fail with their own messages.
    ADD_FAILURE() << "no font gives a " << altezza << " px line";
    return QFont();
}

// Reads the template's top edge at x 10, past its 3-pixel corner, so the tests compare against the
// template rather than a fixed colour.
QColor coloreLinea() {
    return xpgroupbox::modello().pixelColor(10, 0);
}

// A 3 x 3 corner of the template as it shows over the given background.
QImage angoloAtteso(const QRect& sorgente, const QColor& sfondo) {
    // RGB32 matches immagine()'s format so QImage equality is exact; filling with the background
    // first lets any transparent template pixels show it, as on the widget.
    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(sfondo);
    QPainter p(&img);
    p.drawImage(QPoint(0, 0), xpgroupbox::modello(), sorgente);
    return img;
}

} // namespace

class xpgroupboxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installaSostituzioniFont(); }
    // The box is parented to host, so host's destruction deletes it; waiting for exposure makes
    // the later grabs show a painted widget.
    void SetUp() override {
        host.resize(400, 300);
        box = new xpgroupbox(&host, QStringLiteral("xpgroupbox1"));
        box->setGeometry(20, 20, 193, 97);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Converting to RGB32 lets pixelColor results compare equal to opaque QColors built from RGB
    // values.
    QImage immagine() const { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The caption is the child QLabel named "lbl".
    QLabel* caption() const { return box->findChild<QLabel*>(QStringLiteral("lbl")); }

    QWidget host;
    xpgroupbox* box = nullptr;
};

// With an empty caption in a 13 px font the label stays 13 high and the top line sits at 13 / 2 =
// 6; the bottom and right lines lie on the last row 96 and last column 192.
TEST_F(xpgroupboxTest, PiecesSitWhereTheCaptionHeightPutsThem) {
    box->setFont(fontAlto(13));
    box->setCaption(QString());
    ASSERT_EQ(caption()->height(), 13);
    EXPECT_EQ(box->lineaSuperiore(), 6);

    const QImage img = immagine();
    ASSERT_EQ(img.size(), QSize(193, 97));
    const QColor linea = coloreLinea();
    // Straight runs lie between the 3-pixel corners, x 3 to 189 since the right corners fill 190
    // to 192; the background in the row above each line makes the lines one pixel thick.
    for (int x = 3; x <= 189; ++x) {
        ASSERT_EQ(img.pixelColor(x, 6), linea) << "top line at x " << x;
        ASSERT_EQ(img.pixelColor(x, 96), linea) << "bottom line at x " << x;
        ASSERT_EQ(img.pixelColor(x, 5), Giallo) << "above the top line, x " << x;
        ASSERT_EQ(img.pixelColor(x, 95), Giallo) << "above the bottom line, x " << x;
    }
    for (int y = 9; y <= 93; ++y) {
        ASSERT_EQ(img.pixelColor(0, y), linea) << "left line at y " << y;
        ASSERT_EQ(img.pixelColor(192, y), linea) << "right line at y " << y;
        ASSERT_EQ(img.pixelColor(191, y), Giallo) << "inside the right line, y " << y;
    }
    // Each corner is the template's 3x3 piece drawn at the box's matching corner: the right ones
    // at x 190 = 193 - 3, the bottom ones at y 94 = 97 - 3.
    const struct {
        QPoint destinazione;
        QRect sorgente;
    } angoli[] = {
        {{0, 6}, {0, 0, 3, 3}}, {{190, 6}, {19, 0, 3, 3}}, {{190, 94}, {19, 17, 3, 3}}, {{0, 94}, {0, 17, 3, 3}}};
    for (const auto& a : angoli) {
        EXPECT_EQ(img.copy(QRect(a.destinazione, QSize(3, 3))), angoloAtteso(a.sorgente, Giallo))
            << "corner at " << a.destinazione.x() << "," << a.destinazione.y();
    }
    // Above the frame and inside it only the background shows.
    EXPECT_EQ(img.pixelColor(100, 2), Giallo);
    // Near the middle of the box, inside the frame.
    EXPECT_EQ(img.pixelColor(96, 48), Giallo);
}

// For heights 13 and 20 the top line sits at 6 and 10; the label starts at x 15 and is as wide as
// the text, so the line must show at x 10 and just past the label and nowhere under it.
TEST_F(xpgroupboxTest, TopLineRunsThroughTheCaptionsMiddleAndHidesBehindIt) {
    for (const int altezza : {13, 20}) {
        box->setFont(fontAlto(altezza));
        box->setCaption(QStringLiteral("Conteggi"));
        const int t = altezza / 2;
        ASSERT_EQ(box->lineaSuperiore(), t);
        const QRect lbl = caption()->geometry();
        EXPECT_EQ(lbl.topLeft(), QPoint(15, 0));
        EXPECT_EQ(lbl.width(), QFontMetrics(box->Font()).horizontalAdvance(QStringLiteral("Conteggi")));

        const QImage img = immagine();
        EXPECT_EQ(img.pixelColor(10, t), coloreLinea());
        EXPECT_EQ(img.pixelColor(lbl.right() + 2, t), coloreLinea());
        for (int x = lbl.left(); x <= lbl.right(); ++x)
            ASSERT_NE(img.pixelColor(x, t), coloreLinea()) << "the caption hides the line at x " << x;
        // The right line is checked at t + 3 because the top-right corner fills rows t to t + 2.
        EXPECT_EQ(img.pixelColor(192, t + 3), coloreLinea()) << "right line starts below the corner";
    }
}

TEST_F(xpgroupboxTest, EnabledRecoloursTheCaptionOnly) {
    box->setCaption(QStringLiteral("Conteggi"));
    // Reads the Disabled group, which a disabled label paints from; the caption's colour must sit
    // there too, and a disabled box puts its grey in the Active group as well.
    const auto coloreCaption = [&] { return caption()->palette().color(QPalette::Disabled, QPalette::WindowText); };
    EXPECT_EQ(coloreCaption(), QColor(0, 70, 213));
    const QImage prima = immagine();

    box->setEnabled(false);
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(coloreCaption(), QColor(161, 161, 146));
    EXPECT_EQ(caption()->palette().color(QPalette::Active, QPalette::WindowText), QColor(161, 161, 146));
    const QImage spento = immagine();
    // The border looks the same; only the caption's text changed.
    const QRect lbl = caption()->geometry();
    // Every pixel outside the caption's rectangle must be unchanged by disabling.
    for (int y = 0; y < spento.height(); ++y)
        for (int x = 0; x < spento.width(); ++x) {
            if (!lbl.contains(x, y)) {
                ASSERT_EQ(spento.pixelColor(x, y), prima.pixelColor(x, y)) << x << "," << y;
            }
        }
    EXPECT_NE(spento.copy(lbl), prima.copy(lbl));

    box->setEnabled(true);
    EXPECT_EQ(coloreCaption(), QColor(0, 70, 213));
    // Enabling again restores the image pixel for pixel.
    EXPECT_EQ(immagine(), prima);
}

// 0x000000FF gives red and 0x00D54600 gives (0, 70, 213), so the low byte is red and the third
// blue; 0x8000000F, with the high bit set, is expected to paint the palette's Button colour.
TEST_F(xpgroupboxTest, BackColorPaintsFrameAndCaptionBackground) {
    const struct {
        quint32 valore;
        QColor atteso;
    } casi[] = {{0x000000FF, QColor(255, 0, 0)},
                {0x00D54600, QColor(0, 70, 213)},
                {0x8000000F, QApplication::palette().color(QPalette::Button)}};
    box->setCaption(QStringLiteral("Conteggi"));
    for (const auto& c : casi) {
        box->setBackColor(c.valore);
        EXPECT_EQ(box->BackColor(), c.valore);
        const QImage img = immagine();
        // Points sampled: the middle, above the top line at the right edge, the caption's first
        // column, and below the top line.
        EXPECT_EQ(img.pixelColor(96, 48), c.atteso);
        EXPECT_EQ(img.pixelColor(192, 2), c.atteso);
        EXPECT_EQ(img.pixelColor(caption()->x(), 0), c.atteso) << "caption background";
        EXPECT_EQ(img.pixelColor(50, box->lineaSuperiore() + 10), c.atteso);
    }
}

// A box smaller than two corners, one shorter than the top and bottom pieces together, and an
// empty one must each still grab to an image of their own size.
TEST_F(xpgroupboxTest, TinyBoxesPaintWithoutPiecesOfNegativeSize) {
    for (const QSize s : {QSize(4, 4), QSize(193, 10), QSize(0, 0)}) {
        box->resize(s);
        const QImage img = box->grab().toImage();
        EXPECT_EQ(img.size(), s);
    }
}

TEST_F(xpgroupboxTest, PropertiesPersistWithTheirDefaultsLeftOut) {
    PropertyBag vuota;
    box->WriteProperties(vuota);
    // WriteProperties stores only values that differ from the defaults checked next: Caption is
    // the object name, BackColor 65535, Font the host's.
    EXPECT_TRUE(vuota.isEmpty()) << "a new box holds only defaults: " << vuota.toJson().toStdString();
    EXPECT_EQ(box->Caption(), QStringLiteral("xpgroupbox1"));
    EXPECT_EQ(box->BackColor(), 65535u);
    EXPECT_EQ(box->Font(), host.font());

    // A fractional point size, which must survive the JSON round trip exactly for the later font
    // equality to hold.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    box->setCaption(QString());
    box->setEnabled(false);
    box->setFont(f);
    box->setBackColor(0x8000000F);
    PropertyBag bag;
    box->WriteProperties(bag);
    // Keys come in a fixed order: Caption, Enabled, Font, BackColor.
    EXPECT_EQ(bag.keys(), (QStringList{"Caption", "Enabled", "Font", "BackColor"}));

    bool ok = false;
    const PropertyBag letta = PropertyBag::fromJson(bag.toJson(), &ok);
    ASSERT_TRUE(ok);
    // The same object name gives the copy the same default Caption, so reading an empty bag later
    // can be checked against it.
    xpgroupbox copia(&host, QStringLiteral("xpgroupbox1"));
    copia.ReadProperties(letta);
    EXPECT_EQ(copia.Caption(), QString());
    EXPECT_FALSE(copia.Enabled());
    EXPECT_EQ(copia.Font(), f);
    EXPECT_EQ(copia.BackColor(), 0x8000000Fu);
    // A disabled state read from the bag reaches the caption's grey as setEnabled does.
    EXPECT_EQ(copia.findChild<QLabel*>("lbl")->palette().color(QPalette::WindowText), QColor(161, 161, 146));

    // Missing keys give the defaults back.
    copia.ReadProperties(PropertyBag());
    EXPECT_EQ(copia.Caption(), QStringLiteral("xpgroupbox1"));
    EXPECT_TRUE(copia.Enabled());
    EXPECT_EQ(copia.Font(), host.font());
    EXPECT_EQ(copia.BackColor(), 65535u);
}

// Disabling the box or changing its font must reach only the caption: the line edit and label
// inside keep being enabled and keep their fonts.
TEST_F(xpgroupboxTest, EnabledAndFontChangeTheCaptionOnlyNeverTheControlsInside) {
    box->setCaption(QStringLiteral("Conteggi"));
    auto* contatore = new QLineEdit(box);
    contatore->setGeometry(120, 16, 33, 19);
    auto* etichetta = new QLabel(QStringLiteral("Giocabili"), box);
    etichetta->setGeometry(8, 16, 100, 17);
    const QFont primaContatore = contatore->font();
    const QFont primaEtichetta = etichetta->font();
    QSignalSpy giu(box, &xpgroupbox::MouseDown), clic(box, &xpgroupbox::Click);

    box->setEnabled(false);
    QFont grande(QStringLiteral("DejaVu Sans"));
    grande.setPointSize(14);
    grande.setBold(true);
    box->setFont(grande);

    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(contatore->isEnabled());
    EXPECT_TRUE(etichetta->isEnabled());
    EXPECT_EQ(contatore->font(), primaContatore);
    EXPECT_EQ(etichetta->font(), primaEtichetta);
    EXPECT_EQ(caption()->font(), grande);
    EXPECT_EQ(box->Font(), grande);
    EXPECT_EQ(caption()->palette().color(QPalette::Active, QPalette::WindowText), QColor(161, 161, 146));
    // A font given through QWidget's own setter reaches the caption alike, and the controls inside neither.
    QFont piccolo = grande;
    piccolo.setPointSize(7);
    // The cast calls QWidget::setFont, which is not virtual, bypassing xpgroupbox's own setter;
    // the caption must still follow.
    static_cast<QWidget*>(box)->setFont(piccolo);
    EXPECT_EQ(contatore->font(), primaContatore);
    EXPECT_EQ(etichetta->font(), primaEtichetta);
    EXPECT_EQ(caption()->font(), piccolo);

    // The box itself takes no mouse input while disabled; the counter inside still takes what is typed.
    QTest::mouseClick(caption(), Qt::LeftButton, {}, QPoint(4, 5));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(giu.count() + clic.count(), 0);
    QTest::keyClicks(contatore, "12");
    EXPECT_EQ(contatore->text(), "12");
}

// Disabling the host leaves the box's Enabled true and the caption's colour unchanged, and nothing
// is written.
TEST_F(xpgroupboxTest, ADisabledContainerIsNotTheBoxsOwnState) {
    host.setEnabled(false);
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(caption()->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 70, 213));
    PropertyBag bag;
    box->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << bag.toJson().toStdString();
}

// Setting a property marks it even when its value does not change, as setEnabled(true) on an
// enabled box does; marks come in call order.
TEST_F(xpgroupboxTest, SettingAPropertyMarksItChanged) {
    QStringList cambiate;
    QObject::connect(box, &xpgroupbox::PropertyChanged, [&](const QString& n) { cambiate << n; });
    box->setEnabled(true);
    QFont f = box->Font();
    f.setItalic(true);
    box->setFont(f);
    box->setBackColor(0x8000000F);
    box->setCaption(QString());
    EXPECT_EQ(cambiate, (QStringList{"Enabled", "Font", "BackColor", "Caption"}));
}

// MouseDown carries button, shift state and x, y as floats relative to the widget clicked: left is
// 1, right 2, Shift 1, Control 2.
TEST_F(xpgroupboxTest, MouseEventsComeFromCaptionAndSurfaceButClicksOnlyFromTheCaption) {
    box->setCaption(QStringLiteral("Conteggi"));
    auto* interno = new QLabel(QStringLiteral("Giocabili"), box);
    interno->setGeometry(10, 40, 80, 20);
    interno->show();
    QSignalSpy giu(box, &xpgroupbox::MouseDown), su(box, &xpgroupbox::MouseUp), clic(box, &xpgroupbox::Click),
        doppio(box, &xpgroupbox::DblClick);

    QTest::mouseClick(caption(), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 5));
    ASSERT_EQ(giu.count(), 1);
    EXPECT_EQ(giu.at(0), (QList<QVariant>{short(1), short(1), 4.0f, 5.0f})) << "relative to the caption";
    ASSERT_EQ(su.count(), 1);
    EXPECT_EQ(clic.count(), 1);

    QTest::mouseClick(box, Qt::RightButton, Qt::ControlModifier, QPoint(100, 60));
    ASSERT_EQ(giu.count(), 2);
    EXPECT_EQ(giu.at(1), (QList<QVariant>{short(2), short(2), 100.0f, 60.0f})) << "relative to the box";
    EXPECT_EQ(su.count(), 2);
    EXPECT_EQ(clic.count(), 1) << "the surface raises no Click";

    // A label placed inside raises nothing on the box.
    QTest::mouseClick(interno, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(giu.count(), 2) << "a contained control's events are not the box's";
    EXPECT_EQ(su.count(), 2);

    QTest::mouseDClick(caption(), Qt::LeftButton, {}, QPoint(4, 5));
    EXPECT_EQ(doppio.count(), 1);
}

// Sent to the window handle so Qt delivers the full press, release, double-click press, release
// sequence; the caption starts at x 15, so box point (19, 5) is caption point (4, 5).
TEST_F(xpgroupboxTest, ADoubleClickFollowsThePlatformOrderOnCaptionAndSurface) {
    box->setCaption(QStringLiteral("Conteggi"));
    QStringList eventi;
    QObject::connect(box, &xpgroupbox::Click, [&] { eventi << "Click"; });
    QObject::connect(box, &xpgroupbox::DblClick, [&] { eventi << "DblClick"; });
    QObject::connect(box, &xpgroupbox::MouseDown, [&](short b, short, float x, float y) {
        eventi << QStringLiteral("MouseDown %1 %2,%3").arg(b).arg(x).arg(y);
    });
    QObject::connect(box, &xpgroupbox::MouseUp,
                     [&](short b, short, float, float) { eventi << QStringLiteral("MouseUp %1").arg(b); });
    const struct {
        const char* dove;
        QPoint punto; // in the box
        Qt::MouseButton pulsante;
        QStringList attesi;
    } casi[] = {
        {"caption", {19, 5}, Qt::LeftButton, {"MouseDown 1 4,5", "MouseUp 1", "Click", "DblClick", "MouseUp 1"}},
        {"caption", {19, 5}, Qt::RightButton, {"MouseDown 2 4,5", "MouseUp 2", "MouseUp 2"}},
        {"surface", {100, 60}, Qt::LeftButton, {"MouseDown 1 100,60", "MouseUp 1", "MouseUp 1"}},
    };
    for (const auto& c : casi) {
        eventi.clear();
        // Coordinates are mapped to host because the events go to the top-level window.
        QTest::mouseDClick(host.windowHandle(), c.pulsante, {}, box->mapTo(&host, c.punto));
        EXPECT_EQ(eventi, c.attesi) << c.dove << " " << eventi.join(" | ").toStdString();
    }
}

TEST_F(xpgroupboxTest, AccessibleAsAGroupNamedAfterItsCaption) {
    box->setCaption(QStringLiteral("Conteggi"));
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(acc, nullptr);
    // The accessible role is Grouping and the name is the caption's text.
    EXPECT_EQ(acc->role(), QAccessible::Grouping);
    EXPECT_EQ(acc->text(QAccessible::Name), QStringLiteral("Conteggi"));
}

// The dispatch interface: the caption and the back colour by their own identities, Enabled and Font by the
// standard ones, the five events under the indexes a host receives them by.
TEST_F(xpgroupboxTest, PropertiesByIdentityAndEventsByIndex) {
    // The caption and back colour answer only to their own identities; values of the wrong kind
    // are refused and leave the property as it was.
    EXPECT_TRUE(box->LetDispId(0x68030000, QStringLiteral("Conteggi")));
    EXPECT_EQ(box->Caption(), QStringLiteral("Conteggi"));
    EXPECT_EQ(box->GetDispId(0x68030000), QVariant(QStringLiteral("Conteggi")));
    EXPECT_FALSE(box->LetDispId(-518, QStringLiteral("Altro"))) << "the standard Caption identity is not the box's";
    EXPECT_TRUE(box->LetDispId(0x68030001, 0x8000000F));
    EXPECT_EQ(box->BackColor(), 0x8000000Fu);
    EXPECT_EQ(box->GetDispId(0x68030001).toLongLong(), 0x8000000F);
    EXPECT_FALSE(box->LetDispId(0x68030001, QStringLiteral("red"))) << "a value of another kind is refused";
    EXPECT_EQ(box->BackColor(), 0x8000000Fu);
    EXPECT_FALSE(box->LetDispId(-501, 0)) << "nor is the standard BackColor identity";
    EXPECT_TRUE(box->LetDispId(-514, false));
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(caption()->palette().color(QPalette::WindowText), QColor(161, 161, 146));
    QFont f = box->Font();
    f.setItalic(true);
    EXPECT_TRUE(box->LetDispId(-512, f));
    EXPECT_TRUE(caption()->font().italic());
    EXPECT_EQ(box->GetDispId(-512).value<QFont>(), f);
    // An identity the box does not know gives an invalid QVariant.
    EXPECT_FALSE(box->GetDispId(0x68030002).isValid());

    EXPECT_TRUE(eventiMancanti(box).isEmpty()) << eventiMancanti(box).join(',').toStdString();
    // The five events sit at indexes 9 to 13, in this order.
    EXPECT_EQ(indiciEventi(box), (QStringList{"9 Click", "10 DblClick", "11 MouseDown", "12 MouseMove", "13 MouseUp"}));
}
