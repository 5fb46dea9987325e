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
    const struct {
        const char* caso;
        std::optional<QString> server;
    } casi[] = {
        {"404", std::nullopt},
        {"closed port", QStringLiteral("http://127.0.0.1:%1").arg(ServerHttpProva::portaChiusa())},
        {"no server address built in", QString()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        DialogSeam::azzera();
        if (c.server)
            Scaricamento::setServerArchivio(*c.server);
        aggiorna();
        EXPECT_EQ(messaggio(), Errore);
        EXPECT_EQ(leggi("archivion71.dat"), vecchio);
    }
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

TEST_F(AggiornaViaInternetTest, TheServerIsReadFromTheSettingsFileAtEachDownload) {
    ImpostazioniProva impostazioni;
    ASSERT_TRUE(impostazioni.valida());
    Scaricamento::setServerArchivio(std::nullopt);
    const QByteArray nuovo = archivioCon(4, 30);
    server.imposta("/lotto/archivion71.html", {200, nuovo});
    ASSERT_TRUE(impostazioni.scrivi("[Scaricamento]\nServerArchivio=" + server.base().toLatin1() + "\n"));
    aggiorna();
    EXPECT_EQ(messaggio(), QStringLiteral("Aggiornamento avvenuto"));
    EXPECT_EQ(leggi("archivion71.dat"), nuovo);

    // A changed setting counts from the next download on; an address the download cannot use is its failure.
    scrivi("copia.dat", archivioCon(7, 5));
    const QByteArray porta = QByteArray::number(server.serverPort());
    const QByteArray chiusa = QByteArray::number(ServerHttpProva::portaChiusa());
    for (const QByteArray& valore :
         {"http://127.0.0.1:" + chiusa, "ftp://127.0.0.1:" + porta, "file://" + percorso("copia.dat").toLatin1(),
          "127.0.0.1:" + porta, QByteArray("http://[::1"), QByteArray("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x03)")}) {
        SCOPED_TRACE(valore.toStdString());
        DialogSeam::azzera();
        ASSERT_TRUE(impostazioni.scrivi("[Scaricamento]\nServerArchivio=" + valore + "\n"));
        aggiorna();
        EXPECT_EQ(messaggio(), Errore);
        EXPECT_EQ(leggi("archivion71.dat"), nuovo);
    }
    EXPECT_EQ(server.richieste().size(), 1);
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
