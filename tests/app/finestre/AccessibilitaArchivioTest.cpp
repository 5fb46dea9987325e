// What a screen reader hears of the draw windows: the number cells by wheel and place, the entry window's date, and
// the draw browser by the number of the draw it shows.
#include "app/archivio/vista/FinestraEstrazione.h"
#include "tests/support/ArchivioGiornaliero.h"
#include "tests/support/ConCornice.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <ostream>

// A failed comparison shows the texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {
QAccessibleInterface* vista(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
} // namespace

class AccessibilitaArchivioTest : public ConCornice {
protected:
    void SetUp() override {
        ConCornice::SetUp();
        ASSERT_TRUE(archivioGiornaliero(40, QDate(1995, 1, 1)).scriviIn(percorso("archivion71.dat")).ok());
    }
    QWidget* apri(const char* voce, const char* nome) {
        frame->findChild<QAction*>(voce)->trigger();
        QCoreApplication::processEvents();
        return frame->figlio(QString::fromLatin1(nome));
    }
};

TEST_F(AccessibilitaArchivioTest, EntryCellsAreNamedByWheelAndPlaceAndTheDateByWhatItIs) {
    QWidget* w = apri("mnu1Inserisci", "frmInserisci");
    ASSERT_NE(w, nullptr);
    const struct {
        int cella;
        const char* nome;
    } celle[] = {{0, "Bari 1°"},     {4, "Bari 5°"},     {5, "Cagliari 1°"},   {27, "Napoli 3°"},
                 {48, "Venezia 4°"}, {49, "Venezia 5°"}, {50, "Nazionale 1°"}, {54, "Nazionale 5°"}};
    for (const auto& c : celle) {
        QAccessibleInterface* a = vista(w->findChild<QLineEdit*>(QStringLiteral("txtestr_%1").arg(c.cella)));
        ASSERT_NE(a, nullptr) << c.cella;
        EXPECT_EQ(a->role(), QAccessible::EditableText);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.nome)) << c.cella;
    }
    QAccessibleInterface* data = vista(w->findChild<QWidget*>("mcdatecombo1"));
    EXPECT_EQ(data->text(QAccessible::Name), QStringLiteral("Estrazione del"));
    EXPECT_EQ(data->text(QAccessible::Value), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(data->valueInterface(), nullptr);
}

TEST_F(AccessibilitaArchivioTest, TheDrawBrowserReadsAsTheDrawItShows) {
    auto* w = qobject_cast<FinestraEstrazione*>(apri("mnu1Modifica", "frmModifica"));
    ASSERT_NE(w, nullptr);
    QScrollBar* barra = w->scrollBar();
    QAccessibleInterface* a = vista(barra);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ScrollBar);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Estrazione"));
    // The last of the 40 draws is shown at the value 41: a reader hears 40.
    EXPECT_EQ(barra->value(), 41);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("40"));
    QAccessibleValueInterface* v = a->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentValue().toInt(), 40);
    EXPECT_EQ(v->minimumValue().toInt(), 1);
    EXPECT_EQ(v->maximumValue().toInt(), 40);
    EXPECT_EQ(v->minimumStepSize().toInt(), 1);

    // A reader that sets a draw goes there as the user would; values out of the archive stop at its ends.
    const struct { int chiesta, mostrata; } casi[] = {{12, 12}, {1, 1}, {0, 1}, {40, 40}, {41, 40}};
    for (const auto& c : casi) {
        v->setCurrentValue(c.chiesta);
        EXPECT_EQ(w->findChild<QLabel*>("lblnestr")->text(), QString::number(c.mostrata)) << c.chiesta;
        EXPECT_EQ(v->currentValue().toInt(), c.mostrata) << c.chiesta;
    }
    // Behind a box that waits for the user the bar does not move, as it does not for the mouse.
    {
        QDialog box(w);
        box.setModal(true);
        box.show();
        v->setCurrentValue(7);
        EXPECT_EQ(w->findChild<QLabel*>("lblnestr")->text(), QStringLiteral("40"));
    }
    // Value 1 shows draw 1 too.
    barra->setValue(1);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("1"));

    // The sums window browses the same way.
    auto* somme = qobject_cast<FinestraEstrazione*>(apri("mnuUtility3", "frmSomdif"));
    ASSERT_NE(somme, nullptr);
    QAccessibleInterface* s = vista(somme->scrollBar());
    EXPECT_EQ(s->text(QAccessible::Name), QStringLiteral("Estrazione"));
    EXPECT_EQ(s->text(QAccessible::Value), QStringLiteral("40"));
}
