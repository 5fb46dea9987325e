// The progress bar control: Value and Max, layout, error 100, conversions, persistence, events and pixels.
#include "progressbar/BrivoProgressBar.h"
#include "platform/core/PropertyBag.h"
#include "progressbar/LibreriaBrivo.h"

#include <QAccessible>

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// The default width in twips, as dimensioniTwips() gives it for a new bar; the expected bar widths
// are fractions of it.
constexpr int LarghezzaProgetto = 3900;

// Builds the error map that LetProperty returns. Tests compare whole maps, so the number, source
// and description must match the bar's texts character for character.
QVariantMap errore(int numero, const char* origine, const char* descrizione) {
    return {
        {"Number", numero}, {"Source", QString::fromUtf8(origine)}, {"Description", QString::fromUtf8(descrizione)}};
}

const QVariantMap Errore100 = errore(100, "Value", "Property Value ust be minor than Property Max.");

// The bag a host would pass in after storing what WriteProperties gave.
PropertyBag scrivi(BrivoProgressBar& c) {
    PropertyBag bag;
    for (const QVariant& v : c.WriteProperties()) {
        const QVariantMap m = v.toMap();
        bag.WriteProperty(m["name"].toString(), m["value"], m["default"]);
    }
    return bag;
}

// Turns a bag back into the plain map that ReadProperties takes.
QVariantMap valori(const PropertyBag& bag) {
    QVariantMap out;
    for (const QString& k : bag.keys())
        out.insert(k, bag.ReadProperty(k));
    return out;
}

} // namespace

class BrivoProgressBarTest : public ::testing::Test {
protected:
    BrivoProgressBar barra;
    // The percentage label, the coloured bar and the trough, found by their object names.
    QLabel* eti() { return barra.findChild<QLabel*>("eti"); }
    QWidget* retta() { return barra.findChild<QWidget*>("retta"); }
    QWidget* conte() { return barra.findChild<QWidget*>("conte"); }
};

TEST_F(BrivoProgressBarTest, NewInstanceShowsItsDesignValues) {
    EXPECT_EQ(barra.dimensioniTwips(), QSize(3900, 1008));
    EXPECT_EQ(barra.Max(), 100);
    EXPECT_EQ(barra.Value(), 0);
    EXPECT_EQ(barra.BarColor(), 0xFF8080u);
    EXPECT_EQ(barra.ValueColor(), 0x800000u);
    EXPECT_EQ(barra.BackColor(), 0x8000000Fu);
    EXPECT_EQ(barra.BorderStyle(), 1);
    EXPECT_EQ(barra.BarStyle(), 0);
    EXPECT_TRUE(barra.Enabled());
    EXPECT_TRUE(barra.ValueVisible());
    EXPECT_EQ(barra.testoPercentuale(), "0 %");
    EXPECT_EQ(barra.rettaTwips().width(), 0);
    // The hidden fields hold the numbers as text; the trough covers them.
    EXPECT_EQ(barra.findChild<QLineEdit*>("txtValore")->text(), "0");
    EXPECT_EQ(barra.findChild<QLineEdit*>("txtMax")->text(), "100");
    EXPECT_EQ(conte()->geometry(), barra.rect());
}

TEST_F(BrivoProgressBarTest, ScreenReadersSeeAProgressBarWithItsPercentage) {
    barra.letValue(28);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&barra);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ProgressBar);
    EXPECT_EQ(a->text(QAccessible::Name), "Barra di avanzamento");
    EXPECT_EQ(a->text(QAccessible::Value), "28 %");
}

namespace {
// Every object a reader can reach from the interface down.
void raccogli(QAccessibleInterface* a, QObjectList& oggetti) {
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* figlio = a->child(i);
        ASSERT_NE(figlio, nullptr);
        EXPECT_EQ(a->indexOfChild(figlio), i);
        oggetti << figlio->object();
        raccogli(figlio, oggetti);
    }
}

// These live at file level because installUpdateHandler takes a plain function pointer, which
// cannot capture the test's state.
QList<QAccessible::Event> eventiBarra;
QObject* barraSeguita = nullptr;
void registraEvento(QAccessibleEvent* e) {
    // Only events raised for the tracked bar itself are recorded.
    if (e->object() == barraSeguita)
        eventiBarra << e->type();
}
} // namespace

TEST_F(BrivoProgressBarTest, ReadersGetTheValueOutOfMax) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&barra);
    ASSERT_NE(a, nullptr);
    QAccessibleValueInterface* v = a->valueInterface();
    ASSERT_NE(v, nullptr);
    barra.letMax(3);
    barra.letValue(2);
    // 2 of 3 reads as 66 %, the percentage rounded down, while the value interface gives the raw
    // numbers with 0 as the minimum.
    EXPECT_EQ(v->currentValue().toInt(), 2);
    EXPECT_EQ(v->maximumValue().toInt(), 3);
    EXPECT_EQ(v->minimumValue().toInt(), 0);
    EXPECT_EQ(a->text(QAccessible::Value), "66 %");
    v->setCurrentValue(1);
    EXPECT_EQ(barra.Value(), 2) << "a reader cannot move the bar";
}

// Qt passes accessibility events on only while an assistive technology bridge is active: under X with the
// AT-SPI bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 in a D-Bus session with at-spi-bus-launcher running).
TEST_F(BrivoProgressBarTest, EachStepIsAnnouncedToReaders) {
    // Polls for up to 3000 ms for QAccessible::isActive(); on any platform but xcb the test skips
    // at once.
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
        GTEST_SKIP() << "no assistive technology bridge is active on this display";
    barraSeguita = &barra;
    eventiBarra.clear();
    // The previous handler is kept and put back below, so the recording handler does not outlive
    // this test.
    const QAccessible::UpdateHandler prima = QAccessible::installUpdateHandler(registraEvento);
    barra.letValue(3);
    // Lowering Max is not announced: the single ValueChanged expected comes from letValue(3).
    barra.letMax(2);
    barra.letValue(4); // above Max: rejected, nothing changed to announce
    QAccessible::installUpdateHandler(prima);
    EXPECT_EQ(eventiBarra, QList<QAccessible::Event>{QAccessible::ValueChanged});
}

TEST_F(BrivoProgressBarTest, TheHiddenNumberFieldsAreNeitherTabStopsNorPartsReadersList) {
    QObjectList raggiungibili;
    raccogli(QAccessible::queryAccessibleInterface(&barra), raggiungibili);
    EXPECT_TRUE(raggiungibili.contains(conte()));
    // The two number fields and the two labels stay out of the tree a reader walks, while the
    // trough is in it.
    for (const char* nascosto : {"txtValore", "txtMax", "Label1", "Label2"})
        EXPECT_FALSE(raggiungibili.contains(barra.findChild<QWidget*>(nascosto))) << nascosto;

    // Tab goes round a window holding a bar between two fields: the trough takes the focus, the hidden
    // fields never do, and typed digits reach no number.
    QWidget finestra;
    auto* prima = new QLineEdit(&finestra);
    auto* inFinestra = new BrivoProgressBar(&finestra);
    auto* dopo = new QLineEdit(&finestra);
    QWidget::setTabOrder(prima, inFinestra);
    QWidget::setTabOrder(inFinestra, dopo);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    prima->setFocus();
    QWidgetList visitati;
    // Eight Tabs go round the three stops more than once, and a 9 is typed into each widget that
    // gets the focus. Value 0 and Max 100 afterwards show that none of it reached the numbers.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visitati << QApplication::focusWidget();
        QTest::keyClicks(QApplication::focusWidget(), "9");
    }
    EXPECT_TRUE(visitati.contains(inFinestra->findChild<QWidget*>("conte")));
    EXPECT_FALSE(visitati.contains(inFinestra->findChild<QWidget*>("txtValore")));
    EXPECT_FALSE(visitati.contains(inFinestra->findChild<QWidget*>("txtMax")));
    EXPECT_EQ(inFinestra->Value(), 0);
    EXPECT_EQ(inFinestra->Max(), 100);
}

TEST(LibreriaBrivoTest, CreatesOnlyItsOwnClassAndDrawsItsToolboxPicture) {
    LibreriaBrivo libreria;
    QWidget finestra;
    const QString clsid = "{ff53bd4c-54e8-11d3-9f15-d2c6ebd3c56d}";
    // The bar's class id gives a bar parented to the window; a class id the library does not offer
    // gives nullptr.
    QWidget* c = libreria.CreaControllo(clsid, &finestra);
    ASSERT_NE(qobject_cast<BrivoProgressBar*>(c), nullptr);
    EXPECT_EQ(c->parentWidget(), &finestra);
    EXPECT_EQ(libreria.CreaControllo("{00000000-0000-0000-0000-000000000000}", &finestra), nullptr);
    const QImage icona = libreria.IconaToolbox(clsid);
    EXPECT_EQ(icona.size(), QSize(16, 15));
    EXPECT_EQ(icona.format(), QImage::Format_RGB888);
    ASSERT_EQ(libreria.ClassiOfferte().size(), 1);
    EXPECT_EQ(libreria.ClassiOfferte().first().toMap()["ProgId"].toString(), "BrivoProgressBar1_1.BrivoProgressBar");
}

TEST_F(BrivoProgressBarTest, ValueShowsTheFloorPercentageAndTheBarWidth) {
    const struct {
        int max, value;
        const char* testo;
        float larghezza;
    } casi[] = {
        {100, 0, "0 %", 0},
        {100, 29, "28 %", float(LarghezzaProgetto * (29.0 / 100))},
        {100, 57, "56 %", float(LarghezzaProgetto * (57.0 / 100))},
        {3, 1, "33 %", float(LarghezzaProgetto * (1.0 / 3))},
        {3, 2, "66 %", float(LarghezzaProgetto * (2.0 / 3))},
        {100, 100, "100 %", LarghezzaProgetto + 10},
        {1, 1, "100 %", LarghezzaProgetto + 10},
    };
    // The text is the percentage rounded down after the division: 29 of 100 comes out just under
    // 29 in double arithmetic, giving 28 %, and 57 gives 56 %. The bar is that fraction of 3900
    // twips, and a full bar is 3910 twips.
    for (const auto& c : casi) {
        SCOPED_TRACE(QString("%1 of %2").arg(c.value).arg(c.max).toStdString());
        // Each case starts from Value 0, so no case depends on the value the previous one left.
        barra.letValue(0);
        barra.letMax(c.max);
        barra.letValue(c.value);
        EXPECT_FALSE(barra.ultimoErrore().presente());
        EXPECT_EQ(barra.testoPercentuale(), QString::fromUtf8(c.testo));
        EXPECT_FLOAT_EQ(float(barra.rettaTwips().width()), c.larghezza);
        // 15 twips make a pixel: 29 of 100 gives 1131 twips, which is 75.4 pixels, so the bar is
        // 75 pixels wide.
        EXPECT_EQ(retta()->width(), qRound(c.larghezza / 15));
    }
}

TEST_F(BrivoProgressBarTest, ValueAboveMaxIsError100AndKeepsTheLook) {
    barra.letValue(50);
    const QRect prima = retta()->geometry();
    QSignalSpy cambiate(&barra, &BrivoProgressBar::PropertyChanged);

    // Besides error 100, the rejected let still raises one PropertyChanged naming Value.
    EXPECT_EQ(barra.LetProperty("Value", 101), Errore100);
    // The rejected number stays stored; the bar and the text keep their previous look.
    EXPECT_EQ(barra.Value(), 101);
    EXPECT_EQ(barra.testoPercentuale(), "50 %");
    EXPECT_EQ(retta()->geometry(), prima);
    ASSERT_EQ(cambiate.count(), 1);
    EXPECT_EQ(cambiate.at(0).at(0).toString(), "Value");
}

TEST_F(BrivoProgressBarTest, MaxLoweredBelowValueIsTakenSilentlyUntilTheNextValue) {
    barra.letValue(80);
    const QRect prima = retta()->geometry();
    // A Max of 50 under the current 80 is taken without error and without redrawing, so the text
    // stays at 80 %.
    EXPECT_TRUE(barra.LetProperty("Max", 50).isEmpty());
    EXPECT_EQ(barra.Max(), 50);
    EXPECT_EQ(barra.testoPercentuale(), "80 %");
    EXPECT_EQ(retta()->geometry(), prima);

    // Only the next Value is checked against the new Max: 80 now gives error 100, while 50 fills
    // the bar.
    EXPECT_EQ(barra.LetProperty("Value", 80), Errore100);
    EXPECT_TRUE(barra.LetProperty("Value", 50).isEmpty());
    EXPECT_EQ(barra.testoPercentuale(), "100 %");
}

TEST_F(BrivoProgressBarTest, MaxZeroAndNegativeNumbersShowAnEmptyBar) {
    const struct {
        int max, value;
        bool errore;
    } casi[] = {{0, 0, false}, {100, -5, false}, {-5, -10, false}, {0, -1, false}, {-5, 0, true}};
    // Each case starts from 40 of 100, a 1560-twip bar. A Max of 0 or below, or a negative Value,
    // empties the bar without error; only 0 above a Max of -5 is refused, and that leaves the 40 %
    // look.
    for (const auto& c : casi) {
        SCOPED_TRACE(QString("%1 of %2").arg(c.value).arg(c.max).toStdString());
        barra.letMax(100);
        barra.letValue(40);
        barra.letMax(c.max);
        barra.letValue(c.value);
        EXPECT_EQ(barra.ultimoErrore().presente(), c.errore);
        EXPECT_EQ(barra.testoPercentuale(), c.errore ? "40 %" : "0 %");
        EXPECT_EQ(barra.rettaTwips().width(), c.errore ? 1560 : 0);
    }
}

TEST_F(BrivoProgressBarTest, NumbersHeldAsTextReadByTheirLeadingNumericPart) {
    constexpr int minimo = std::numeric_limits<int>::min(), massimo = std::numeric_limits<int>::max();
    const std::string quattrocentoNove(400, '9');
    const struct {
        const char* testo;
        int numero;
    } casi[] = {{"12.5", 12},
                {"13.5", 14},
                {"abc", 0},
                {"", 0},
                {"-2.5", -2},
                {" 7 kg", 7},
                {"1e3", 1000},
                {"0.5", 0},
                {"1.5", 2},
                {"99999999999", massimo},
                // Beyond the range of a double the text still reads as the limit of its sign, not as 0.
                {"1e300", massimo},
                {"1e400", massimo},
                {"-1e400", minimo},
                {"1D999 x", massimo},
                {quattrocentoNove.c_str(), massimo},
                {"1e-400", 0}};
    // Halves go to the even neighbour (12.5 to 12, 13.5 to 14, -2.5 to -2). Leading spaces are
    // skipped, reading stops at the first character that cannot continue a number, and a D
    // exponent reads like E.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_TRUE(barra.ReadProperties({{"Max", QString::fromUtf8(c.testo)}}).isEmpty());
        EXPECT_EQ(barra.Max(), c.numero);
    }
    // Any 32-bit whole number makes the round trip exactly.
    for (int n : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()}) {
        barra.letMax(n);
        EXPECT_EQ(barra.Max(), n);
    }
}

TEST_F(BrivoProgressBarTest, ResizeEmptiesTheBarAndKeepsTheMinimumSize) {
    barra.letValue(50);
    QSignalSpy resize(&barra, &BrivoProgressBar::Resize);
    // 100 by 50 twips is below the minimum, so the size grows to 200 by 80. At 15 twips a pixel
    // that is 13 by 5 pixels, and the bar is emptied while the text keeps 50 %.
    barra.setDimensioniTwips(100, 50);
    EXPECT_EQ(barra.dimensioniTwips(), QSize(200, 80));
    EXPECT_EQ(barra.size(), QSize(13, 5));
    EXPECT_GE(resize.count(), 2); // the growth lays the control out again
    EXPECT_EQ(barra.rettaTwips().width(), 0);
    EXPECT_EQ(barra.testoPercentuale(), "50 %");

    // A resize coming from the window system is laid out too.
    barra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&barra));
    barra.letValue(50);
    // 300 by 40 pixels become 4500 by 600 twips, and the bar is emptied again.
    barra.resize(300, 40);
    EXPECT_EQ(barra.dimensioniTwips(), QSize(4500, 600));
    EXPECT_EQ(barra.rettaTwips().width(), 0);
}

TEST_F(BrivoProgressBarTest, LayoutCentresTheTextByBorderStyle) {
    barra.setDimensioniTwips(3000, 600);
    const QRectF eti1 = barra.etiTwips();
    // Border style 1 takes 2 pixels, or 30 twips, on each side, and the label is centred in what
    // is left: (600 - 60 - height) / 2 from the top.
    const double bordo = 2 * 15;
    EXPECT_DOUBLE_EQ(eti1.top(), (600 - 2 * bordo - eti1.height()) / 2);
    EXPECT_DOUBLE_EQ(eti1.left(), (3000 - 2 * bordo - eti1.width()) / 2);
    EXPECT_EQ(barra.rettaTwips(), QRectF(0, 0, 0, 600));

    // The border let re-lays only the border-dependent part: the bar keeps its width.
    barra.letValue(50);
    QSignalSpy resize(&barra, &BrivoProgressBar::Resize);
    // The border let raises no Resize. The label is centred on the whole 3000 by 600, and the bar
    // at 50 % is 1500 twips wide and 610 high.
    barra.letBorderStyle(0);
    EXPECT_EQ(resize.count(), 0);
    EXPECT_DOUBLE_EQ(barra.etiTwips().top(), (600 - eti1.height()) / 2);
    EXPECT_DOUBLE_EQ(barra.etiTwips().left(), (3000 - eti1.width()) / 2);
    EXPECT_EQ(barra.rettaTwips(), QRectF(0, 0, 1500, 610));

    // Back to the border: the bar keeps the height it had.
    barra.letBorderStyle(1);
    EXPECT_EQ(barra.rettaTwips(), QRectF(0, 0, 1500, 610));
    EXPECT_DOUBLE_EQ(barra.etiTwips().top(), eti1.top());
}

TEST_F(BrivoProgressBarTest, ValuesTheConstituentsRefuseChangeNothing) {
    QSignalSpy cambiate(&barra, &BrivoProgressBar::PropertyChanged);
    const QVariantMap nonValido = errore(380, "BrivoProgressBar", "Valore della proprietà non valido.");
    EXPECT_EQ(barra.LetProperty("BorderStyle", 2), nonValido);
    EXPECT_EQ(barra.LetProperty("BarStyle", 8), nonValido);
    EXPECT_EQ(barra.LetProperty("BarStyle", -1), nonValido);
    EXPECT_EQ(barra.BorderStyle(), 1);
    EXPECT_EQ(barra.BarStyle(), 0);
    EXPECT_EQ(cambiate.count(), 0);
    EXPECT_TRUE(barra.LetProperty("BarStyle", 7).isEmpty());
    EXPECT_EQ(barra.BarStyle(), 7);
}

TEST_F(BrivoProgressBarTest, LateBoundArgumentsAreConverted) {
    const struct {
        const char* nome;
        QVariant valore;
        int errore;
    } casi[] = {
        {"value", QStringLiteral(" 42 "), 0},
        {"Max", QStringLiteral("abc"), 13},
        {"Max", QStringLiteral(""), 13},
        {"BorderStyle", QStringLiteral("70000"), 6},
        {"Value", 1e12, 6},
        {"BarStyle", QStringLiteral("2.5"), 0},
        {"ValueVisible", 2, 0},
        {"Enabled", QStringLiteral("False"), 0},
        {"MousePointer", 1, 383},
        {"MouseIcon", QVariant(), 383},
        {"Caption", 1, 438},
        {"BackColor", QStringLiteral("2147483663"), 0},
        {"ValueFont", 12, 13},
    };
    // Names are matched without regard to case, so "value" reaches Value. Text that is no number
    // gives 13, a number too large for the property gives 6, an unknown name gives 438, and both
    // mouse properties give 383 even for a null.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(barra.LetProperty(QString::fromUtf8(c.nome), c.valore).value("Number").toInt(), c.errore);
    }
    EXPECT_EQ(barra.Value(), 42);
    EXPECT_EQ(barra.BarStyle(), 2); // 2.5 rounds to the even neighbour
    EXPECT_TRUE(barra.ValueVisible());
    EXPECT_FALSE(barra.Enabled());
    // 2147483663 is 0x8000000F, the default BackColor, read from text without error.
    EXPECT_EQ(barra.BackColor(), 0x8000000Fu);
}

TEST_F(BrivoProgressBarTest, DispatchIdsReachTheirProperties) {
    // The table has twelve entries; each names a Qt property of the bar and finds the same entry
    // by id as by name.
    ASSERT_EQ(BrivoProgressBar::tabellaDispatch().size(), 12);
    for (const auto& v : BrivoProgressBar::tabellaDispatch()) {
        SCOPED_TRACE(v.nome);
        EXPECT_GE(barra.metaObject()->indexOfProperty(v.nome), 0);
        EXPECT_EQ(BrivoProgressBar::voce(v.dispId), BrivoProgressBar::voce(QString::fromLatin1(v.nome)));
    }
    EXPECT_TRUE(barra.LetDispId(0x6803000A, 10).isEmpty());
    EXPECT_TRUE(barra.LetDispId(0x68030009, 5).isEmpty());
    // Values let by dispatch id read back unchanged through the same id.
    EXPECT_EQ(barra.GetDispId(0x68030009).toInt(), 5);
    EXPECT_EQ(barra.GetDispId(0x6803000A).toInt(), 10);
    EXPECT_EQ(barra.testoPercentuale(), "50 %");
    EXPECT_EQ(barra.LetDispId(0x68030009, 11), Errore100);
}

TEST_F(BrivoProgressBarTest, EveryLetReportsItsPropertyAsChanged) {
    QSignalSpy cambiate(&barra, &BrivoProgressBar::PropertyChanged);
    // MouseIcon and MousePointer are left out because their lets answer 383 in
    // LateBoundArgumentsAreConverted. Each let here raises one PropertyChanged, in order, even
    // though the value does not change.
    const QStringList nomi = {"BorderStyle", "ValueVisible", "ValueFont", "Enabled", "BarStyle",
                              "ValueColor",  "BarColor",     "Value",     "Max",     "BackColor"};
    for (const QString& n : nomi)
        ASSERT_TRUE(barra.LetProperty(n, barra.GetProperty(n)).isEmpty()) << n.toStdString();
    QStringList riportate;
    for (const auto& a : cambiate)
        riportate << a.at(0).toString();
    EXPECT_EQ(riportate, nomi);
}

TEST_F(BrivoProgressBarTest, BarColorKeepsTheOutlineEqualToTheFill) {
    barra.letBarColor(0x00FF00);
    EXPECT_EQ(barra.outlineColor(), 0x00FF00u);

    // Reading the stored values sets only the fill; a get or a write brings the outline along.
    barra.ReadProperties({{"BarColor", 255}});
    // Checked before any get, when only the fill has changed so far; BarColor() then brings the
    // outline along.
    EXPECT_EQ(barra.outlineColor(), 0x00FF00u);
    EXPECT_EQ(barra.BarColor(), 0xFFu);
    EXPECT_EQ(barra.outlineColor(), 0xFFu);

    barra.ReadProperties({{"BarColor", 0x123456}});
    // The return value is not needed; writing alone brings the outline to the fill.
    barra.WriteProperties();
    EXPECT_EQ(barra.outlineColor(), 0x123456u);
}

TEST_F(BrivoProgressBarTest, WritesTheTwelveKeysInOrderAndOnlyWhatDiffersFromTheDefault) {
    QStringList chiavi;
    for (const QVariant& v : barra.WriteProperties())
        chiavi << v.toMap()["name"].toString();
    EXPECT_EQ(chiavi, (QStringList{"Max", "Value", "BarColor", "ValueColor", "BarStyle", "BackColor", "Enabled",
                                   "MouseIcon", "MousePointer", "ValueFont", "ValueVisible", "BorderStyle"}));
    // A new instance differs from the defaults only in its navy text.
    const PropertyBag nuovo = scrivi(barra);
    // The bag's default for ValueColor is 0xFFFF, so the navy 0x800000 of a new bar is the only
    // value that differs from its default.
    EXPECT_EQ(nuovo.keys(), QStringList{"ValueColor"});
    EXPECT_EQ(nuovo.ReadProperty("ValueColor").toLongLong(), 0x800000);

    // Everything changed: every key is stored, in order, and survives the JSON form.
    QPixmap icona(4, 4);
    icona.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icona.save(&buffer, "PNG");
    QFont carattere("DejaVu Serif");
    carattere.setPointSizeF(12.75);
    carattere.setBold(true);
    BrivoProgressBar origine;
    // Value 300 above Max 250 is taken without error, because reading stores the values without
    // running the Value let.
    const QVariantMap tutto = {
        {"Max", "250"},          {"Value", "300"},
        {"BarColor", 0xFF},      {"ValueColor", 0xFFFF},
        {"BarStyle", 6},         {"BackColor", 0xFFFFFF},
        {"Enabled", false},      {"MouseIcon", QString::fromLatin1(png.toBase64())},
        {"MousePointer", 99},    {"ValueFont", QVariantMap{{"Name", "DejaVu Serif"}, {"Size", 12.75}, {"Bold", true}}},
        {"ValueVisible", false}, {"BorderStyle", 0},
    };
    ASSERT_TRUE(origine.ReadProperties(tutto).isEmpty());
    bool ok = false;
    // The values go through the JSON text and back, so the stored form must keep the order, the
    // types and the picture.
    const PropertyBag bag = PropertyBag::fromJson(scrivi(origine).toJson(), &ok);
    ASSERT_TRUE(ok);
    // "ValueColor" 0xFFFF is its default, so it is the one key not stored.
    EXPECT_EQ(bag.keys(), (QStringList{"Max", "Value", "BarColor", "BarStyle", "BackColor", "Enabled", "MouseIcon",
                                       "MousePointer", "ValueFont", "ValueVisible", "BorderStyle"}));

    BrivoProgressBar copia;
    ASSERT_TRUE(copia.ReadProperties(valori(bag)).isEmpty());
    EXPECT_EQ(copia.Max(), 250);
    EXPECT_EQ(copia.Value(), 300);
    EXPECT_EQ(copia.BarColor(), 0xFFu);
    EXPECT_EQ(copia.ValueColor(), 0xFFFFu);
    EXPECT_EQ(copia.BarStyle(), 6);
    EXPECT_EQ(copia.BackColor(), 0xFFFFFFu);
    EXPECT_FALSE(copia.Enabled());
    EXPECT_EQ(copia.ValueFont().family(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(copia.ValueFont().pointSizeF(), 12.75);
    EXPECT_TRUE(copia.ValueFont().bold());
    EXPECT_FALSE(copia.ValueVisible());
    EXPECT_EQ(copia.BorderStyle(), 0);
    // The copy stores exactly what the original stored, including the pointer settings.
    EXPECT_EQ(scrivi(copia), scrivi(origine));
    // The surface's pointer settings are kept; the trough's own stay at their defaults.
    EXPECT_EQ(copia.MousePointer(), 0);
    EXPECT_TRUE(copia.MouseIcon().isNull());
}

TEST_F(BrivoProgressBarTest, ReadingStoresTheTextsWithoutRunningTheValueLet) {
    QSignalSpy cambiate(&barra, &BrivoProgressBar::PropertyChanged);
    EXPECT_TRUE(barra.ReadProperties({{"Value", "150"}, {"Max", "100"}}).isEmpty());
    // 150 above Max 100 is kept without error or PropertyChanged, and the look is not updated: the
    // text shows 0 % and there is no bar.
    EXPECT_EQ(barra.Value(), 150);
    EXPECT_EQ(barra.testoPercentuale(), "0 %");
    EXPECT_EQ(barra.rettaTwips().width(), 0);
    EXPECT_EQ(cambiate.count(), 0);
    // A bag without "ValueColor" gives its default, yellow, though a new instance shows navy.
    EXPECT_EQ(barra.ValueColor(), 0xFFFFu);
    // Colours keep red in the low byte: 0xFFFF is full red plus full green, so the label's text is
    // drawn yellow.
    EXPECT_EQ(eti()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
}

TEST_F(BrivoProgressBarTest, ReadingStopsAtAStoredValueTheConstituentRefuses) {
    // The map iterates alphabetically, BackColor first, yet BackColor is not read. The bar reads
    // in its own key order, where BarStyle comes first, and stops at the refused 9.
    EXPECT_EQ(barra.ReadProperties({{"BarStyle", 9}, {"BackColor", 0xFFFFFF}}).value("Number").toInt(), 380);
    EXPECT_EQ(barra.BackColor(), 0x8000000Fu); // after the failing key: not read
    EXPECT_EQ(barra.ReadProperties({{"BorderStyle", 3}}).value("Number").toInt(), 380);
    // MousePointer 50 is refused, while 99 reads without error in the round-trip test.
    EXPECT_EQ(barra.ReadProperties({{"MousePointer", 50}}).value("Number").toInt(), 380);
}

// The stored values as the host's bag hands them over: every one of another kind than its property's (a null, a
// text for a colour or a Boolean, a number for a text) reads as the default, without an error.
TEST_F(BrivoProgressBarTest, AStoredValueOfAnotherKindReadsAsItsDefault) {
    bool ok = false;
    const PropertyBag bag = PropertyBag::fromJson(R"([
        {"name": "Max", "value": 150},
        {"name": "Value", "value": null},
        {"name": "BarColor", "value": "rosso"},
        {"name": "ValueColor", "value": true},
        {"name": "BarStyle", "value": "6"},
        {"name": "BackColor", "value": null},
        {"name": "Enabled", "value": null},
        {"name": "MouseIcon", "value": 3},
        {"name": "MousePointer", "value": "99"},
        {"name": "ValueFont", "value": "Arial"},
        {"name": "ValueVisible", "value": "abc"},
        {"name": "BorderStyle", "value": false}
    ])",
                                                  &ok);
    ASSERT_TRUE(ok);
    // A non-default fill and Enabled are set first, so the defaults read below visibly replace
    // them.
    barra.letBarColor(0x00FF00);
    barra.letEnabled(false);
    EXPECT_TRUE(barra.ReadProperties(valori(bag)).isEmpty());
    // The number 150 for Max, which is stored as text, counts as another kind and gives the
    // default 100; the text "6" likewise gives BarStyle 0.
    EXPECT_EQ(barra.Max(), 100);
    EXPECT_EQ(barra.Value(), 0);
    EXPECT_EQ(barra.BarColor(), 0xFF8080u);
    EXPECT_EQ(barra.ValueColor(), 0xFFFFu);
    EXPECT_EQ(barra.BarStyle(), 0);
    EXPECT_EQ(barra.BackColor(), 0x8000000Fu);
    EXPECT_TRUE(barra.Enabled());
    EXPECT_TRUE(barra.ValueVisible());
    EXPECT_EQ(barra.BorderStyle(), 1);
    EXPECT_TRUE(scrivi(barra).isEmpty()) << "nothing but defaults to write back";
}

class BrivoProgressBarEventiTest : public BrivoProgressBarTest {
protected:
    void SetUp() override {
        // The bar is 3000 by 600 twips, or 200 by 40 pixels, and is shown and exposed so that
        // clicks land on real child widgets.
        barra.setDimensioniTwips(3000, 600);
        barra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&barra));
    }
    // Through the window, so that the widget under the pointer gets the input as it would from a person.
    void clic(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(barra.windowHandle(), b, m, p);
    }
};

TEST_F(BrivoProgressBarEventiTest, ClickOnTheTroughRaisesClickAndOnTheTextNothing) {
    QSignalSpy click(&barra, &BrivoProgressBar::Click);
    int giu = 0;
    QObject::connect(&barra, &BrivoProgressBar::MouseDown, [&](qint16&, qint16&, float&, float&) { ++giu; });
    barra.letValue(50);
    // On the bar, on the empty trough, then on the text.
    clic(QPoint(10, 5));
    // (10, 5) is on the half-filled bar and (190, 35) is on the empty part of the trough. A press
    // on the label raises neither Click nor MouseDown, since giu stays at 2.
    clic(QPoint(190, 35));
    EXPECT_EQ(click.count(), 2);
    clic(eti()->mapTo(&barra, eti()->rect().center()));
    EXPECT_EQ(click.count(), 2);
    EXPECT_EQ(giu, 2);
}

TEST_F(BrivoProgressBarEventiTest, MouseEventsCarryButtonShiftAndTroughTwips) {
    qint16 pulsante = 0, maiuscole = 0;
    float x = 0, y = 0;
    QObject::connect(&barra, &BrivoProgressBar::MouseDown, [&](qint16& b, qint16& s, float& px, float& py) {
        pulsante = b;
        maiuscole = s;
        x = px;
        y = py;
    });
    QSignalSpy click(&barra, &BrivoProgressBar::Click);
    int su = 0;
    QObject::connect(&barra, &BrivoProgressBar::MouseUp, [&](qint16&, qint16&, float&, float&) { ++su; });
    clic(QPoint(12, 7), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    // The right button gives 2, and Shift and Ctrl together give 3; Shift alone gives 1 in the key
    // test.
    EXPECT_EQ(pulsante, 2);
    EXPECT_EQ(maiuscole, 3);
    // Positions are measured from inside the 2-pixel border and given in twips: (12 - 2) * 15 is
    // 150.
    EXPECT_FLOAT_EQ(x, (12 - 2) * 15.f);
    EXPECT_FLOAT_EQ(y, (7 - 2) * 15.f);
    EXPECT_EQ(su, 1);
    EXPECT_EQ(click.count(), 0); // only the left button clicks

    QSignalSpy doppio(&barra, &BrivoProgressBar::DblClick);
    QTest::mouseDClick(barra.windowHandle(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(doppio.count(), 1);
    EXPECT_EQ(click.count(), 1); // the first press and release of the double click
}

TEST_F(BrivoProgressBarEventiTest, KeysOnTheTroughRaiseKeyEvents) {
    conte()->setFocus();
    QList<int> giu, premuti, su;
    QObject::connect(&barra, &BrivoProgressBar::KeyDown, [&](qint16& k, qint16& s) { giu << k << s; });
    QObject::connect(&barra, &BrivoProgressBar::KeyPress, [&](qint16& a) { premuti << a; });
    QObject::connect(&barra, &BrivoProgressBar::KeyUp, [&](qint16& k, qint16& s) { su << k << s; });
    auto tasto = [this](QEvent::Type t, int k, Qt::KeyboardModifiers m, const QString& testo) {
        QKeyEvent e(t, k, m, testo);
        // The event is sent straight to the trough rather than through the window. The codes
        // expected here are 65 for A and 37 for Left, with Shift as 1.
        QApplication::sendEvent(conte(), &e);
    };
    tasto(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    tasto(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, "A");
    tasto(QEvent::KeyPress, Qt::Key_Left, {}, {});
    tasto(QEvent::KeyRelease, Qt::Key_Left, {}, {});
    EXPECT_EQ(giu, (QList<int>{65, 1, 37, 0}));
    // KeyPress comes only for a key that gives text, so the Left arrow raises only KeyDown and
    // KeyUp.
    EXPECT_EQ(premuti, QList<int>{'A'});
    EXPECT_EQ(su, (QList<int>{65, 1, 37, 0}));
}

// What a person sees: the bar in red on a white trough at 0, 28 and 100 %, with and without the border.
TEST(BrivoProgressBarPixelTest, BarFillsFromTheLeftInBothBorderStyles) {
    const struct {
        int bordo, valore;
        int ultimoRosso; // last red column inside the trough, -1 for none
    } casi[] = {
        {1, 0, -1}, {1, 28, 2 + 56 - 1}, {1, 100, 197}, {0, 0, -1}, {0, 28, 56 - 1}, {0, 100, 199},
    };
    // 28 % of the 3000-twip width is 840 twips, or 56 pixels. That covers columns 2 to 57 inside
    // the 2-pixel border and 0 to 55 without it; a full bar reaches the last inner column, 197 or
    // 199.
    for (const auto& c : casi) {
        SCOPED_TRACE(QString("border %1, %2 %").arg(c.bordo).arg(c.valore).toStdString());
        BrivoProgressBar barra;
        barra.ReadProperties(
            {{"BarColor", 0xFF}, {"BackColor", 0xFFFFFF}, {"BorderStyle", c.bordo}, {"ValueVisible", false}});
        barra.setDimensioniTwips(3000, 600); // 200 x 40 pixels
        barra.letValue(c.valore);
        const QImage img = barra.grab().toImage();
        const int primo = c.bordo ? 2 : 0, ultimo = c.bordo ? 197 : 199, basso = c.bordo ? 37 : 39;
        const QColor rosso(255, 0, 0), bianco(255, 255, 255);
        for (int y : {primo, 20, basso}) {
            if (c.ultimoRosso >= 0) {
                EXPECT_EQ(img.pixelColor(primo, y), rosso) << y;
                EXPECT_EQ(img.pixelColor(c.ultimoRosso, y), rosso) << y;
            }
            if (c.ultimoRosso < ultimo) {
                // qMax starts the white check at the first inner column when there is no red.
                EXPECT_EQ(img.pixelColor(qMax(primo, c.ultimoRosso + 1), y), bianco) << y;
            }
        }
        if (c.bordo) {
            // With the border, the outer top-left pixel is grey 128, the inner one is dark grey
            // 64, and the bottom-right pixel is white.
            EXPECT_EQ(img.pixelColor(0, 0), QColor(128, 128, 128));
            EXPECT_EQ(img.pixelColor(199, 39), QColor(255, 255, 255));
            EXPECT_EQ(img.pixelColor(1, 1), QColor(64, 64, 64));
        }
    }
}

TEST(BrivoProgressBarPixelTest, PercentageTextIsDrawnInItsColourOverTheBar) {
    BrivoProgressBar barra;
    // ValueColor 0x800000 keeps its blue in the high byte, so over the red bar the text shows as
    // pixels with blue above 100 and red below 100.
    barra.ReadProperties({{"BarColor", 0xFF}, {"ValueColor", 0x800000}, {"BorderStyle", 0}});
    barra.setDimensioniTwips(3000, 600);
    barra.letValue(100);
    const QImage img = barra.grab().toImage();
    const QRect testo = barra.findChild<QLabel*>("eti")->geometry();
    int blu = 0;
    for (int y = testo.top(); y <= testo.bottom(); ++y)
        for (int x = testo.left(); x <= testo.right(); ++x)
            blu += img.pixelColor(x, y).blue() > 100 && img.pixelColor(x, y).red() < 100;
    // More than 10 such pixels inside the label's rectangle count as text drawn in its colour.
    EXPECT_GT(blu, 10);
}
