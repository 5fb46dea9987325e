// The main frame: menus, toolbar, shared settings, child windows and the stop.
#include "app/frmPrincipale.h"
#include "app/Finestre.h"
#include "app/frmInfo.h"
#include "app/frmSplash.h"
#include "platform/core/Twips.h"
#include "platform/finestre/MessageBox.h"
#include "tests/support/CartellaTemporanea.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
int g_loads = 0;

// A stand-in child window that follows the convention with the given table row, and opens with the focus on its one
// field.
class FintaFiglia : public ChildWindow {
public:
    FintaFiglia(MdiFrame* f, int w, int h, int top, int left, bool chiudiAltri)
        : ChildWindow(f, QString()), m_w(w), m_h(h), m_t(top), m_l(left), m_chiudiAltri(chiudiAltri),
          m_campo(new QLineEdit(this)) {
        m_campo->setObjectName(QStringLiteral("campo"));
    }
    void Form_Load() override {
        ++g_loads;
        convenzione(m_w, m_h, m_t, m_l, m_chiudiAltri);
        m_campo->setFocus();
    }
    int m_w, m_h, m_t, m_l;
    bool m_chiudiAltri;
    QLineEdit* m_campo;
};

void registraFinte() {
    const struct {
        const char* name;
        int w, h, top, left;
        bool chiudiAltri;
    } table[] = {{"frmInserisci", 7530, 5475, 500, 1750, true}, {"frmModifica", 7935, 5475, 500, 1550, true},
                 {"frmMetodo", 12660, 6960, 200, 630, true},    {"frmStatistica", 10395, 7785, 100, 500, true},
                 {"frmInsPrev", 12930, 8970, 1000, 2000, true}, {"frmPrev", 7635, 7125, 1000, 3000, true},
                 {"frmVinc", 7635, 7125, 1000, 3000, true},     {"frmSomdif", 11655, 6630, 500, 50, false}};
    for (const auto& r : table)
        frmPrincipale::registraFinestra(QString::fromLatin1(r.name), [r](frmPrincipale* f) {
            return new FintaFiglia(f, r.w, r.h, r.top, r.left, r.chiudiAltri);
        });
    frmPrincipale::registraFinestra("frmInfo", [](frmPrincipale* f) { return new frmInfo(f); });
}
} // namespace

class frmPrincipaleTest : public CartellaTemporanea {
protected:
    void SetUp() override {
        CartellaTemporanea::SetUp();
        registraFinte();
        g_loads = 0;
        frame = std::make_unique<frmPrincipale>();
        frame->show();
    }
    void TearDown() override {
        frame.reset();
        CartellaTemporanea::TearDown();
    }
    QStringList aperte() const {
        QStringList out;
        for (ChildWindow* w : frame->figli())
            out << w->objectName();
        return out;
    }
    void clickMenu(const char* name) {
        QAction* a = frame->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    std::unique_ptr<frmPrincipale> frame;
};

TEST_F(frmPrincipaleTest, CaptionSizeAndMenuTree) {
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quorvane Previsioni"));
    // Its design size, 12000 x 9000 twips, as far as the screen has room for it with the frame's borders.
    const QSize bordi = frame->frameGeometry().size() - frame->size();
    EXPECT_EQ(frame->size(), QSize(800, 600).boundedTo(frame->screen()->availableGeometry().size() - bordi));

    const struct {
        const char* name;
        const char* caption;
    } items[] = {{"mnu1Inserisci", "&Inserisci Estrazione"},
                 {"mnu1Modifica", "&Modifica Estrazione"},
                 {"mnu1Aggiorna", "&Aggiorna via Internet"},
                 {"mnuMetodi", "&Quorvane Previsione"},
                 {"mnu1metodo1", "&Statistica"},
                 {"mnuGestione21", "&Crea Previsione"},
                 {"mnuGestione22", "&Modifica Previsione"},
                 {"mnuUtility1", "Previsioni in Gioco"},
                 {"mnuUtility2", "Vincenti alle Ultime Estrazioni"},
                 {"mnuInformazioni2", "&Informazioni su...."}};
    for (const auto& i : items) {
        QAction* a = frame->findChild<QAction*>(QString::fromLatin1(i.name));
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption));
    }
    QStringList top;
    for (QAction* a : frame->menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top, (QStringList{"&Archivio", "&Quorvane Previsione", "&Statistica", "&Gestione", "&Utility", "&?"}));
    EXPECT_EQ(frame->findChild<QMenu*>("mnuGestione2")->title(), QStringLiteral("&Previsioni"));
}

TEST_F(frmPrincipaleTest, ToolbarButtonsInOrderWithKeysTooltipsAndItems) {
    QStringList keys, tips;
    for (QAction* a : frame->Toolbar1()->actions())
        if (auto* b = qobject_cast<QToolButton*>(frame->Toolbar1()->widgetForAction(a))) {
            keys << b->property("Key").toString();
            tips << b->toolTip();
        }
    EXPECT_EQ(keys, (QStringList{"Insert", "Modify", "Morvek", "Morvek1", "Morvek2", "Morvek3", "Morvek6", "Morvek7",
                                 "Morvek8", "Morvek9", "Info", "Exit"}));
    EXPECT_EQ(tips.at(4), QStringLiteral("Metodo 3"));
    EXPECT_EQ(tips.at(11), QStringLiteral("Esci dal Programma"));
    auto* b = frame->findChild<QToolButton*>("Morvek6");
    ASSERT_NE(b->menu(), nullptr);
    QStringList items;
    for (QAction* a : b->menu()->actions())
        items << a->text() + "=" + a->property("Key").toString();
    EXPECT_EQ(items, (QStringList{"Calcola Previsione=NumPrev6", "Statistica=NumStat6"}));
    EXPECT_EQ(frame->Toolbar1()->height(), 24);
}

TEST_F(frmPrincipaleTest, DropDownItemClosesEverythingSetsNumMetodoAndLoadsAFreshWindow) {
    frame->Toolbar1_ButtonClick("Morvek");
    frame->Toolbar1_ButtonClick("Insert"); // closes the check window
    EXPECT_EQ(aperte(), QStringList{"frmInserisci"});
    frame->Toolbar1_ButtonClick("Morvek");
    ChildWindow* first = frame->figlio("frmMetodo");
    const int loads = g_loads;

    frame->findChild<QAction*>("NumPrev6")->trigger();
    EXPECT_EQ(frame->NumMetodo(), 7);
    EXPECT_EQ(aperte(), QStringList{"frmMetodo"});
    EXPECT_NE(frame->figlio("frmMetodo"), first);
    EXPECT_EQ(g_loads, loads + 1);

    frame->Toolbar1_ButtonMenuClick("NumStat9");
    EXPECT_EQ(frame->NumMetodo(), 10);
    EXPECT_EQ(aperte(), QStringList{"frmStatistica"});
    frame->Toolbar1_ButtonMenuClick("NumPrev");
    EXPECT_EQ(frame->NumMetodo(), 1);
    frame->Toolbar1_ButtonMenuClick("NumPrev10"); // not a key of the toolbar
    EXPECT_EQ(frame->NumMetodo(), 1);
}

TEST_F(frmPrincipaleTest, MenuBringsAnOpenWindowToTheFrontWithoutReloading) {
    frame->ApriMetodo4();
    clickMenu("mnuMetodi");
    clickMenu("mnu1Inserisci");
    EXPECT_EQ(aperte(), QStringList{"frmInserisci"});
    // A window that does not close the others (as the result viewer) stays beside.
    clickMenu("mnuMetodi");
    const int loads = g_loads;
    ChildWindow* w = frame->figlio("frmMetodo");
    clickMenu("mnuMetodi");
    EXPECT_EQ(frame->figlio("frmMetodo"), w);
    EXPECT_EQ(g_loads, loads);
    EXPECT_EQ(frame->NumMetodo(), 4);
    EXPECT_EQ(frame->area()->activeSubWindow(), w->subWindow());
}

TEST_F(frmPrincipaleTest, SettingsSetByMenuAndButtons) {
    frame->Toolbar1_ButtonClick("Morvek1");
    EXPECT_EQ(frame->NumMetodo(), 0) << "the plain button leaves NumMetodo alone";
    clickMenu("mnu1metodo1");
    EXPECT_EQ(frame->NumMetodo(), 1);
    clickMenu("mnuGestione22");
    EXPECT_TRUE(frame->ModificaPrev());
    EXPECT_EQ(aperte(), QStringList{"frmInsPrev"});
    clickMenu("mnuGestione21");
    EXPECT_FALSE(frame->ModificaPrev());

    frame->ApriMetodo(5);
    EXPECT_EQ(frame->NumMetodo(), 5);
    frame->ApriStatistica10();
    EXPECT_EQ(frame->NumMetodo(), 10);
    frame->ApriMetodo2Diretto();
    EXPECT_EQ(frame->NumMetodo(), 2);
}

TEST_F(frmPrincipaleTest, DropDownFaceDoesNothingAndInfoClosesEveryChild) {
    clickMenu("mnuUtility1");
    frame->findChild<QToolButton*>("Morvek2")->click();
    EXPECT_EQ(aperte(), QStringList{"frmPrev"});
    frame->findChild<QToolButton*>("Info")->click();
    EXPECT_EQ(aperte(), QStringList{"frmInfo"});
    auto* info = frame->figlio<frmInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Caption(), QStringLiteral("Informazione su"));
    auto* title = info->findChild<QLabel*>("lblTitolo");
    EXPECT_EQ(title->text(), QStringLiteral("Quorvane Previsioni"));
    EXPECT_TRUE(title->font().bold());
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 21.75);
}

// Wherever the frame stands on the screen, a child sits at its offsets from the client area's corner: counted from the
// screen's corner instead they would push it out of view.
TEST_F(frmPrincipaleTest, ChildWindowsSitAtTheirOffsetsFromTheClientAreaWhereverTheFrameStands) {
    frame->setTopLeft(1000, 2000);
    QCoreApplication::processEvents();
    ASSERT_NE(frame->pos(), QPoint(0, 0));
    clickMenu("mnu1Inserisci");
    QMdiSubWindow* sub = frame->figlio("frmInserisci")->subWindow();
    EXPECT_EQ(sub->parentWidget(), frame->area()->viewport());
    EXPECT_EQ(sub->geometry(), Twips::rect(1750, 500, 7530, 5475));
    clickMenu("mnuInformazioni2");
    EXPECT_EQ(frame->figlio("frmInfo")->subWindow()->geometry(), Twips::rect(3500, 900, 6135, 4965));
}

// A child that needs more room on one side only grows the frame on that side, as far as the screen allows: the other
// side keeps its size, even where the frame already runs past the screen there.
TEST_F(frmPrincipaleTest, TheFrameGrowsOnlyOnTheSideThatAChildNeeds) {
    const QRect schermo = frame->screen()->availableGeometry();
    const QSize tutto = schermo.size() - (frame->frameGeometry().size() - frame->size()); // the most the screen holds
    const struct {
        const char* menu;
        QSize prima;   // the frame before, the side that has room already past the screen
        bool piuLargo; // the window needs more width, else more height
    } casi[] = {
        {"mnuMetodi", QSize(tutto.width() - 200, tutto.height() + 100), true}, // 12660 twips wide
        {"mnu1metodo1", QSize(tutto.width() + 100, 300), false},               // 7785 twips high
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.menu);
        frame->chiudiFigli();
        frame->move(schermo.topLeft());
        frame->resize(k.prima);
        QCoreApplication::processEvents();
        clickMenu(k.menu);
        if (k.piuLargo) {
            EXPECT_EQ(frame->height(), k.prima.height()) << "the height was not asked for";
            EXPECT_EQ(frame->width(), tutto.width()) << "the width grows as far as the screen allows";
        } else {
            EXPECT_EQ(frame->width(), k.prima.width()) << "the width was not asked for";
            EXPECT_GT(frame->height(), k.prima.height());
            EXPECT_LE(frame->height(), tutto.height());
        }
    }
}

// The toolbar by keys: Enter presses a plain button as Space does; Space, Enter, Down and Alt+Down open a drop-down
// button's menu on its first item, whose items then go by the arrows and Enter, and Escape leaves it for the button.
TEST_F(frmPrincipaleTest, ToolbarButtonsAndTheirDropDownsWorkByKeys) {
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    auto pulsante = [this](const char* key) { return frame->findChild<QToolButton*>(QString::fromLatin1(key)); };

    const struct {
        int key;
        Qt::KeyboardModifiers mod;
    } apre[] = {{Qt::Key_Space, Qt::NoModifier},
                {Qt::Key_Return, Qt::NoModifier},
                {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_Down, Qt::NoModifier},
                {Qt::Key_Down, Qt::AltModifier}};
    for (const auto& k : apre) {
        SCOPED_TRACE(QKeySequence(k.key | k.mod).toString().toStdString());
        QToolButton* b = pulsante("Morvek6");
        b->setFocus();
        QTest::keyClick(b, Qt::Key(k.key), k.mod);
        ASSERT_EQ(QApplication::activePopupWidget(), b->menu());
        EXPECT_EQ(b->menu()->activeAction(), b->menu()->actions().value(0));
        QTest::keyClick(b->menu(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), b);
        EXPECT_EQ(aperte(), QStringList());
    }

    // "Statistica" under "Metodo 9" by keys.
    QToolButton* b = pulsante("Morvek8");
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Down);
    ASSERT_EQ(QApplication::activePopupWidget(), b->menu());
    QTest::keyClick(b->menu(), Qt::Key_Down);
    QTest::keyClick(b->menu(), Qt::Key_Return);
    EXPECT_EQ(aperte(), QStringList{"frmStatistica"});
    EXPECT_EQ(frame->NumMetodo(), 9);

    const struct {
        const char* key;
        int tasto;
        Qt::KeyboardModifiers mod;
        const char* aperta;
    } premono[] = {{"Insert", Qt::Key_Return, Qt::NoModifier, "frmInserisci"},
                   {"Modify", Qt::Key_Enter, Qt::KeypadModifier, "frmModifica"},
                   {"Morvek", Qt::Key_Space, Qt::NoModifier, "frmMetodo"}};
    for (const auto& p : premono) {
        SCOPED_TRACE(p.key);
        pulsante(p.key)->setFocus();
        QTest::keyClick(pulsante(p.key), Qt::Key(p.tasto), p.mod);
        EXPECT_EQ(aperte(), QStringList{QString::fromLatin1(p.aperta)});
    }
}

// A focus that leaves with a closed window goes to the window that is active now, or with none to the first toolbar
// button, where the keys go on.
TEST_F(frmPrincipaleTest, AfterAWindowClosesTheFocusGoesToTheActiveWindowOrTheFirstButton) {
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    clickMenu("mnu1Modifica");
    frame->ApriSomdif(); // leaves the editing window open
    ChildWindow* modifica = frame->figlio("frmModifica");
    ChildWindow* somdif = frame->figlio("frmSomdif");
    ASSERT_EQ(QApplication::focusWidget(), somdif->findChild<QLineEdit*>("campo"));

    somdif->Unload();
    QTest::qWait(5);
    EXPECT_EQ(frame->area()->activeSubWindow(), modifica->subWindow());
    EXPECT_EQ(QApplication::focusWidget(), modifica->findChild<QLineEdit*>("campo"));

    modifica->Unload();
    QTest::qWait(5);
    QToolButton* primo = frame->findChild<QToolButton*>("Insert");
    EXPECT_EQ(QApplication::focusWidget(), primo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(aperte(), QStringList{"frmInserisci"});
    EXPECT_EQ(QApplication::focusWidget(), frame->figlio("frmInserisci")->findChild<QLineEdit*>("campo"));
}

TEST_F(frmPrincipaleTest, ClosingTheFrameUnloadsChildrenAndDeletesEsiti) {
    scrivi("Esiti.txt", "report");
    scrivi("Stat.txt", "other");
    clickMenu("mnuMetodi");
    ChildWindow* w = frame->figlio("frmMetodo");
    frame->Toolbar1_ButtonClick("Exit");
    EXPECT_TRUE(w->scaricata());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(QFile::exists(percorso("Esiti.txt")));
    EXPECT_TRUE(QFile::exists(percorso("Stat.txt")));

    // Without Esiti.txt the frame closes all the same.
    auto again = std::make_unique<frmPrincipale>();
    again->show();
    EXPECT_TRUE(again->close());
}

// The start takes the program folder; a second start on the same folder is told that the program is open, and gets
// nothing to go on with.
TEST_F(frmPrincipaleTest, ASecondStartOnTheSameFolderIsToldTheProgramIsOpen) {
    const std::unique_ptr<IstanzaUnica> prima = prendiCartellaProgramma();
    ASSERT_NE(prima, nullptr);
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());

    EXPECT_EQ(prendiCartellaProgramma(), nullptr);
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].prompt,
              QStringLiteral("Quorvane Previsioni è già aperto.\nUsa la finestra del programma già aperta."));
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
}

// A program folder that can be neither made nor taken keeps a second start out no more than a first: the start says
// why it cannot go on, and gets nothing to go on with.
TEST_F(frmPrincipaleTest, AStartWithoutItsFolderSaysWhyItCannotGoOn) {
    scrivi("occupata", "a file where the folder should be");
    const struct {
        const char* cartella;
        const char* perche;
    } casi[] = {
        {"occupata", "non si può creare: al suo posto c'è un file"},
        {"occupata/Varnello", "non si può creare: al posto della cartella occupata c'è un file"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cartella);
        DialogSeam::azzera();
        Globals::setCartellaProgramma(percorso(c.cartella));
        EXPECT_EQ(prendiCartellaProgramma(), nullptr);
        ASSERT_EQ(DialogSeam::mostrati().size(), 1);
        EXPECT_EQ(DialogSeam::mostrati()[0].prompt,
                  QStringLiteral("Impossibile avviare Quorvane Previsioni: la cartella del programma %1.\n%2")
                      .arg(QString::fromUtf8(c.perche), percorso(c.cartella)));
        EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));
    }
}

TEST_F(frmPrincipaleTest, SplashGivesWayToTheFrameOnAKeyOrTheTimer) {
    frame->hide();
    auto* splash = new frmSplash(frame.get());
    EXPECT_EQ(splash->Timer1()->interval(), 5000);
    splash->show();
    QTest::keyClick(splash, Qt::Key_A);
    EXPECT_TRUE(frame->isVisible());

    frame->hide();
    QPointer<frmSplash> second = new frmSplash(frame.get());
    second->show();
    second->Timer1()->setInterval(10);
    second->Timer1()->start();
    QTest::qWait(100);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(second.isNull()) << "the splash unloads itself";
}
