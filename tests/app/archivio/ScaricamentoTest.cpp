// The archive download against a server on loopback: what replaces the archive and what leaves it alone.
#include "app/archivio/Scaricamento.h"
#include "app/archivio/ArchivioEstr.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/ServerHttpProva.h"

#include <QDir>
#include <QElapsedTimer>

namespace {
// An archive image with `estrazioni` draws, their numbers spread from `seme`.
QByteArray archivioCon(int estrazioni, int seme) {
    ArchivioEstr a;
    for (int s = 1; s <= estrazioni; ++s) {
        a.setByte(s, 0, 1, quint8(s % 28 + 1));
        a.setByte(s, 0, 2, quint8(s % 12 + 1));
        a.setByte(s, 0, 3, 10);
        a.setByte(s, 0, 4, 20);
        for (int r = 1; r <= 11; ++r)
            for (int p = 1; p <= 5; ++p)
                a.setByte(s, r, p, quint8((seme + s * 7 + r * 5 + p) % 90 + 1));
    }
    return a.bytes();
}

// Every request of these tests gives up after this long without a byte, so none can hang the run.
constexpr int Attesa = 5000;
} // namespace

class ScaricamentoTest : public CartellaTemporanea {
protected:
    void SetUp() override {
        CartellaTemporanea::SetUp();
        ASSERT_TRUE(server.avvia());
        vecchio = archivioCon(6, 1);
        scrivi("archivion71.dat", vecchio);
    }
    QStringList contenuto() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    ServerHttpProva server;
    QByteArray vecchio;
};

TEST_F(ScaricamentoTest, TheServerCopyReplacesTheArchiveEvenWithFewerDraws) {
    for (const int estrazioni : {9, 2}) {
        const QByteArray nuovo = archivioCon(estrazioni, estrazioni);
        server.imposta("/lotto/archivion71.html", {200, nuovo});
        const Esito<void> r = Scaricamento::archivio(server.base(), Attesa);
        ASSERT_TRUE(r.ok()) << r.errore().toStdString();
        EXPECT_EQ(leggi("archivion71.dat"), nuovo);
        EXPECT_EQ(ArchivioEstr::carica().valore().conta(), estrazioni);
    }
    EXPECT_EQ(server.richieste(), QList<QByteArray>({"/lotto/archivion71.html", "/lotto/archivion71.html"}));
    EXPECT_EQ(contenuto(), QStringList{"archivion71.dat"}) << "nothing left beside the archive";
}

TEST_F(ScaricamentoTest, EveryOtherOutcomeLeavesTheArchiveByteForByte) {
    const QByteArray giusto = archivioCon(9, 3);
    using R = ServerHttpProva::Risposta;
    R rinvioCircolare{302, "", "Location: /lotto/archivion71.html\r\n"};
    R silenzioDopoMeta{200, giusto};
    silenzioDopoMeta.fermaDopo = 450000;
    R muto;
    muto.muto = true;
    R cortoSenzaLunghezza{200, giusto.left(899999)};
    cortoSenzaLunghezza.senzaLunghezza = true;
    R lungoSenzaLunghezza{200, giusto + "x"};
    lungoSenzaLunghezza.senzaLunghezza = true;

    const struct {
        const char* caso;
        std::optional<R> risposta; // nullopt: nothing listens on the port
        int attesaMs = Attesa;
    } casi[] = {
        {"404", R{404, giusto}},
        {"500 with an archive-sized body", R{500, giusto}},
        {"203 with an archive-sized body", R{203, giusto}},
        {"204 without body", R{204, ""}},
        {"899999 bytes", R{200, giusto.left(899999)}},
        {"900001 bytes", R{200, giusto + "x"}},
        {"899999 bytes ended by closing", cortoSenzaLunghezza},
        {"900001 bytes ended by closing", lungoSenzaLunghezza},
        {"empty body", R{200, ""}},
        {"redirect loop", rinvioCircolare},
        {"stalls halfway through the body", silenzioDopoMeta, 300},
        {"never answers", muto, 300},
        {"closed port", std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        QString base = server.base();
        if (c.risposta)
            server.imposta("/lotto/archivion71.html", *c.risposta);
        else
            base = QStringLiteral("http://127.0.0.1:%1").arg(ServerHttpProva::portaChiusa());
        QElapsedTimer orologio;
        orologio.start();
        const Esito<void> r = Scaricamento::archivio(base, c.attesaMs);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.errore().isEmpty());
        EXPECT_LT(orologio.elapsed(), 4000) << "a stalled transfer ends after its idle time";
        EXPECT_EQ(leggi("archivion71.dat"), vecchio);
        EXPECT_EQ(contenuto(), QStringList{"archivion71.dat"}) << "no partial file is left behind";
    }
}

TEST_F(ScaricamentoTest, NoUsableAddressMakesNoRequest) {
    for (const char* base : {"", "   ", "127.0.0.1:8080", "ftp://127.0.0.1", "file:///tmp", "http://"}) {
        SCOPED_TRACE(base);
        EXPECT_FALSE(Scaricamento::archivio(QString::fromLatin1(base), Attesa).ok());
    }
    EXPECT_TRUE(server.richieste().isEmpty());
    EXPECT_EQ(leggi("archivion71.dat"), vecchio);
}

TEST_F(ScaricamentoTest, RedirectsAreFollowedToHttpAddressesAndNeverDownFromHttps) {
    const QByteArray nuovo = archivioCon(7, 4);
    server.imposta("/altrove/archivio.bin", {200, nuovo});
    ServerHttpProva sicuro;
    ASSERT_TRUE(sicuro.avvia(true));
    ServerHttpProva::fidati();
    sicuro.imposta("/lotto/archivion71.html",
                   {302, "", "Location: " + server.base().toLatin1() + "/altrove/archivio.bin\r\n"});
    sicuro.imposta("/sicuro/archivio.bin", {200, nuovo});
    const QByteArray versoSicuro = sicuro.base().toLatin1() + "/sicuro/archivio.bin";
    const struct {
        const char* caso;
        int stato;
        QByteArray dove;
        bool riesce;
    } casi[] = {
        {"301, relative", 301, "/altrove/archivio.bin", true},
        {"302, relative to the folder", 302, "../altrove/archivio.bin", true},
        {"303", 303, "/altrove/archivio.bin", true},
        {"307", 307, "/altrove/archivio.bin", true},
        {"308, whole address", 308, server.base().toLatin1() + "/altrove/archivio.bin", true},
        {"up to https", 302, versoSicuro, true},
        {"to a file", 302, "file://" + percorso("archivion71.dat").toLatin1(), false},
        {"to ftp", 302, "ftp://127.0.0.1/archivion71.dat", false},
        {"nowhere", 302, "", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        scrivi("archivion71.dat", vecchio);
        server.imposta("/lotto/archivion71.html", {c.stato, "", "Location: " + c.dove + "\r\n"});
        const Esito<void> r = Scaricamento::archivio(server.base(), Attesa);
        EXPECT_EQ(r.ok(), c.riesce) << (r.ok() ? std::string() : r.errore().toStdString());
        EXPECT_EQ(leggi("archivion71.dat"), c.riesce ? nuovo : vecchio);
    }
    // From https down to plain http is refused before the http server is asked.
    const qsizetype richiestePrima = server.richieste().size();
    scrivi("archivion71.dat", vecchio);
    EXPECT_FALSE(Scaricamento::archivio(sicuro.base(), Attesa).ok());
    EXPECT_EQ(server.richieste().size(), richiestePrima);
    EXPECT_EQ(leggi("archivion71.dat"), vecchio);
}

TEST_F(ScaricamentoTest, AddressIsTheBaseFollowedByThePath) {
    EXPECT_EQ(Scaricamento::indirizzo("http://127.0.0.1:8080", "/lotto/archivion71.html").toString(),
              "http://127.0.0.1:8080/lotto/archivion71.html");
    EXPECT_EQ(Scaricamento::indirizzo("https://127.0.0.1/", "/lotto/archivion71.html").toString(),
              "https://127.0.0.1/lotto/archivion71.html");
    EXPECT_EQ(Scaricamento::indirizzo("HTTP://127.0.0.1:81/web", "/archivio71.dat").toString(),
              "http://127.0.0.1:81/web/archivio71.dat");
}

TEST_F(ScaricamentoTest, SlowTransferIsTakenWithinTheTimeLimitAndCutAtIt) {
    // The limit holds for the whole transfer: pieces that come often enough never to leave the line idle still
    // cannot carry it past the limit.
    const QByteArray nuovo = archivioCon(4, 9);
    ServerHttpProva::Risposta lento{200, nuovo};
    lento.pezzi = 8;
    lento.intervalloMs = 150;
    ServerHttpProva::Risposta goccia{200, nuovo};
    goccia.pezzi = 80;
    goccia.intervalloMs = 50;
    const struct {
        const char* caso;
        ServerHttpProva::Risposta risposta;
        int limiteMs;
        bool riesce;
    } casi[] = {
        {"eight pieces over a second, within the limit", lento, 4000, true},
        {"a trickle over four seconds, past the limit", goccia, 700, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        scrivi("archivion71.dat", vecchio);
        server.imposta("/lotto/archivion71.html", c.risposta);
        QElapsedTimer orologio;
        orologio.start();
        const Esito<void> r = Scaricamento::archivio(server.base(), c.limiteMs);
        EXPECT_EQ(r.ok(), c.riesce) << (r.ok() ? std::string() : r.errore().toStdString());
        EXPECT_LT(orologio.elapsed(), c.limiteMs + 1500);
        EXPECT_EQ(leggi("archivion71.dat"), c.riesce ? nuovo : vecchio);
        EXPECT_EQ(contenuto(), QStringList{"archivion71.dat"});
    }
}

TEST_F(ScaricamentoTest, HttpsWorksAsWellAsHttp) {
    ServerHttpProva sicuro;
    ASSERT_TRUE(sicuro.avvia(true));
    ServerHttpProva::fidati();
    const QByteArray nuovo = archivioCon(5, 7);
    sicuro.imposta("/lotto/archivion71.html", {200, nuovo});
    const Esito<void> r = Scaricamento::archivio(sicuro.base(), Attesa);
    ASSERT_TRUE(r.ok()) << r.errore().toStdString();
    EXPECT_EQ(leggi("archivion71.dat"), nuovo);
}

TEST_F(ScaricamentoTest, AWriteThatFailsLeavesTheOldArchive) {
    // Tests run as root, for whom a read-only folder is still writable: a file-size limit below 900000 bytes
    // makes the write of the new copy fail instead.
    server.imposta("/lotto/archivion71.html", {200, archivioCon(9, 2)});
    Esito<void> r;
    {
        LimiteFile limite(100000);
        ASSERT_TRUE(limite.attivo());
        r = Scaricamento::archivio(server.base(), Attesa);
    }

    EXPECT_FALSE(r.ok());
    EXPECT_EQ(leggi("archivion71.dat"), vecchio);
    EXPECT_EQ(contenuto(), QStringList{"archivion71.dat"});
}

TEST_F(ScaricamentoTest, AProgramFolderThatCannotHoldFilesGetsNothing) {
    // Root can write into any folder, so the program folder is a plain file here: nothing can be created in it.
    scrivi("occupato", "not a folder");
    Globals::setCartellaProgramma(percorso("occupato"));
    server.imposta("/lotto/archivion71.html", {200, archivioCon(9, 2)});
    EXPECT_FALSE(Scaricamento::archivio(server.base(), Attesa).ok());
    EXPECT_EQ(leggi("occupato"), "not a folder");
    EXPECT_EQ(leggi("archivion71.dat"), vecchio);
}
