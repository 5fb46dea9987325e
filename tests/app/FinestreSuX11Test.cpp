// What the X window system gets from the program: window titles exactly as given, and the activation of child
// windows when the user goes to another program and comes back. Runs on an X server of its own.
#include "app/Finestre.h"
#include "app/archivio/ArchivioEstr.h"
#include "app/finestre/frmModifica.h"
#include "app/frmPrincipale.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "tests/support/ClientX.h"
#include "tests/support/ConCorniceSuX.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

// A failed comparison of titles shows their text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A child window that leaves the others open and counts its activations.
class Contata : public ChildWindow {
public:
    using ChildWindow::ChildWindow;
    void Form_Activate() override { ++attivazioni; }
    int attivazioni = 0;
};

} // namespace

class FinestreSuX11Test : public ConCorniceSuX {
protected:
    void SetUp() override {
        ConCorniceSuX::SetUp();
        if (!pronto())
            return;
        ASSERT_TRUE(client.connesso());
        DialogSeam::attiva(false);
        ASSERT_NO_FATAL_FAILURE(torna());
    }

    // The user goes to another program: the program has no active window left.
    void vaiAltrove() {
        client.prendiFuoco();
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
    }
    // ... and comes back to the frame.
    void torna() {
        client.daiFuoco(frame->winId());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    // Runs `mostra`, which opens a modal box, and gives the box's title as the X server holds it once the box is on
    // the screen; then closes the box.
    std::optional<QString> titoloDelRiquadro(const std::function<void()>& mostra) {
        std::optional<QString> letto;
        bool visto = false;
        QTimer guarda;
        guarda.setInterval(10);
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            visto = true;
            letto = client.titolo(box->winId());
            guarda.stop();
            box->reject();
        });
        guarda.start();
        // Should the box never come up, the test must not hang on it.
        QTimer::singleShot(10000, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        mostra();
        EXPECT_TRUE(visto) << "the box was not seen on the screen";
        return letto;
    }

    ClientX client;
};

TEST_F(FinestreSuX11Test, EveryTitleIsExactlyTheOneGiven) {
    EXPECT_EQ(client.titolo(frame->winId()), QStringLiteral("Quorvane Previsioni"));

    const struct {
        std::optional<QString> dato;
        QString mostrato;
    } casi[] = {
        {QStringLiteral("Attenzione"), QStringLiteral("Attenzione")},
        {QStringLiteral("Zelvaro"), QStringLiteral("Zelvaro")},
        {std::nullopt, QStringLiteral("Quorvane Previsioni")}, // no title: the program's
        {QString(), QString()},                                // an empty title bar, as after "Previsione Eliminata!"
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.dato.value_or(QStringLiteral("(nessuno)")).toStdString());
        EXPECT_EQ(titoloDelRiquadro([&] { MsgBox(QStringLiteral("Testo"), vb::vbExclamation, k.dato, frame.get()); }),
                  k.mostrato);
    }
    EXPECT_EQ(titoloDelRiquadro([&] { MsgBox(QStringLiteral("Sicuro?"), vb::vbYesNo, QString(), frame.get()); }),
              QString());
    EXPECT_EQ(titoloDelRiquadro([&] { InputBox(QStringLiteral("Estrazione?"), QStringLiteral("Cerca Estrazione")); }),
              QStringLiteral("Cerca Estrazione"));
    EXPECT_EQ(client.titolo(frame->winId()), QStringLiteral("Quorvane Previsioni"));
}

// Going to another program and back activates the frame again, not another child window: the editing window keeps
// the draw it shows and the number typed into it, and no window's activation runs again.
TEST_F(FinestreSuX11Test, ComingBackFromAnotherProgramActivatesNoChildAgain) {
    ArchivioEstr archivio;
    for (int s = 1; s <= 30; ++s) {
        archivio.setByte(s, 0, 1, quint8(s % 28 + 1));
        archivio.setByte(s, 0, 2, 1);
        archivio.setByte(s, 0, 3, 99);
        archivio.setByte(s, 0, 4, 19);
        for (int k = 0; k < 55; ++k)
            archivio.setByte(s, k / 5 + 1, k % 5 + 1, quint8((s + k) % 90 + 1));
    }
    ASSERT_TRUE(archivio.scriviIn(percorso("archivion71.dat")).ok());

    frame->findChild<QAction*>("mnu1Modifica")->trigger();
    auto* modifica = frame->figlio<frmModifica>();
    ASSERT_NE(modifica, nullptr);
    modifica->scrollBar()->setValue(11);
    NumberCell* cella = modifica->griglia().txtestr(4);
    QTest::mouseClick(cella, Qt::LeftButton);
    cella->selectAll();
    QTest::keyClicks(cella, "77");
    ASSERT_EQ(modifica->txtestrText(4), QStringLiteral("77"));

    for (int volta = 0; volta < 2; ++volta) {
        vaiAltrove();
        torna();
    }
    EXPECT_EQ(frame->area()->activeSubWindow(), modifica->subWindow());
    EXPECT_EQ(modifica->findChild<QLabel*>("lblnestr")->text(), QStringLiteral("10"));
    EXPECT_EQ(modifica->txtestrText(4), QStringLiteral("77")) << "the typed number is still there to be saved";

    // Between child windows every change of the active one is an activation, the first showing included.
    auto* contata = static_cast<Contata*>(
        frame->mostraFiglio(QStringLiteral("contata"), [this] { return new Contata(frame.get(), "contata"); }));
    ASSERT_NE(contata, nullptr);
    EXPECT_EQ(contata->attivazioni, 1);
    vaiAltrove();
    torna();
    EXPECT_EQ(contata->attivazioni, 1);
    frame->area()->setActiveSubWindow(modifica->subWindow());
    EXPECT_EQ(modifica->findChild<QLabel*>("lblnestr")->text(), QStringLiteral("30")) << "activated: the last draw";
    frame->area()->setActiveSubWindow(contata->subWindow());
    EXPECT_EQ(contata->attivazioni, 2);
}
