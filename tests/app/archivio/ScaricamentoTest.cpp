// The archive download against a server on loopback: what replaces the archive and what leaves it alone.
#include "app/archivio/Scaricamento.h"
#include "app/archivio/ArchivioEstr.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/DiscoSolaLettura.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/ServerHttpProva.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStorageInfo>
#include <QTimer>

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

// A file's contents told apart by their SHA-256, short enough to show when a test fails.
std::string impronta(const QByteArray& dati) {
    return QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex().toStdString();
}

// A figure of this process's memory from /proc/self/status, in bytes: "VmRSS" what it holds now, "VmHWM" the most it
// has held; -1 where the system does not say.
qint64 memoria(const QByteArray& voce) {
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith(voce + ':'))
            return riga.mid(voce.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}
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

TEST_F(ScaricamentoTest, AnEndlessBodyEndsAtTheCapHoldingLittleOfIt) {
    // Chunks of 1 MiB without end, as fast as the client takes them: the transfer stops once the body passes the
    // archive's size, long before the time limit, and the reply never piles up what the server sends.
    ServerHttpProva::Risposta senzaFine;
    senzaFine.senzaFine = true;
    server.imposta("/lotto/archivion71.html", senzaFine);
    // The peak the system counts starts again from here (where it allows that; else the check is only looser).
    QFile picco(QStringLiteral("/proc/self/clear_refs"));
    if (picco.open(QIODevice::WriteOnly))
        picco.write("5");
    picco.close();
    const qint64 prima = memoria("VmRSS");
    QElapsedTimer orologio;
    orologio.start();
    const Esito<void> r = Scaricamento::archivio(server.base(), Attesa);

    EXPECT_FALSE(r.ok());
    EXPECT_LT(orologio.elapsed(), 2500) << r.errore().toStdString();
    EXPECT_LT(server.inviatiSenzaFine(), 32 << 20) << "the client stopped reading soon after the cap";
    if (prima > 0 && memoria("VmHWM") > 0) {
        EXPECT_LT(memoria("VmHWM") - prima, 64 << 20);
    }
    EXPECT_EQ(impronta(leggi("archivion71.dat")), impronta(vecchio));
    EXPECT_EQ(contenuto(), QStringList{"archivion71.dat"});
}

TEST_F(ScaricamentoTest, ABodyIsTakenOnlyWhenItsFramingShowsItWhole) {
    // Both downloads take their body through the same transfer: the archive (exactly 900000 bytes) and the window's
    // file (any length). A body that is not known to be whole replaces neither.
    const QByteArray nuovo = archivioCon(9, 5);
    using R = ServerHttpProva::Risposta;
    const auto dichiara = [](const QByteArray& righe, const QByteArray& corpo) {
        R r{200, corpo, righe};
        r.senzaLunghezza = true;
        return r;
    };
    R aPezzi{200, nuovo};
    aPezzi.aPezzi = true;
    R pezziELunghezza{200, nuovo, "Content-Length: 900000\r\n"};
    pezziELunghezza.aPezzi = true;
    R senzaFine;
    senzaFine.senzaFine = true;
    const struct {
        const char* caso;
        R risposta;
        bool riesce;
    } casi[] = {
        {"a huge declared length, 900000 bytes and the end", dichiara("Content-Length: 1000000000000000\r\n", nuovo),
         false},
        {"a declared length of -1", dichiara("Content-Length: -1\r\n", nuovo), false},
        {"two lengths, 900000 and 10", dichiara("Content-Length: 900000\r\nContent-Length: 10\r\n", nuovo), false},
        {"900000 declared twice", dichiara("Content-Length: 900000\r\nContent-Length: 900000\r\n", nuovo), true},
        {"900000 twice on one line", dichiara("Content-Length: 900000, 900000\r\n", nuovo), true},
        {"a length with a sign", dichiara("Content-Length: +900000\r\n", nuovo), false},
        {"one byte short of its length, then the end", dichiara("Content-Length: 900000\r\n", nuovo.left(899999)),
         false},
        {"chunks of 900000 bytes in all", aPezzi, true},
        {"chunks and a length", pezziELunghezza, false},
        {"a compressed body", dichiara("Content-Encoding: gzip\r\nContent-Length: 900000\r\n", nuovo), false},
        {"chunks without end", senzaFine, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        server.imposta("/lotto/archivion71.html", c.risposta);
        server.imposta("/web/archivio71.dat", c.risposta);
        scrivi("archivion71.dat", vecchio);
        QElapsedTimer orologio;
        orologio.start();
        const Esito<void> r = Scaricamento::archivio(server.base(), Attesa);
        EXPECT_EQ(r.ok(), c.riesce) << r.errore().toStdString();
        EXPECT_LT(orologio.elapsed(), 2500);
        EXPECT_EQ(impronta(leggi("archivion71.dat")), impronta(c.riesce ? nuovo : vecchio));

        // The window's file has no cap: a body without end would go to the disk until the time limit
        // (TheWindowsFileNeverTakesMoreThanHalfTheFreeRoom sees it on a small disk).
        if (c.risposta.senzaFine)
            continue;
        const Esito<void> r2 = Scaricamento::archivio2(server.base() + QStringLiteral("/web"), Attesa);
        EXPECT_EQ(r2.ok(), c.riesce) << r2.errore().toStdString();
        EXPECT_EQ(QFile::exists(percorso("archivio71.dat")), c.riesce);
        if (c.riesce) {
            EXPECT_EQ(impronta(leggi("archivio71.dat")), impronta(nuovo));
        }
        QFile::remove(percorso("archivio71.dat"));
        EXPECT_EQ(contenuto(), QStringList{"archivion71.dat"}) << "no partial file is left behind";
    }
}

TEST_F(ScaricamentoTest, TheWindowsFileNeverTakesMoreThanHalfTheFreeRoom) {
    // The second file has no size of its own and goes to the disk as it comes; a body without end stops once it
    // would take half the room the disk had free, so the disk never fills. Seen on a small memory disk of the
    // test's own, in a child process, with a clock that notes the least room left while the transfer runs.
    const int esito = DiscoSolaLettura::dettaglio::suDiscoInMemoria(
        m_dir.path(), "size=8m,mode=0755", [] { return true; }, [](const QByteArray&) { return 0; },
        [this] {
            ServerHttpProva figlio;
            if (!figlio.avvia())
                return 10;
            ServerHttpProva::Risposta senzaFine;
            senzaFine.senzaFine = true;
            figlio.imposta("/web/archivio71.dat", senzaFine);
            const QStorageInfo disco(m_dir.path());
            const qint64 libero = disco.bytesAvailable();
            qint64 minimo = libero;
            QTimer misura;
            QObject::connect(&misura, &QTimer::timeout, [&] {
                QStorageInfo ora(m_dir.path());
                minimo = qMin(minimo, ora.bytesAvailable());
            });
            misura.start(0);
            const Esito<void> r = Scaricamento::archivio2(figlio.base() + QStringLiteral("/web"), Attesa);
            misura.stop();
            if (r.ok())
                return 11;
            if (QFile::exists(percorso(Scaricamento::NomeFile2())))
                return 12;
            // Half of it, less a piece in flight and the disk's own blocks.
            return minimo >= libero / 2 - (256 << 10) ? 0 : 13;
        });
    if (esito == DiscoSolaLettura::NonDisponibile)
        GTEST_SKIP() << "the system allows no memory disk of the test's own";
    EXPECT_EQ(esito, 0);
}
