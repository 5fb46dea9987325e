// The contract between the program and its control libraries: the key, Shift and button codes of the controls'
// events, the reading of stored colour values, and the program's controls and the library's control answering the
// same input with the same codes and the same stored colour with the same colour.
#include "platform/contratto/CodiciTasto.h"
#include "platform/contratto/Colori.h"
#include "progressbar/BrivoProgressBar.h"
#include "skin/xpcmdbutton.h"
#include "skin/xpgroupbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// A palette in which every role and the disabled text have colours of their own, so that a system colour read
// through the wrong role shows.
QPalette tavolozzaDistinta() {
    QPalette p;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto ruolo = QPalette::ColorRole(r);
        const QColor c(20 + 9 * r, 240 - 7 * r, 60 + 5 * r);
        p.setColor(QPalette::Active, ruolo, c);
        p.setColor(QPalette::Inactive, ruolo, c);
        p.setColor(QPalette::Disabled, ruolo, c.darker(300));
    }
    return p;
}

class TavolozzaDistinta : public ::testing::Test {
protected:
    void SetUp() override {
        m_prima = QApplication::palette();
        QApplication::setPalette(tavolozzaDistinta());
    }
    void TearDown() override { QApplication::setPalette(m_prima); }

    static QColor ruolo(QPalette::ColorRole r) { return QApplication::palette().color(QPalette::Active, r); }

private:
    QPalette m_prima;
};

} // namespace

TEST(CodiciTastoTest, KeysGiveThePlatformsKeyCodes) {
    const struct {
        int tasto;
        qint16 codice;
    } casi[] = {
        {Qt::Key_A, 65},
        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},
        {Qt::Key_9, 57},
        {Qt::Key_F1, 112},
        {Qt::Key_F12, 123},
        {Qt::Key_F24, 135},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        // Shift+Tab is the Tab key to the platform; the Shift comes with the modifiers.
        {Qt::Key_Backtab, 9},
        // Keys without a code of their own, among them a letter outside A..Z and a symbol.
        {Qt::Key_Agrave, 0},
        {Qt::Key_AsciiTilde, 0},
        {Qt::Key_Menu, 0},
        {Qt::Key_unknown, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(vb::codiceTasto(c.tasto), c.codice) << QKeySequence(c.tasto).toString().toStdString();
}

TEST(CodiciTastoTest, ShiftAndButtonsAreBitsOfTheirOwn) {
    EXPECT_EQ(vb::tastiShift(Qt::NoModifier), 0);
    EXPECT_EQ(vb::tastiShift(Qt::ShiftModifier), 1);
    EXPECT_EQ(vb::tastiShift(Qt::ControlModifier), 2);
    EXPECT_EQ(vb::tastiShift(Qt::AltModifier), 4);
    EXPECT_EQ(vb::tastiShift(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(vb::tastiShift(Qt::MetaModifier | Qt::KeypadModifier), 0) << "no code for these";

    EXPECT_EQ(vb::pulsanti(Qt::NoButton), 0);
    EXPECT_EQ(vb::pulsanti(Qt::LeftButton), 1);
    EXPECT_EQ(vb::pulsanti(Qt::RightButton), 2);
    EXPECT_EQ(vb::pulsanti(Qt::MiddleButton), 4);
    EXPECT_EQ(vb::pulsanti(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton), 7);
    EXPECT_EQ(vb::pulsanti(Qt::BackButton), 0);
}

TEST_F(TavolozzaDistinta, SystemColoursReadThePaletteRoleOfTheirPart) {
    ASSERT_NE(ruolo(QPalette::Dark), ruolo(QPalette::Mid));
    const struct {
        quint32 valore;
        QPalette::ColorRole ruolo;
    } casi[] = {
        {0x80000005, QPalette::Base},
        {0x80000008, QPalette::WindowText},
        {0x8000000D, QPalette::Highlight},
        {0x8000000E, QPalette::HighlightedText},
        {0x8000000F, QPalette::Button},
        {0x80000012, QPalette::ButtonText},
        // The 3D colours: button shadow is the palette's Dark (Mid is only a shade Qt derives from the button
        // colour), the darker edge Shadow, button highlight Light, the light edge Midlight.
        {0x80000010, QPalette::Dark},
        {0x80000015, QPalette::Shadow},
        {0x80000014, QPalette::Light},
        {0x80000016, QPalette::Midlight},
        {0x80000017, QPalette::ToolTipText},
        {0x80000018, QPalette::ToolTipBase},
        // Numbers without a counterpart read as the window colour.
        {0x80000000, QPalette::Window},
        {0x800000FF, QPalette::Window},
    };
    for (const auto& c : casi)
        EXPECT_EQ(vb::colore(c.valore), ruolo(c.ruolo)) << std::hex << c.valore;
    EXPECT_EQ(vb::colore(0x80000011), QApplication::palette().color(QPalette::Disabled, QPalette::Text))
        << "greyed text";
}

TEST(ColoriTest, OtherValuesAreBlueGreenRed) {
    const struct {
        quint32 valore;
        QColor colore;
    } casi[] = {
        {0x00FF8080, QColor(0x80, 0x80, 0xFF)},
        {0x0000FFFF, QColor(255, 255, 0)},
        {0x00000010, QColor(16, 0, 0)},
        {0x00000000, QColor(0, 0, 0)},
        // Only the high byte 0x80 names a system colour; any other is read by its low three bytes.
        {0xFFFFFFFF, QColor(255, 255, 255)},
        {0x01000010, QColor(16, 0, 0)},
    };
    for (const auto& c : casi)
        EXPECT_EQ(vb::colore(c.valore), c.colore) << std::hex << c.valore;
}

// Both sides of the boundary: a control of the program (skin/) and the library's control.
TEST(ControlliAmbeDuePartiTest, KeysGoUpWithTheSameCodesOnBothSides) {
    QList<int> programma, libreria;
    xpcmdbutton pulsante;
    QObject::connect(&pulsante, &xpcmdbutton::KeyUp, [&](qint16 k, qint16 s) { programma << k << s; });
    BrivoProgressBar barra;
    QObject::connect(&barra, &BrivoProgressBar::KeyUp, [&](qint16& k, qint16& s) { libreria << k << s; });
    QWidget* trogolo = barra.findChild<QWidget*>(QStringLiteral("conte"));
    ASSERT_NE(trogolo, nullptr);
    auto su = [](QWidget* w, int tasto, Qt::KeyboardModifiers m) {
        QKeyEvent e(QEvent::KeyRelease, tasto, m);
        QApplication::sendEvent(w, &e);
    };

    const struct {
        int tasto;
        Qt::KeyboardModifiers modificatori;
    } casi[] = {{Qt::Key_A, Qt::ShiftModifier},
                {Qt::Key_F5, Qt::ControlModifier},
                {Qt::Key_Delete, Qt::AltModifier},
                {Qt::Key_Left, Qt::NoModifier}};
    for (const auto& c : casi) {
        SCOPED_TRACE(QKeySequence(c.tasto).toString().toStdString());
        programma.clear();
        libreria.clear();
        su(&pulsante, c.tasto, c.modificatori);
        su(trogolo, c.tasto, c.modificatori);
        const QList<int> atteso{vb::codiceTasto(c.tasto), vb::tastiShift(c.modificatori)};
        EXPECT_EQ(programma, atteso);
        EXPECT_EQ(libreria, atteso);
    }

    // Shift+Tab goes up as Tab with Shift held. The bar lets Tab and Shift+Tab move the focus on and raises
    // nothing for them.
    programma.clear();
    libreria.clear();
    su(&pulsante, Qt::Key_Backtab, Qt::ShiftModifier);
    su(trogolo, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(programma, (QList<int>{9, 1}));
    EXPECT_TRUE(libreria.isEmpty());
}

TEST_F(TavolozzaDistinta, ButtonShadowPaintsTheSameColourOnBothSides) {
    xpgroupbox riquadro;
    riquadro.resize(200, 100);
    riquadro.setBackColor(0x80000010);
    BrivoProgressBar barra;
    barra.ReadProperties({{"BackColor", 0x80000010u}, {"BorderStyle", 0}, {"ValueVisible", false}});
    barra.setDimensioniTwips(3000, 600);

    EXPECT_EQ(riquadro.grab().toImage().pixelColor(100, 60), ruolo(QPalette::Dark));
    EXPECT_EQ(barra.grab().toImage().pixelColor(100, 20), ruolo(QPalette::Dark));
}
