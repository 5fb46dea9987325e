// The editable method box of every window that has one (check, in-play and winners scans, statistics, forecast
// editor): what the user types stays as typed, and Enter runs nothing.
#include "platform/finestre/MessageBox.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ConCornice.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <ostream>

// A failed comparison shows the texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct Finestra {
    const char* voce;   // the frame's menu item that opens it
    const char* nome;   // its object name
    const char* scegli; // its "Scegli" option, which enables the box; none where the box is always enabled
};

const Finestra Finestre[] = {
    {"mnuMetodi", "frmMetodo", "optSelMetodo_1"}, {"mnuUtility1", "frmPrev", "optSelMetodo_1"},
    {"mnuUtility2", "frmVinc", "optSelMetodo_1"}, {"mnu1metodo1", "frmStatistica", "optSelMetodo_1"},
    {"mnuGestione22", "frmInsPrev", nullptr},
};

// What a check, a scan or a statistics run leaves behind.
const char* const Report[] = {"Esiti.txt", "PrevGioco.txt", "Vincenti.txt", "Stat.txt"};

} // namespace

class CaselleMetodoTest : public ConCornice {
protected:
    void SetUp() override {
        ConCornice::SetUp();
        ASSERT_TRUE(archivioProva(30).scriviIn(percorso("archivion71.dat")).ok());
        QDir().mkpath(percorso("Metodi"));
        auto p = previsione(30, {Ba}, 3);
        p.ambate = {5};
        salvaMetodo("Metodo 1", {p});
        salvaMetodo("Metodo 2", {p});
    }
    // Types into the box as the user does: the box has the focus and gets the keys.
    static void digita(QComboBox* box, const char* testo) {
        box->setFocus(Qt::MouseFocusReason);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(testo));
    }
};

TEST_F(CaselleMetodoTest, WhatIsTypedStaysAsTypedAndEnterRunsNothing) {
    for (const Finestra& f : Finestre) {
        SCOPED_TRACE(f.nome);
        frame->findChild<QAction*>(f.voce)->trigger();
        QWidget* w = frame->figlio(QString::fromLatin1(f.nome));
        ASSERT_NE(w, nullptr);
        if (f.scegli) {
            auto* opzione = w->findChild<QRadioButton*>(f.scegli);
            QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(8, opzione->height() / 2));
        }
        auto* box = w->findChild<QComboBox*>("cmbMetodo");
        ASSERT_TRUE(box->isEnabled());
        for (const char* r : Report)
            QFile::remove(percorso(r));
        DialogSeam::azzera();

        // Nothing completes the name typed...
        digita(box, "Metodo");
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->currentText(), QStringLiteral("Metodo"));
        EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("Metodo"));

        // ... nor re-cases it, adds it to the list or picks its entry on Enter, and Enter runs nothing.
        digita(box, "metodo 2");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
        EXPECT_EQ(box->currentText(), QStringLiteral("metodo 2"));
        EXPECT_EQ(box->count(), 2);
        // The exact name of an entry, typed and left: still typing, not a pick.
        digita(box, "Metodo 2");
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->currentText(), QStringLiteral("Metodo 2"));
        for (const char* r : Report)
            EXPECT_FALSE(QFileInfo::exists(percorso(r))) << r;
        EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
        if (auto* previsioni = w->findChild<QComboBox*>("cmbPrevisione")) {
            EXPECT_EQ(previsioni->count(), 0) << "no method was picked, so no forecast is listed";
        }
        EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/metodo 2.dat")));
    }
}

// The one "Seleziona Metodo" group of the windows that choose between all methods and one: "Scegli" enables the box
// and puts the first method in it, also over a name typed before; "Tutti" disables the box and leaves it as it is.
TEST_F(CaselleMetodoTest, ScegliPutsTheFirstMethodBackOverATypedName) {
    for (const Finestra& f : Finestre) {
        if (!f.scegli)
            continue;
        SCOPED_TRACE(f.nome);
        frame->findChild<QAction*>(f.voce)->trigger();
        QWidget* w = frame->figlio(QString::fromLatin1(f.nome));
        ASSERT_NE(w, nullptr);
        auto* tutti = w->findChild<QRadioButton*>("optSelMetodo_0");
        auto* scegli = w->findChild<QRadioButton*>(f.scegli);
        auto* box = w->findChild<QComboBox*>("cmbMetodo");
        ASSERT_TRUE(tutti && scegli && box);
        EXPECT_EQ(box->parentWidget()->objectName(), QStringLiteral("Frame2"));
        EXPECT_EQ(scegli->property("Index").toInt(), 1);
        EXPECT_TRUE(tutti->isChecked());
        EXPECT_FALSE(box->isEnabled());

        const auto clic = [](QRadioButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2)); };
        clic(scegli);
        ASSERT_TRUE(box->isEnabled());
        EXPECT_EQ(box->currentText(), QStringLiteral("Metodo 1"));
        digita(box, "Altro");
        QTest::keyClick(box, Qt::Key_Tab);
        clic(tutti);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->currentText(), QStringLiteral("Altro"));
        clic(scegli);
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->currentText(), QStringLiteral("Metodo 1"));
        EXPECT_EQ(box->currentIndex(), 0);
    }
}
