// The frame's "&Aggiorna via Internet" item: the download, its message, and the windows left as they were.
#include "app/AggiornaViaInternet.h"
#include "app/Finestre.h"
#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/clsGestione.h"
#include "app/frmPrincipale.h"
#include "platform/finestre/MessageBox.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/FintaFinestra.h"
#include "tests/support/ImpostazioniProva.h"
#include "tests/support/ServerHttpProva.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

namespace {
QByteArray archivioCon(int estrazioni, int seme) {
    ArchivioEstr a;
    for (int s = 1; s <= estrazioni; ++s) {
        a.setByte(s, 0, 1, quint8(s % 28 + 1));
        a.setByte(s, 0, 2, 3);
        a.setByte(s, 0, 3, 11);
        a.setByte(s, 0, 4, 20);
        for (int k = 0; k < 55; ++k)
            a.setByte(s, k / 5 + 1, k % 5 + 1, quint8((seme + s + k) % 90 + 1));
    }
    return a.bytes();
}
const QString Errore = QStringLiteral("Errore: Non è possibile effettuare l'aggiornamento");
} // namespace

class AggiornaViaInternetTest : public CartellaTemporanea {
protected:
    void SetUp() override {
        CartellaTemporanea::SetUp();
        ASSERT_TRUE(server.avvia());
        Scaricamento::setServerArchivio(server.base());
        registraFinestre();
        vecchio = archivioCon(8, 1);
        scrivi("archivion71.dat", vecchio);
        frame = std::make_unique<frmPrincipale>();
        frame->show();
    }
    void TearDown() override {
        frame.reset();
        Scaricamento::setServerArchivio(std::nullopt);
        CartellaTemporanea::TearDown();
    }
    void aggiorna() {
        QAction* voce = frame->findChild<QAction*>(QStringLiteral("mnu1Aggiorna"));
        ASSERT_NE(voce, nullptr);
        voce->trigger();
    }
    // The one box shown: its text, with the download's title and an OK button alone.
    QString messaggio() const {
        const auto boxes = DialogSeam::mostrati();
        if (boxes.size() != 1)
            return QStringLiteral("%1 boxes").arg(boxes.size());
        EXPECT_EQ(boxes[0].titolo, QStringLiteral("Quorvane Previsioni"));
        EXPECT_EQ(boxes[0].stile, vb::vbOKOnly);
        return boxes[0].prompt;
    }

    ServerHttpProva server;
    QByteArray vecchio;
    std::unique_ptr<frmPrincipale> frame;
};

TEST_F(AggiornaViaInternetTest, SuccessReplacesTheArchiveAndLeavesOpenWindowsAlone) {
    frame->mostra(QStringLiteral("frmInfo"));
    const QByteArray nuovo = archivioCon(3, 40);
    server.imposta("/lotto/archivion71.html", {200, nuovo});
    aggiorna();
    EXPECT_EQ(messaggio(), QStringLiteral("Aggiornamento avvenuto"));
    EXPECT_EQ(leggi("archivion71.dat"), nuovo);
    EXPECT_NE(frame->figlio(QStringLiteral("frmInfo")), nullptr) << "no window is closed";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
}

TEST_F(AggiornaViaInternetTest, FailureShowsTheErrorAndKeepsTheArchive) {
    // An address is used only when it is an http or https one; a body only when it came whole and holds 900000
    // bytes.
    const QString porta = QString::number(server.serverPort());
    using R = ServerHttpProva::Risposta;
    R menzognera{200, archivioCon(9, 2), "Content-Length: 1000000000000000\r\n"};
    menzognera.senzaLunghezza = true;
    R senzaFine;
    senzaFine.senzaFine = true;
    const struct {
        const char* caso;
        QString server;
        std::optional<R> risposta;
    } casi[] = {
        {"404", server.base(), std::nullopt},
        {"closed port", QStringLiteral("http://127.0.0.1:%1").arg(ServerHttpProva::portaChiusa()), std::nullopt},
        {"no server address built in", QString(), std::nullopt},
        {"ftp", QStringLiteral("ftp://127.0.0.1:") + porta, std::nullopt},
        {"a file", QStringLiteral("file://") + percorso(QStringLiteral("copia.dat")), std::nullopt},
        {"no scheme", QStringLiteral("127.0.0.1:") + porta, std::nullopt},
        {"half an address", QStringLiteral("http://[::1"), std::nullopt},
        {"a length it never reaches", server.base(), menzognera},
        {"chunks without end", server.base(), senzaFine},
    };
    scrivi("copia.dat", archivioCon(7, 5));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        DialogSeam::azzera();
        Scaricamento::setServerArchivio(c.server);
        server.imposta("/lotto/archivion71.html", c.risposta.value_or(R{404, "non trovato"}));
        QElapsedTimer orologio;
        orologio.start();
        aggiornaViaInternet(frame.get(), 5000);
        EXPECT_LT(orologio.elapsed(), 2500);
        EXPECT_EQ(messaggio(), Errore);
        EXPECT_EQ(leggi("archivion71.dat"), vecchio);
    }
    EXPECT_EQ(server.richieste().size(), 3) << "only the http addresses were asked";
}

TEST_F(AggiornaViaInternetTest, SlowStalledOrSilentServerEndsInTheErrorWithinTheLimit) {
    // The menu waits for the transfer and the frame takes no input meanwhile, so whatever the server does the
    // transfer has to end by the limit; the handler is called with a short one.
    const QByteArray nuovo = archivioCon(9, 2);
    using R = ServerHttpProva::Risposta;
    R ferma(200, nuovo);
    ferma.fermaDopo = 1000;
    R muto;
    muto.muto = true;
    // Small pieces 50 ms apart: the line is never idle, and the whole archive would take four seconds.
    R goccia(200, nuovo);
    goccia.pezzi = 80;
    goccia.intervalloMs = 50;
    const struct {
        const char* caso;
        R risposta;
    } casi[] = {{"stops after 1000 bytes", ferma}, {"never answers", muto}, {"trickles", goccia}};
    constexpr int Limite = 700;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        DialogSeam::azzera();
        server.imposta("/lotto/archivion71.html", c.risposta);
        QElapsedTimer orologio;
        orologio.start();
        aggiornaViaInternet(frame.get(), Limite);
        EXPECT_LT(orologio.elapsed(), Limite + 1500);
        EXPECT_EQ(messaggio(), Errore);
        EXPECT_EQ(leggi("archivion71.dat"), vecchio);
    }
}

TEST_F(AggiornaViaInternetTest, NoSettingsFileIsRead) {
    // Earlier versions took the servers' addresses from Varnello.conf in the configuration folder. The program reads
    // no settings: a file there, however it names a server, changes nothing.
    Scaricamento::setServerArchivio(std::nullopt);
    if (!Scaricamento::ServerArchivio().isEmpty())
        GTEST_SKIP() << "this build has an archive server of its own, which the test would reach";
    ImpostazioniProva impostazioni;
    ASSERT_TRUE(impostazioni.valida());
    server.imposta("/lotto/archivion71.html", {200, archivioCon(4, 30)});
    ASSERT_TRUE(impostazioni.scrivi("[Scaricamento]\nServerArchivio=" + server.base().toLatin1() + "\n"));
    aggiorna();
    EXPECT_EQ(messaggio(), Errore) << "the only address is the build's, which is empty here";
    EXPECT_EQ(leggi("archivion71.dat"), vecchio);
    EXPECT_TRUE(server.richieste().isEmpty());
}

TEST_F(AggiornaViaInternetTest, AnOpenWindowKeepsItsDrawUntilItShowsAnother) {
    // A draw window's cells are not refreshed by the download; showing a draw again (what its scroll bar does)
    // reads the new file.
    FintaFinestra w;
    ASSERT_TRUE(clsGestione().Visualizza(w, 2).ok());
    const QStringList prima = w.testi;
    const QString dataPrima = w.lbldataestrTesto;

    const QByteArray nuovo = archivioCon(5, 60);
    server.imposta("/lotto/archivion71.html", {200, nuovo});
    aggiorna();
    ASSERT_EQ(messaggio(), QStringLiteral("Aggiornamento avvenuto"));
    EXPECT_EQ(w.testi, prima);
    EXPECT_EQ(w.lbldataestrTesto, dataPrima);

    ASSERT_TRUE(clsGestione().Visualizza(w, 2).ok());
    const ArchivioEstr letto = ArchivioEstr::daByte(nuovo);
    EXPECT_NE(w.testi, prima);
    EXPECT_EQ(w.testi[0], QString::number(letto.byte(2, 1, 1)));
    EXPECT_EQ(w.testi[54], QString::number(letto.byte(2, 11, 5)));
}
