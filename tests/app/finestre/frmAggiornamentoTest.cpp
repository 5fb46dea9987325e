// The download window: its controls, the second server's file and the cancel button.
#include "app/finestre/frmAggiornamento.h"
#include "platform/core/Twips.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ServerHttpProva.h"

#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "platform/finestre/MessageBox.h"
#include "platform/finestre/PopPulsante.h"

// Each test gets a fresh local HTTP server, the second archive server pointed at its "/web" path,
// a 900000-byte archive of 0x05 bytes in the temporary folder, and the update window opened as a
// child of a shown MDI frame.
class frmAggiornamentoTest : public CartellaTemporanea {
protected:
    void SetUp() override {
        CartellaTemporanea::SetUp();
        ASSERT_TRUE(server.avvia());
        Scaricamento::setServerArchivio2(server.base() + "/web");
        // The archive is written before any download so the start test can check, byte for byte,
        // that fetching the second file leaves it untouched.
        scrivi("archivion71.dat", QByteArray(900000, '\x05'));
        frame = std::make_unique<MdiFrame>();
        frame->show();
        w = static_cast<frmAggiornamento*>(frame->mostraFiglio(QStringLiteral("frmAggiornamento"),
                                                               [this] { return new frmAggiornamento(frame.get()); }));
        ASSERT_NE(w, nullptr);
        // A 5000 ms cap keeps a stalled transfer from holding a test; the length test lowers it to
        // 1000 ms for its silent-server case.
        w->setDurataMassimaMs(5000);
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the frame, and with it the window, goes
        // before the server override is cleared with std::nullopt and before the temporary folder
        // is removed.
        frame.reset();
        Scaricamento::setServerArchivio2(std::nullopt);
        CartellaTemporanea::TearDown();
    }
    // Records every value the progress bar takes while the click on "btninizia" is handled; the
    // tests read the list once mouseClick returns. For example, a successful start yields the ten
    // values 10, 20, … 100.
    QList<int> avvia() {
        QList<int> valori;
        QObject::connect(w->findChild<QProgressBar*>("ProgressBar1"), &QProgressBar::valueChanged,
                         [&](int v) { valori << v; });
        QTest::mouseClick(w->findChild<QPushButton*>("btninizia"), Qt::LeftButton);
        return valori;
    }

    ServerHttpProva server;
    std::unique_ptr<MdiFrame> frame;
    // Not owned: the window belongs to the frame, so it is valid only while the frame lives.
    frmAggiornamento* w = nullptr;
};

TEST_F(frmAggiornamentoTest, ControlsAsDesigned) {
    EXPECT_EQ(w->Caption(), QStringLiteral("Aggiornamento via Internet"));
    // Sizes and rectangles are given in twips and converted by Twips, so the expected values match
    // the designed form.
    EXPECT_EQ(w->size(), Twips::size(4680, 1605));
    auto* barra = w->findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->maximum(), 100);
    EXPECT_EQ(barra->geometry(), Twips::rect(1200, 480, 2295, 255));
    auto* inizia = w->findChild<QPushButton*>("btninizia");
    ASSERT_NE(inizia, nullptr);
    EXPECT_EQ(inizia->text(), QStringLiteral("Command1"));
    EXPECT_EQ(inizia->geometry(), Twips::rect(240, 960, 1095, 375));
    auto* annulla = w->findChild<PopPulsante*>("btnAnnulla");
    ASSERT_NE(annulla, nullptr);
    EXPECT_EQ(annulla->Caption(), QStringLiteral("&Annulla"));
    EXPECT_EQ(annulla->accessibleName(), QStringLiteral("Annulla"));
    EXPECT_EQ(annulla->Picture().size(), QSize(16, 16));
    EXPECT_EQ(annulla->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(annulla->font().pointSizeF(), 8.25);
    EXPECT_EQ(annulla->geometry(), Twips::rect(1680, 960, 1335, 375));
}

TEST_F(frmAggiornamentoTest, StartFetchesTheSecondFileAndStepsTheBar) {
    server.imposta("/web/archivio71.dat", {200, "contenuto qualsiasi"});
    EXPECT_EQ(avvia(), QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{"ok"});
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Quorvane Previsioni"));
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbOKOnly);
    EXPECT_EQ(leggi("archivio71.dat"), "contenuto qualsiasi");
    EXPECT_EQ(leggi("archivion71.dat"), QByteArray(900000, '\x05')) << "the archive is not touched";
}

// Four ways to fail: the working server with nothing set for the file, a port that is closed, an
// empty base and an ftp scheme on the open port. Each must still run the bar to 100, show a single
// "No" and leave no file.
TEST_F(frmAggiornamentoTest, FailedFetchSaysNoAndWritesNothing) {
    for (const QString& base :
         {server.base() + "/web", QStringLiteral("http://127.0.0.1:%1/web").arg(ServerHttpProva::portaChiusa()),
          QString(), QStringLiteral("ftp://127.0.0.1:%1/web").arg(server.serverPort())}) {
        SCOPED_TRACE(base.toStdString());
        // The message log is cleared each round so the check sees only this round's box.
        DialogSeam::azzera();
        Scaricamento::setServerArchivio2(base);
        EXPECT_EQ(avvia().last(), 100);
        EXPECT_EQ(DialogSeam::messaggi(), QStringList{"No"});
        EXPECT_FALSE(QFile::exists(percorso("archivio71.dat")));
    }
}

TEST_F(frmAggiornamentoTest, TheSecondFileTakesAnyLengthThatCameWhole) {
    // The file is no archive and has no size of its own; what it must be is whole.
    const QByteArray archivio(900000, '\x07');
    using R = ServerHttpProva::Risposta;
    // Two million bytes sent with no Content-Length, so the only end of the body is the server
    // closing the connection.
    R lungoSenzaLunghezza{200, QByteArray(2000000, 'y')};
    lungoSenzaLunghezza.senzaLunghezza = true;
    R aPezzi{200, archivio + "x"};
    aPezzi.aPezzi = true;
    // The server goes quiet after more than an archive: the transfer waits for the rest, up to its limit.
    R poiTace{200, QByteArray(2000000, 'y')};
    // The server stops sending after 1200000 bytes of the two million, more than an archive's
    // 900000, and then stays silent.
    poiTace.fermaDopo = 1200000;
    // The header declares 900001 bytes while the body has 900000, so the body ends one byte short
    // of its stated length.
    R corto{200, archivio, "Content-Length: 900001\r\n"};
    corto.senzaLunghezza = true;
    const struct {
        const char* caso;
        R risposta;
        const char* messaggio;
    } casi[] = {
        {"exactly an archive's size", R{200, archivio}, "ok"},
        {"one byte more", R{200, archivio + "x"}, "ok"},
        {"two million bytes, ended by closing", lungoSenzaLunghezza, "ok"},
        {"in chunks", aPezzi, "ok"},
        {"more than an archive, then silence", poiTace, "No"},
        {"one byte short of its length", corto, "No"},
    };
    // With a 1000 ms limit the silent case gives up well within the 2500 ms the loop allows each
    // case.
    w->setDurataMassimaMs(1000);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        DialogSeam::azzera();
        // The previous case's file is removed so a refused case's check that no file exists is not
        // fooled by an earlier success.
        QFile::remove(percorso("archivio71.dat"));
        server.imposta("/web/archivio71.dat", c.risposta);
        QElapsedTimer orologio;
        orologio.start();
        EXPECT_EQ(avvia().last(), 100);
        EXPECT_LT(orologio.elapsed(), 2500);
        EXPECT_EQ(DialogSeam::messaggi(), QStringList{c.messaggio});
        // On "ok" the saved file must equal the body exactly, whatever its length; on "No" nothing
        // is written.
        if (QByteArray(c.messaggio) == "ok")
            EXPECT_TRUE(leggi("archivio71.dat") == c.risposta.corpo);
        else
            EXPECT_FALSE(QFile::exists(percorso("archivio71.dat")));
    }
}

TEST_F(frmAggiornamentoTest, AnnullaClosesTheWindow) {
    QTest::mouseClick(w->findChild<PopPulsante*>("btnAnnulla"), Qt::LeftButton);
    // The window reports itself unloaded and the frame no longer lists it as a child.
    EXPECT_TRUE(w->scaricata());
    EXPECT_EQ(frame->figlio(QStringLiteral("frmAggiornamento")), nullptr);
}
