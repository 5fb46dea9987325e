// Window skin: the pieces, the strips and grips on every size, caption, icon, pointers, focus, persistence, its
// events, the drag, the double click and the resize by borders and grips.
#include "skin/xp_canvas.h"
#include "platform/core/PropertyBag.h"
#include "tests/skin/OspiteCanvas.h"
#include "tests/skin/RegistroSkin.h"
#include "tests/support/StampaQt.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace PezziCanvas;

namespace {

// The colour the pieces use for pixels they leave transparent; tests compare whole pixels against
// it, alpha included, so every image is first brought to a full-alpha format.
constexpr QRgb Magenta = 0xFFFF00FF;

// What a strip shows of its own painting, without the labels and grips on it.
QImage disegno(QWidget* striscia) {
    // The black fill gives a known background wherever the strip paints nothing. The empty
    // RenderFlags leave out DrawChildren and DrawWindowBackground, so only the strip's own paint
    // handler shows.
    QImage img(striscia->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    striscia->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// Converting to RGB32 gives every pixel full alpha, so images from different sources compare with
// == and match Magenta exactly.
QImage immagine(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

// Sends a mouse event to a constituent at a point of the screen.
void mouse(QWidget* w, QEvent::Type tipo, QPoint schermo, Qt::MouseButton b = Qt::LeftButton) {
    // A release reports no button held, and a press reports its own button as held.
    const Qt::MouseButtons tenuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    // A move reports b as the held buttons, so a test can send a move that finds the drag's button
    // up, by passing NoButton or another button. The local point comes from the screen point, so
    // the two always agree.
    QMouseEvent e(tipo, QPointF(w->mapFromGlobal(schermo)), QPointF(schermo), b,
                  tipo == QEvent::MouseMove ? Qt::MouseButtons(b) : tenuti, Qt::NoModifier);
    // sendEvent is synchronous: the handler has run when this returns, so a test can check
    // geometry straight after.
    QApplication::sendEvent(w, &e);
}

// A double click as Qt hands it to a widget: press, release, then the second press as a double click.
void doppioClic(QWidget* w, QPoint locale) {
    const QPoint schermo = w->mapToGlobal(locale);
    // Sent directly rather than through QTest's timing, so the double click never depends on the
    // platform's double-click interval.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease})
        mouse(w, t, schermo);
}

} // namespace

// Each piece must have its listed size. Magenta may appear only in the title's first five rows,
// within AngoloTrasparente[y] columns of either side edge. For example, in a piece 40 wide, x=38
// gives daBordo min(38, 1) = 1.
TEST(PezziCanvasTest, EachSetHasItsSizesAndOnlyTheRoundedTitleHasTransparentCorners) {
    for (Serie s : {Attiva, Inattiva}) {
        for (int r = 0; r < NumeroRuoli; ++r) {
            const QImage img = immagine(xp_canvas::pezzo(s, Ruolo(r)));
            SCOPED_TRACE(testing::Message() << "set " << s << " role " << r);
            ASSERT_EQ(img.size(), Dimensione[r]);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    // Distance to the nearer side edge, so one row table checks the left and right
                    // corners together.
                    const int daBordo = std::min(x, img.width() - 1 - x);
                    const bool angolo = r == Titolo && y < 5 && daBordo < AngoloTrasparente[y];
                    EXPECT_EQ(img.pixel(x, y) == Magenta, angolo) << x << "," << y;
                }
        }
        // 12 transparent pixels at each top corner.
        int conta = 0;
        // Only the left corner is counted here. The symmetric check above forces the right one to
        // hold the same pixels.
        const QImage titolo = immagine(xp_canvas::pezzo(s, Titolo));
        for (int y = 0; y < titolo.height(); ++y)
            for (int x = 0; x < 5; ++x)
                conta += titolo.pixel(x, y) == Magenta;
        EXPECT_EQ(conta, 12);
    }
    // The pale set is lighter than the saturated one, piece by piece.
    for (int r = 0; r < NumeroRuoli; ++r) {
        // One sample pixel per piece stands for the whole set's tint.
        const QColor attivo = immagine(xp_canvas::pezzo(Attiva, Ruolo(r))).pixelColor(2, 3);
        const QColor inattivo = immagine(xp_canvas::pezzo(Inattiva, Ruolo(r))).pixelColor(2, 3);
        EXPECT_GT(inattivo.lightness(), attivo.lightness()) << "role " << r;
        EXPECT_LT(inattivo.saturation(), attivo.saturation()) << "role " << r;
    }
    // The default icon fills the 16 by 16 box that imgicon is laid out in.
    EXPECT_EQ(xp_canvas::iconaPredefinita().size(), QSize(16, 16));
}

class xp_canvasTest : public ::testing::Test {
protected:
    // The host is placed at a fixed screen point and waited on until exposed, so mapToGlobal,
    // grabs and geometry checks use its real placement. c belongs to the host and dies with it
    // when the unique_ptr is reset after each test.
    void SetUp() override {
        ospite = std::make_unique<OspiteCanvas>();
        ospite->setGeometry(100, 80, 400, 300);
        ospite->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ospite.get()));
        c = ospite->canvas;
    }

    std::unique_ptr<OspiteCanvas> ospite;
    xp_canvas* c = nullptr;
};

// The layout holds at a wide, a flat and a tiny size. The title strip is 29 high, the bottom 5,
// and the sides 5 wide over the H - 34 rows between them. At 60x34 the sides are 0 high and the
// middle grip is 60 - 18 = 42 wide.
TEST_F(xp_canvasTest, StripsGripsAndLabelsFollowEverySize) {
    const QSize dimensioni[] = {{400, 300}, {700, 120}, {150, 40}, {60, 34}};
    for (const QSize& d : dimensioni) {
        ospite->resize(d);
        const int W = d.width(), H = d.height();
        SCOPED_TRACE(testing::Message() << W << "x" << H);
        ASSERT_EQ(c->geometry(), QRect(0, 0, W, H));
        EXPECT_EQ(c->pictop()->geometry(), QRect(0, 0, W, 29));
        EXPECT_EQ(c->picbottom()->geometry(), QRect(0, H - 5, W, 5));
        EXPECT_EQ(c->picleft()->geometry(), QRect(0, 29, 5, H - 34));
        EXPECT_EQ(c->picright()->geometry(), QRect(W - 5, 29, 5, H - 34));
        // Grips: 7 and 6 at the title's corners with 2 between them, 5 and 4 at the bottom's, 4 cut above.
        EXPECT_EQ(c->imgresize(7)->parentWidget(), c->pictop());
        EXPECT_EQ(c->imgresize(7)->geometry(), QRect(0, 0, 9, 9));
        EXPECT_EQ(c->imgresize(6)->geometry(), QRect(W - 9, 0, 9, 9));
        EXPECT_EQ(c->imgresize(2)->geometry(), QRect(9, 0, W - 18, 9));
        EXPECT_EQ(c->imgresize(5)->parentWidget(), c->picbottom());
        EXPECT_EQ(c->imgresize(5)->geometry(), QRect(0, 0, 9, 9));
        // Grip 4 sits 4 rows above the 5-high bottom strip, so only its lower 5 of 9 rows show.
        EXPECT_EQ(c->imgresize(4)->geometry(), QRect(W - 9, -4, 9, 9));
        EXPECT_EQ(c->lblcaption()->pos(), QPoint(26, 6));
        EXPECT_EQ(c->lblshadow()->pos(), QPoint(28, 8));
        EXPECT_EQ(c->imgicon()->geometry(), QRect(6, 8, 16, 16));
    }
    // No grip has index 3. The resize code 3 belongs to picbottom itself, as sorgente in the mouse
    // tests shows.
    EXPECT_EQ(c->imgresize(3), nullptr);
}

// Sizes smaller than the fixed parts must not give negative geometry. At 8x3 the sides would be 3
// - 34 = -31 high and the middle grip 8 - 18 = -10 wide, and both must clamp at zero. Each resize
// raises Resize exactly once.
TEST_F(xp_canvasTest, ASkinTooSmallForItsPartsStillLaysOutAndRaisesResize) {
    QSignalSpy resize(c, &xp_canvas::Resize);
    for (const QSize& d : {QSize(8, 3), QSize(0, 0), QSize(12, 40)}) {
        // The skin itself is resized, not the host, so the test also reaches sizes the window
        // system would refuse.
        c->resize(d);
        SCOPED_TRACE(testing::Message() << d.width() << "x" << d.height());
        EXPECT_EQ(c->pictop()->geometry(), QRect(0, 0, d.width(), 29));
        EXPECT_EQ(c->picleft()->height(), qMax(0, d.height() - 34));
        EXPECT_GE(c->imgresize(2)->width(), 0);
    }
    EXPECT_EQ(resize.count(), 3);
}

// The title keeps its five end columns at both ends and repeats its column 30 across the middle.
// The other strips scale their whole piece. Widths 237 and 650 check an odd width and one wider
// than the host's start.
TEST_F(xp_canvasTest, TheTitleKeepsItsEndsAndStretchesItsMiddleTheSidesAndBottomStretchWhole) {
    const QImage titolo = immagine(xp_canvas::pezzo(Attiva, Titolo));
    for (int W : {400, 237, 650}) {
        ospite->resize(W, 200);
        SCOPED_TRACE(testing::Message() << "width " << W);
        const QImage alto = disegno(c->pictop());
        ASSERT_EQ(alto.size(), QSize(W, 29));
        for (int y = 0; y < 29; ++y) {
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(alto.pixel(x, y), titolo.pixel(x, y)) << x << "," << y;
                // The title piece's columns 61 to 65 are its right end, drawn at the strip's last
                // five columns whatever the width.
                EXPECT_EQ(alto.pixel(W - 5 + x, y), titolo.pixel(61 + x, y)) << W - 5 + x << "," << y;
            }
            for (int x : {5, W / 2, W - 6})
                EXPECT_EQ(alto.pixel(x, y), titolo.pixel(30, y)) << x << "," << y;
        }
        // Left, right and bottom: the whole piece over the whole strip.
        const std::tuple<QWidget*, Ruolo> lati[] = {
            {c->picleft(), Sinistra}, {c->picright(), Destra}, {c->picbottom(), Fondo}};
        for (const auto& [striscia, ruolo] : lati) {
            // FastTransformation means nearest-pixel scaling. The strips must match that scaling
            // exactly, not a smoothed version.
            const QImage atteso = immagine(xp_canvas::pezzo(Attiva, ruolo))
                                      .scaled(striscia->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            EXPECT_EQ(disegno(striscia), atteso) << striscia->objectName().toStdString();
        }
    }
    // The surface the strips leave free shows the back colour.
    EXPECT_EQ(c->grab().toImage().pixelColor(200, 100), QColor(236, 233, 216));
}

// The strip keeps its painting across an explicit repaint and a hide and show. Pixel (0,0) stays
// Magenta because the title's transparent corner is drawn as that colour, not as background.
TEST_F(xp_canvasTest, AStripShowsItsPaintingAgainWheneverItIsRepainted) {
    const QImage prima = disegno(c->pictop());
    c->pictop()->repaint();
    ospite->hide();
    ospite->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ospite.get()));
    EXPECT_EQ(disegno(c->pictop()), prima);
    EXPECT_EQ(prima.pixel(0, 0), Magenta);
}

TEST_F(xp_canvasTest, CaptionSetsBothLabelsAndTheHostsCaption) {
    QSignalSpy cambi(c, &xp_canvas::PropertyChanged);
    QSignalSpy resize(c, &xp_canvas::Resize);
    // An empty caption and one with '&' and "[*]" check that the text reaches both labels and the
    // window title unchanged.
    for (const QString& testo : {QStringLiteral("Quorvane Previsioni"), QString(), QStringLiteral("A & B [*]")}) {
        c->setCaption(testo);
        EXPECT_EQ(c->Caption(), testo);
        EXPECT_EQ(c->lblcaption()->text(), testo);
        EXPECT_EQ(c->lblshadow()->text(), testo);
        EXPECT_EQ(ospite->windowTitle(), testo);
        // The shadow keeps the caption's size, so the 2-pixel offset between their positions (26,6
        // and 28,8) is the only difference between them.
        EXPECT_EQ(c->lblshadow()->size(), c->lblcaption()->size());
    }
    // Every caption set lays out again and announces the change, once each.
    EXPECT_EQ(resize.count(), 3);
    ASSERT_EQ(cambi.count(), 3);
    EXPECT_EQ(cambi.at(0).at(0).toString(), "Caption");

    const QFont f = c->lblcaption()->font();
    EXPECT_EQ(f.family(), "Trebuchet MS");
    EXPECT_TRUE(f.bold());
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.75);
    EXPECT_EQ(c->lblshadow()->font(), f);
    EXPECT_EQ(c->lblcaption()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // The shadow takes the application's text colour, while the caption is white on top of it.
    EXPECT_EQ(c->lblshadow()->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
}

// Icon() stays null until set, even though imgicon already shows the default picture. Setting an
// icon announces "Icon" but lays nothing out, unlike a caption.
TEST_F(xp_canvasTest, IconShowsTheDesignPictureUntilSetAndSettingItLaysNothingOut) {
    EXPECT_TRUE(c->Icon().isNull());
    EXPECT_EQ(immagine(c->imgicon()->pixmap()), immagine(xp_canvas::iconaPredefinita()));

    QPixmap rossa(32, 32);
    rossa.fill(Qt::red);
    QSignalSpy cambi(c, &xp_canvas::PropertyChanged);
    QSignalSpy resize(c, &xp_canvas::Resize);
    c->setIcon(rossa);
    EXPECT_EQ(immagine(c->Icon()), immagine(rossa));
    EXPECT_EQ(c->imgicon()->size(), QSize(16, 16));
    // The 32-pixel picture is scaled into the 16-pixel box, so its centre pixel is red.
    EXPECT_EQ(c->imgicon()->grab().toImage().pixelColor(8, 8), QColor(Qt::red)); // stretched to its box
    ASSERT_EQ(cambi.count(), 1);
    EXPECT_EQ(cambi.at(0).at(0).toString(), "Icon");
    EXPECT_EQ(resize.count(), 0);
}

// Each border and grip shows its sizing pointer unless Fixed_Single is on, when all show the
// arrow. Grips 7 and 4 run top-left to bottom-right, grips 6 and 5 run the other way, and grip 2
// is the top edge.
TEST_F(xp_canvasTest, FixedSingleShowsDefaultPointersAndEverySetLaysOut) {
    const std::pair<QWidget*, Qt::CursorShape> puntatori[] = {
        {c->picleft(), Qt::SizeHorCursor},      {c->picright(), Qt::SizeHorCursor},
        {c->picbottom(), Qt::SizeVerCursor},    {c->imgresize(6), Qt::SizeBDiagCursor},
        {c->imgresize(2), Qt::SizeVerCursor},   {c->imgresize(4), Qt::SizeFDiagCursor},
        {c->imgresize(5), Qt::SizeBDiagCursor}, {c->imgresize(7), Qt::SizeFDiagCursor},
    };
    QSignalSpy resize(c, &xp_canvas::Resize);
    QSignalSpy cambi(c, &xp_canvas::PropertyChanged);
    // The repeated values check that setting the same value again still lays out: five sets give
    // five Resize signals. Fixed_Single never raises PropertyChanged.
    for (bool fisso : {false, true, true, false, false}) {
        c->setFixed_Single(fisso);
        EXPECT_EQ(c->Fixed_Single(), fisso);
        for (const auto& [w, forma] : puntatori)
            EXPECT_EQ(w->cursor().shape(), fisso ? Qt::ArrowCursor : forma) << w->objectName().toStdString();
    }
    // The title and its labels keep the default pointer.
    for (QWidget* w : {c->pictop(), static_cast<QWidget*>(c->lblcaption())})
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(resize.count(), 5);
    EXPECT_EQ(cambi.count(), 0);
}

// A zero-time timer queued before the call has already run when Resize fires. Laying out therefore
// processes pending events before it raises Resize.
TEST_F(xp_canvasTest, PendingEventsRunBeforeResizeIsRaised) {
    bool eseguito = false;
    bool primaDiResize = false;
    QObject::connect(c, &xp_canvas::Resize, [&] { primaDiResize = eseguito; });
    QTimer::singleShot(0, [&] { eseguito = true; });
    c->setFixed_Single(false);
    EXPECT_TRUE(primaDiResize);
}

// load_inactive swaps the working pieces to the pale set, but the strips show it only after the
// next layout. Taking the focus, or calling SetFocus, loads the active set and lays out again.
// Losing the focus loads nothing.
TEST_F(xp_canvasTest, TakingTheFocusOrSetFocusShowsTheActiveSetAgain) {
    const QImage attivo = immagine(xp_canvas::pezzo(Attiva, Titolo));
    const QImage inattivo = immagine(xp_canvas::pezzo(Inattiva, Titolo));
    auto mostra = [&](const QImage& titolo) {
        EXPECT_EQ(immagine(c->pezzo(Titolo)), titolo);
        EXPECT_EQ(disegno(c->pictop()).pixel(30, 15), titolo.pixel(30, 15));
    };
    // A second control gives the focus somewhere to be before and after the skin has it.
    QLineEdit altro(ospite.get());
    altro.setGeometry(50, 50, 80, 20);
    altro.show();
    QApplication::setActiveWindow(ospite.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ospite.get()));
    altro.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return altro.hasFocus(); }));

    c->load_inactive();
    // One pixel narrower forces a layout, so the strips repaint with the pale set just loaded.
    c->resize(c->width() - 1, c->height()); // a layout shows what the working pieces hold
    mostra(inattivo);
    QSignalSpy resize(c, &xp_canvas::Resize);
    c->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(c->hasFocus());
    mostra(attivo);
    EXPECT_EQ(resize.count(), 2); // entering the control and the control taking the focus

    // Losing it changes nothing; getting it back still shows the active set.
    altro.setFocus();
    mostra(attivo);
    c->load_inactive();
    c->SetFocus();
    mostra(attivo);
    // SetFocus on a skin that already has the focus still reloads the active set and lays out
    // once.
    EXPECT_EQ(resize.count(), 3);
}

// InitProperties takes the caption from objectName and leaves Fixed_Single off. WriteProperties
// stores only values that differ from their defaults, so a fresh skin stores only its null icon.
// Reading an empty bag restores every default, which then writes back to nothing.
TEST(xp_canvasProprietaTest, DefaultsAreNotStoredAndChangedValuesComeBack) {
    QWidget ospite;
    auto* nuovo = new xp_canvas(&ospite);
    nuovo->setObjectName("xp_canvas1");
    nuovo->InitProperties();
    EXPECT_EQ(nuovo->Caption(), "xp_canvas1");
    EXPECT_FALSE(nuovo->Fixed_Single());
    PropertyBag nuova;
    nuovo->WriteProperties(nuova);
    EXPECT_EQ(nuova.keys(), QStringList{"Icon"}) << "an icon never set is no picture, which is no default";

    // A stored skin without an icon (a bag of defaults) gets the default one and stores nothing.
    auto* letto = new xp_canvas(&ospite);
    letto->setObjectName("xp_canvas2");
    letto->ReadProperties(PropertyBag());
    EXPECT_EQ(letto->Caption(), "xp_canvas2");
    EXPECT_EQ(immagine(letto->Icon()), immagine(xp_canvas::iconaPredefinita()));
    PropertyBag ancoraVuota;
    letto->WriteProperties(ancoraVuota);
    EXPECT_TRUE(ancoraVuota.isEmpty());

    QPixmap icona(16, 16);
    icona.fill(QColor(10, 200, 30));
    nuovo->setCaption("Quorvane Previsioni");
    nuovo->setIcon(icona);
    nuovo->setFixed_Single(true);
    PropertyBag bag;
    nuovo->WriteProperties(bag);
    EXPECT_EQ(bag.keys(), QStringList({"Caption", "Icon", "Fixed_Single"}));

    bool ok = false;
    // A trip through JSON checks that each stored value survives serialisation, the picture
    // included.
    const PropertyBag riletta = PropertyBag::fromJson(bag.toJson(), &ok);
    ASSERT_TRUE(ok);
    auto* copia = new xp_canvas(&ospite);
    copia->setObjectName("xp_canvas3");
    copia->ReadProperties(riletta);
    EXPECT_EQ(copia->Caption(), "Quorvane Previsioni");
    // Reading a caption also sets the host's title, as setCaption does.
    EXPECT_EQ(ospite.windowTitle(), "Quorvane Previsioni");
    EXPECT_EQ(immagine(copia->Icon()), immagine(icona));
    EXPECT_TRUE(copia->Fixed_Single());

    // A stored icon that is no picture gives the default icon.
    PropertyBag guasta;
    // A value that cannot be read as a picture falls back to the default icon instead of failing.
    guasta.WriteProperty("Icon", "non è un'immagine");
    copia->ReadProperties(guasta);
    EXPECT_EQ(immagine(copia->Icon()), immagine(xp_canvas::iconaPredefinita()));
}

// "No picture" is no default: an icon never set, like one set to no picture, is stored as no picture, and a skin
// that reads it has no picture and shows none either.
TEST(xp_canvasProprietaTest, AnIconNeverSetOrSetToNoPictureIsStoredAndReadBackAsNoPicture) {
    // An icon never set and one set to a null pixmap behave the same. Both store the "Icon" key,
    // read back as null, and show nothing. Storing the default picture instead stores nothing,
    // because it equals the default.
    for (const bool impostata : {false, true}) {
        SCOPED_TRACE(impostata ? "set to no picture" : "never set");
        QWidget ospite;
        auto* nuovo = new xp_canvas(&ospite);
        nuovo->setObjectName("xp_canvas1");
        nuovo->InitProperties();
        if (impostata)
            nuovo->setIcon(QPixmap());
        EXPECT_TRUE(nuovo->Icon().isNull());
        PropertyBag bag;
        nuovo->WriteProperties(bag);
        EXPECT_EQ(bag.keys(), QStringList{"Icon"});

        bool ok = false;
        const PropertyBag riletta = PropertyBag::fromJson(bag.toJson(), &ok);
        ASSERT_TRUE(ok);
        auto* copia = new xp_canvas(&ospite);
        copia->setObjectName("xp_canvas1");
        copia->ReadProperties(riletta);
        EXPECT_TRUE(copia->Icon().isNull());
        EXPECT_TRUE(copia->imgicon()->pixmap().isNull()) << "the title shows no picture";
        PropertyBag ancora;
        copia->WriteProperties(ancora);
        // Reading and writing again gives an identical bag, so no-picture survives any number of
        // round trips.
        EXPECT_EQ(ancora, bag);

        // Set to a picture again, the default one included, it is stored as before.
        copia->setIcon(xp_canvas::iconaPredefinita());
        PropertyBag predefinita;
        copia->WriteProperties(predefinita);
        EXPECT_TRUE(predefinita.isEmpty()) << predefinita.toJson().toStdString();
    }
}

// The dispatch interface: the three properties and the two methods by their identities, the nine events under the
// indexes a host receives them by.
TEST_F(xp_canvasTest, PropertiesAndMethodsByIdentityAndEventsByIndex) {
    // Each property is reached by its numeric identity. LetDispId returns false for an unknown
    // identity or a value of the wrong type, and then leaves the property as it was. GetDispId
    // returns an invalid QVariant for an identity the skin lacks.
    QSignalSpy ridisposto(c, &xp_canvas::Resize);
    EXPECT_TRUE(c->LetDispId(-518, QStringLiteral("Previsioni")));
    EXPECT_EQ(ospite->windowTitle(), QStringLiteral("Previsioni"));
    EXPECT_EQ(c->GetDispId(-518), QVariant(QStringLiteral("Previsioni")));
    QPixmap rossa(16, 16);
    rossa.fill(Qt::red);
    // This identity carries the icon, as the getter's round trip shows.
    EXPECT_TRUE(c->LetDispId(0x68030001, rossa));
    EXPECT_EQ(immagine(c->Icon()), immagine(rossa));
    EXPECT_EQ(immagine(c->GetDispId(0x68030001).value<QPixmap>()), immagine(rossa));
    EXPECT_TRUE(c->LetDispId(0x68030000, true));
    EXPECT_TRUE(c->Fixed_Single());
    EXPECT_EQ(c->GetDispId(0x68030000), QVariant(true));
    EXPECT_FALSE(c->LetDispId(0x68030000, QStringLiteral("yes"))) << "a value of another kind is refused";
    EXPECT_TRUE(c->Fixed_Single());
    EXPECT_FALSE(c->LetDispId(0x68030002, 1));
    EXPECT_FALSE(c->GetDispId(-512).isValid()) << "the skin has no Font";

    // SetFocus lays out once more; make_trans shapes the window it is given.
    ridisposto.clear();
    c->load_inactive();
    EXPECT_TRUE(c->CallDispId(0x60030024));
    EXPECT_EQ(ridisposto.count(), 1);
    EXPECT_EQ(immagine(c->pezzo(Titolo)), immagine(xp_canvas::pezzo(Attiva, Titolo)));
    EXPECT_FALSE(c->CallDispId(0x60030024, {1})) << "SetFocus takes no argument";
    ASSERT_TRUE(ospite->mask().isEmpty());
    // make_trans needs exactly one QObject argument. A string or no argument is refused before
    // anything runs, so the host's mask stays empty.
    EXPECT_FALSE(c->CallDispId(0x60030022, {QStringLiteral("finestra")}));
    EXPECT_FALSE(c->CallDispId(0x60030022));
    EXPECT_TRUE(ospite->mask().isEmpty()) << "a call refused calls nothing";
    EXPECT_TRUE(c->CallDispId(0x60030022, {QVariant::fromValue(static_cast<QObject*>(ospite.get()))}));
    // With the host given, the mask cuts the transparent top-left corner and keeps row 5 at the
    // left edge.
    EXPECT_FALSE(ospite->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(ospite->mask().contains(QPoint(0, 5)));
    EXPECT_FALSE(c->CallDispId(0x60030023));

    // eventiMancanti and indiciEventi come from RegistroSkin; together they require all nine
    // events, in this order and at these indexes.
    EXPECT_TRUE(eventiMancanti(c).isEmpty()) << eventiMancanti(c).join(',').toStdString();
    EXPECT_EQ(indiciEventi(c), (QStringList{"9 Click", "10 DblClick", "11 Resize", "12 KeyDown", "13 KeyPress",
                                            "14 KeyUp", "15 MouseDown", "16 MouseMove", "17 MouseUp"}));
}

// Only presses on the skin's own surface raise MouseDown, MouseUp and Click, in that order. The
// left button is reported as 1, and the coordinates are the local pixels unchanged. A double click
// raises DblClick exactly once.
TEST_F(xp_canvasTest, OnlyTheSurfaceRaisesMouseEventsClickAndDblClick) {
    QStringList eventi;
    QObject::connect(c, &xp_canvas::MouseDown, [&](qint16 b, qint16, float x, float y) {
        eventi << QStringLiteral("MouseDown %1 %2,%3").arg(b).arg(x).arg(y);
    });
    QObject::connect(c, &xp_canvas::MouseUp,
                     [&](qint16 b, qint16, float, float) { eventi << QStringLiteral("MouseUp %1").arg(b); });
    QObject::connect(c, &xp_canvas::Click, [&] { eventi << "Click"; });
    QObject::connect(c, &xp_canvas::DblClick, [&] { eventi << "DblClick"; });

    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(eventi, QStringList({"MouseDown 1 200,150", "MouseUp 1", "Click"}));
    eventi.clear();
    QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(eventi.filter("DblClick").size(), 1) << eventi.join(" | ").toStdString();
    eventi.clear();

    // Strips, caption and grips raise nothing of the skin's own.
    c->setFixed_Single(true); // so that the borders and grips move nothing
    for (QWidget* w : {c->picleft(), c->picright(), c->picbottom(), c->imgresize(2), c->imgresize(4)})
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(eventi.isEmpty()) << eventi.join(" | ").toStdString();
}

// Key codes arrive as the virtual key, 65 for A, in KeyDown and KeyUp with no shift bits, and as
// the character code 97 in KeyPress. qWaitFor tolerates keys delivered through the event queue.
TEST_F(xp_canvasTest, KeysOnTheFocusedSkinAreRaised) {
    QStringList eventi;
    QObject::connect(c, &xp_canvas::KeyDown,
                     [&](qint16 k, qint16 s) { eventi << QStringLiteral("KeyDown %1 %2").arg(k).arg(s); });
    QObject::connect(c, &xp_canvas::KeyPress, [&](qint16 k) { eventi << QStringLiteral("KeyPress %1").arg(k); });
    QObject::connect(c, &xp_canvas::KeyUp, [&](qint16 k, qint16) { eventi << QStringLiteral("KeyUp %1").arg(k); });
    QApplication::setActiveWindow(ospite.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ospite.get()));
    c->setFocus();
    QTest::keyClick(c, Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventi.size() >= 3; })) << eventi.join(" | ").toStdString();
    EXPECT_EQ(eventi, QStringList({"KeyDown 65 0", "KeyPress 97", "KeyUp 65"}));
}

// Assistive tools see one title bar named after the caption and no children. The grips refuse the
// focus, so Tab never lands on them.
TEST_F(xp_canvasTest, AssistiveToolsSeeATitleBarNamedAfterTheCaption) {
    c->setCaption("Quorvane Previsioni");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::TitleBar);
    EXPECT_EQ(a->text(QAccessible::Name), "Quorvane Previsioni");
    EXPECT_EQ(a->childCount(), 0);
    for (int i : xp_canvas::IndiciPrese)
        EXPECT_EQ(c->imgresize(i)->focusPolicy(), Qt::NoFocus);
}

// ---- moving and resizing ----

TEST(xp_canvasRidimensionaTest, TheTableMovesEachEdgeOrCornerByThePointersMovement) {
    const xp_canvas::Geometria g{1500, 1200, 6000, 4500};
    const double dx = 150, dy = -300;
    struct Caso {
        int codice;
        xp_canvas::Geometria atteso;
    };
    const Caso casi[] = {
        {0, {1650, 1200, 5850, 4500}}, {1, {1500, 1200, 6150, 4500}}, {2, {1500, 900, 6000, 4800}},
        {3, {1500, 1200, 6000, 4200}}, {4, {1500, 1200, 6150, 4200}}, {5, {1650, 1200, 5850, 4200}},
        {6, {1500, 900, 6150, 4800}},  {7, {1650, 900, 5850, 4800}},
    };
    for (const Caso& k : casi) {
        const auto dopo = xp_canvas::dopoRidimensiona(k.codice, g, dx, dy);
        ASSERT_TRUE(dopo) << "code " << k.codice;
        EXPECT_EQ(dopo->Left, k.atteso.Left) << "code " << k.codice;
        EXPECT_EQ(dopo->Top, k.atteso.Top) << "code " << k.codice;
        EXPECT_EQ(dopo->Width, k.atteso.Width) << "code " << k.codice;
        EXPECT_EQ(dopo->Height, k.atteso.Height) << "code " << k.codice;
    }
    for (int altro : {-1, 8, 100})
        EXPECT_FALSE(xp_canvas::dopoRidimensiona(altro, g, dx, dy)) << altro;
    // A width or height below one pixel (15 twips) is refused, zero included; one pixel is not.
    EXPECT_FALSE(xp_canvas::dopoRidimensiona(0, g, 6015, 0));
    EXPECT_FALSE(xp_canvas::dopoRidimensiona(2, g, 0, 4515));
    EXPECT_FALSE(xp_canvas::dopoRidimensiona(0, g, 6000, 0));
    EXPECT_FALSE(xp_canvas::dopoRidimensiona(3, g, 0, -4500));
    EXPECT_TRUE(xp_canvas::dopoRidimensiona(0, g, 5985, 0));
    EXPECT_TRUE(xp_canvas::dopoRidimensiona(3, g, 0, -4485));
}

class xp_canvasMouseTest : public xp_canvasTest {
protected:
    // Presses on a border or grip at a point of the screen and releases at another.
    void trascina(QWidget* w, QPoint da, QPoint a) {
        mouse(w, QEvent::MouseButtonPress, da);
        mouse(w, QEvent::MouseMove, (da + a) / 2);
        mouse(w, QEvent::MouseMove, a);
        mouse(w, QEvent::MouseButtonRelease, a);
    }
    // A point two pixels inside the widget, in screen coordinates, so presses land on it even on
    // the 5-pixel strips.
    QPoint su(QWidget* w) const { return w->mapToGlobal(QPoint(2, 2)); }
};

// Borders and grips apply the new geometry only at the release, working in pixels. A right border
// released far off grows only in width, because code 1 ignores vertical movement. 400 pixels left
// gives width 0 and is refused. 399 pixels left gives width 1, the one pixel (15 twips)
// dopoRidimensiona accepts.
TEST_F(xp_canvasMouseTest, BordersAndGripsResizeTheHostOnceAtTheRelease) {
    struct Caso {
        const char* come;
        int codice;
        QPoint movimento;
        QRect atteso;
    };
    const QRect g(100, 80, 400, 300);
    const Caso casi[] = {
        {"left border 10 px right", 0, {10, 0}, {110, 80, 390, 300}},
        {"release at the press point", 1, {0, 0}, g},
        {"right border released far outside", 1, {1000, 700}, {100, 80, 1400, 300}},
        {"negative width refused", 0, {401, 0}, g},
        {"bottom border", 3, {3, -20}, {100, 80, 400, 280}},
        {"top edge", 2, {50, 15}, {100, 95, 400, 285}},
        {"bottom-right", 4, {-30, 40}, {100, 80, 370, 340}},
        {"bottom-left", 5, {-30, 40}, {70, 80, 430, 340}},
        {"top-right", 6, {20, -10}, {100, 70, 420, 310}},
        {"top-left", 7, {20, -10}, {120, 70, 380, 310}},
        {"negative height refused", 7, {0, 301}, g},
        {"left border by the whole width refused", 0, {400, 0}, g},
        {"bottom border up by the whole height refused", 3, {0, -300}, g},
        {"one pixel left", 1, {-399, 0}, {100, 80, 1, 300}},
    };
    // Codes 0, 1 and 3 are the left, right and bottom strips; every other code is the grip with
    // that index.
    auto sorgente = [&](int codice) -> QWidget* {
        return codice == 0   ? c->picleft()
               : codice == 1 ? c->picright()
               : codice == 3 ? c->picbottom()
                             : c->imgresize(codice);
    };
    for (const Caso& k : casi) {
        ospite->setGeometry(g);
        ASSERT_EQ(ospite->geometry(), g);
        QWidget* w = sorgente(k.codice);
        // Nothing moves while the button is held.
        mouse(w, QEvent::MouseButtonPress, su(w));
        mouse(w, QEvent::MouseMove, su(w) + k.movimento);
        EXPECT_EQ(ospite->geometry(), g) << k.come;
        mouse(w, QEvent::MouseButtonRelease, su(w) + k.movimento);
        EXPECT_EQ(ospite->geometry(), k.atteso) << k.come;
    }
}

// The host gets its new place and size in one change: it is never seen at the new place with the old size.
TEST_F(xp_canvasMouseTest, AResizeMovesAndSizesTheHostAtOnce) {
    QList<QRect> viste;
    struct Spia : QObject {
        QList<QRect>* viste;
        QWidget* ospite;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
                *viste << ospite->geometry();
            return false;
        }
    } spia;
    spia.viste = &viste;
    spia.ospite = ospite.get();
    ospite->installEventFilter(&spia);
    const QRect g = ospite->geometry();
    trascina(c->imgresize(7), su(c->imgresize(7)), su(c->imgresize(7)) + QPoint(20, 10));
    const QRect atteso(g.x() + 20, g.y() + 10, g.width() - 20, g.height() - 10);
    EXPECT_EQ(ospite->geometry(), atteso);
    ASSERT_FALSE(viste.isEmpty());
    for (const QRect& r : viste)
        EXPECT_EQ(r, atteso) << "seen in between";
}

// Neither a fixed skin nor a maximized host is resized. WindowState reports 2 for maximized, and
// in later tests 1 for minimized and 0 for normal.
TEST_F(xp_canvasMouseTest, FixedSingleOrAMaximizedHostIsNotResized) {
    const QRect g = ospite->geometry();
    c->setFixed_Single(true);
    trascina(c->picleft(), su(c->picleft()), su(c->picleft()) + QPoint(10, 0));
    trascina(c->imgresize(4), su(c->imgresize(4)), su(c->imgresize(4)) + QPoint(10, 10));
    EXPECT_EQ(ospite->geometry(), g);

    c->setFixed_Single(false);
    ospite->setWindowState(Qt::WindowMaximized);
    // Maximizing goes through the window system and takes effect later, so the test waits for the
    // geometry to change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ospite->geometry() != g; }));
    const QRect massimo = ospite->geometry();
    trascina(c->picright(), su(c->picright()), su(c->picright()) - QPoint(100, 0));
    EXPECT_EQ(ospite->geometry(), massimo);
    EXPECT_EQ(xp_canvas::WindowState(ospite.get()), 2);
}

// The title strip and the caption both drag the host by the pointer's movement. The drag ignores
// Fixed_Single but does nothing on a maximized host.
TEST_F(xp_canvasMouseTest, TheTitleDragsANormalHostOnly) {
    const QRect g = ospite->geometry();
    for (QWidget* w : {c->pictop(), static_cast<QWidget*>(c->lblcaption())}) {
        ospite->setGeometry(g);
        const QPoint da = w->mapToGlobal(QPoint(3, 3));
        trascina(w, da, da + QPoint(40, 25));
        EXPECT_EQ(ospite->geometry(), g.translated(40, 25)) << w->objectName().toStdString();
    }
    // A fixed window is still dragged; a maximized one is not.
    ospite->setGeometry(g);
    c->setFixed_Single(true);
    trascina(c->pictop(), su(c->pictop()), su(c->pictop()) + QPoint(-20, 5));
    EXPECT_EQ(ospite->geometry(), g.translated(-20, 5));
    c->setFixed_Single(false);
    ospite->setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ospite->geometry().size() != g.size(); }));
    const QRect massimo = ospite->geometry();
    trascina(c->pictop(), su(c->pictop()), su(c->pictop()) + QPoint(30, 30));
    EXPECT_EQ(ospite->geometry(), massimo);
}

// The icon and the caption's shadow handle no mouse event: a drag or a double click that starts on them does
// nothing, neither moving nor maximizing the host, nor reaching it as an event of the skin.
TEST_F(xp_canvasMouseTest, TheIconAndTheShadowHandleNoMouseEvent) {
    QSignalSpy premuto(c, &xp_canvas::MouseDown), doppio(c, &xp_canvas::DblClick);
    const QRect g = ospite->geometry();
    // The shadow's corner that the caption over it leaves free.
    const QPoint ombra(c->lblshadow()->width() - 1, c->lblshadow()->height() - 1);
    ASSERT_FALSE(c->lblcaption()->geometry().contains(c->lblshadow()->mapToParent(ombra)));
    for (auto [w, punto] : {std::pair<QWidget*, QPoint>{c->imgicon(), QPoint(8, 8)}, {c->lblshadow(), ombra}}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QPoint da = w->mapToGlobal(punto);
        trascina(w, da, da + QPoint(60, 60));
        EXPECT_EQ(ospite->geometry(), g);
        doppioClic(w, punto);
        // Gives any queued state change time to land before the state is checked.
        QTest::qWait(20);
        EXPECT_EQ(xp_canvas::WindowState(ospite.get()), 0);
        EXPECT_EQ(ospite->geometry(), g);
    }
    EXPECT_EQ(premuto.count() + doppio.count(), 0);
}

// Any button drags, and only while it is held: its release ends the drag, and so does a move that finds it up
// without a release (one that went elsewhere); a second button pressed meanwhile starts nothing.
TEST_F(xp_canvasMouseTest, TheTitleDragsOnlyWhileTheButtonThatStartedItIsHeld) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        SCOPED_TRACE(int(b));
        const QRect g = ospite->geometry();
        const QPoint da = su(c->pictop());
        mouse(c->pictop(), QEvent::MouseButtonPress, da, b);
        mouse(c->pictop(), QEvent::MouseMove, da + QPoint(30, 20), b);
        EXPECT_EQ(ospite->geometry(), g.translated(30, 20));
        mouse(c->pictop(), QEvent::MouseButtonRelease, da + QPoint(30, 20), b);
        mouse(c->pictop(), QEvent::MouseMove, da + QPoint(90, 90), Qt::NoButton);
        EXPECT_EQ(ospite->geometry(), g.translated(30, 20)) << "released: the window stays";
    }
    // A press and its release at once move nothing.
    const QRect g = ospite->geometry();
    mouse(c->lblcaption(), QEvent::MouseButtonPress, su(c->lblcaption()));
    mouse(c->lblcaption(), QEvent::MouseButtonRelease, su(c->lblcaption()));
    mouse(c->lblcaption(), QEvent::MouseMove, su(c->lblcaption()) + QPoint(50, 50), Qt::NoButton);
    EXPECT_EQ(ospite->geometry(), g);
    // The right button starts it; a move with only the left one held finds it up.
    const QPoint da = su(c->pictop());
    mouse(c->pictop(), QEvent::MouseButtonPress, da, Qt::RightButton);
    // This move reports only the left button, so it finds the right button up and ends the drag
    // before the next move.
    mouse(c->pictop(), QEvent::MouseMove, da + QPoint(10, 0), Qt::LeftButton);
    mouse(c->pictop(), QEvent::MouseMove, da + QPoint(20, 0), Qt::RightButton);
    EXPECT_EQ(ospite->geometry(), g);
    // A drag whose release never came (the pointer was taken elsewhere) does not carry over into the next press,
    // which drags from where it lies.
    mouse(c->pictop(), QEvent::MouseButtonPress, da);
    mouse(c->pictop(), QEvent::MouseButtonPress, da + QPoint(100, 0));
    mouse(c->pictop(), QEvent::MouseMove, da + QPoint(105, 3));
    EXPECT_EQ(ospite->geometry(), g.translated(5, 3));
    mouse(c->pictop(), QEvent::MouseButtonRelease, da + QPoint(105, 3));
}

// A skin whose parent is a child panel still titles that panel. Its drags, borders and double
// clicks move, size and maximize nothing. A skin with no parent at all accepts make_trans(nullptr)
// and keeps its size.
TEST_F(xp_canvasMouseTest, ASkinOnAPanelMovesSizesAndMaximizesNothing) {
    QWidget pannello(ospite.get());
    pannello.setGeometry(40, 40, 300, 200);
    xp_canvas interno(&pannello);
    interno.setGeometry(pannello.rect());
    pannello.show();
    interno.setCaption("Pannello");
    EXPECT_EQ(pannello.windowTitle(), "Pannello");
    const QRect g = ospite->geometry();
    trascina(interno.pictop(), su(interno.pictop()), su(interno.pictop()) + QPoint(30, 30));
    trascina(interno.picleft(), su(interno.picleft()), su(interno.picleft()) + QPoint(10, 0));
    doppioClic(interno.pictop(), QPoint(200, 20));
    EXPECT_EQ(pannello.geometry(), QRect(40, 40, 300, 200));
    EXPECT_EQ(ospite->geometry(), g);
    EXPECT_EQ(xp_canvas::WindowState(ospite.get()), 0);

    // Nor does a skin that lies on nothing.
    xp_canvas solo;
    solo.setCaption("Solo");
    solo.resize(200, 100);
    solo.make_trans(nullptr);
    trascina(solo.picright(), su(solo.picright()), su(solo.picright()) + QPoint(10, 0));
    EXPECT_EQ(solo.size(), QSize(200, 100));
}

// A press on the title strip lets pending events run before returning, so the zero timer has
// fired. A press on the caption does not.
TEST_F(xp_canvasMouseTest, ThePressOnTheTitleStripYieldsThePressOnTheCaptionDoesNot) {
    for (auto [w, cede] : {std::pair<QWidget*, bool>{c->pictop(), true}, {c->lblcaption(), false}}) {
        bool eseguito = false;
        QTimer::singleShot(0, [&] { eseguito = true; });
        mouse(w, QEvent::MouseButtonPress, w->mapToGlobal(QPoint(3, 3)));
        EXPECT_EQ(eseguito, cede) << w->objectName().toStdString();
        mouse(w, QEvent::MouseButtonRelease, w->mapToGlobal(QPoint(3, 3)));
        // Runs the caption's timer while eseguito, local to this pass, still exists.
        QTest::qWait(1);
    }
}

// Without Fixed_Single, a double click on the strip or the caption switches between normal (0) and
// maximized (2). With it, a maximized host stays maximized. The final restore brings back the
// original geometry.
TEST_F(xp_canvasMouseTest, ADoubleClickOnTheTitleSwitchesNormalAndMaximizedUnlessFixed) {
    c->setCaption("Quorvane");
    const QRect g = ospite->geometry();
    struct Passo {
        QWidget* dove;
        bool fisso;
        int stato;
    };
    const Passo passi[] = {
        {c->pictop(), false, 2},    {c->pictop(), false, 0}, {c->lblcaption(), false, 2},
        {c->lblcaption(), true, 2}, {c->pictop(), true, 2},  {c->lblcaption(), false, 0},
    };
    for (const Passo& p : passi) {
        c->setFixed_Single(p.fisso);
        doppioClic(p.dove, QPoint(4, 4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return xp_canvas::WindowState(ospite.get()) == p.stato; }))
            << p.dove->objectName().toStdString() << " fixed " << p.fisso;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return ospite->geometry() == g; }));

    // A minimized host comes back to normal.
    ospite->setWindowState(Qt::WindowMinimized);
    ASSERT_EQ(xp_canvas::WindowState(ospite.get()), 1);
    doppioClic(c->pictop(), QPoint(200, 20));
    EXPECT_EQ(xp_canvas::WindowState(ospite.get()), 0);
}
