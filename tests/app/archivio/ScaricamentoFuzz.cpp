// Fuzzing the download's answers: a server on loopback answers with damaged status lines, headers, framings and
// bodies; the archive is replaced by exactly 900000 bytes or left as it was, and the second file is written whole or
// not at all.
#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/Scaricamento.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/Fuzz.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Answers every request with the same bytes, then closes the connection.
class ServerGrezzo : public QTcpServer {
public:
    // Read by each connection when it answers, so setting it before a download decides that
    // download's reply.
    QByteArray risposta;

protected:
    // Each connection gets its own socket, parented to the server. Request bytes build up until
    // the blank line that ends the head. The whole answer is then written and the connection
    // closed, so each redirect comes in as a new connection.
    void incomingConnection(qintptr fd) override {
        auto* s = new QTcpSocket(this);
        s->setSocketDescriptor(fd);
        // Shared so the buffer survives across readyRead calls; the lambda is not mutable and
        // could not append to a captured copy.
        auto letto = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, s, [this, s, letto] {
            *letto += s->readAll();
            if (!letto->contains("\r\n\r\n"))
                return;
            letto->clear();
            s->write(risposta);
            // Closing after the write also marks the end of the body for answers that give no
            // length.
            s->disconnectFromHost();
        });
        // Each socket frees itself once the peer is gone.
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
};

// Success, redirect, error and informational codes, other protocols, two status lines in one, and
// an empty line.
const std::vector<QByteArray> Stati = {"HTTP/1.1 200 OK",
                                       "HTTP/1.0 200 OK",
                                       "HTTP/1.1 200",
                                       "HTTP/1.1 301 Moved",
                                       "HTTP/1.1 302 Found",
                                       "HTTP/1.1 307 X",
                                       "HTTP/1.1 308 X",
                                       "HTTP/1.1 404 Not Found",
                                       "HTTP/1.1 500 X",
                                       "HTTP/1.1 204 No Content",
                                       "HTTP/1.1 100 Continue",
                                       "HTTP/1.1 206 Partial",
                                       "HTTP/2 200",
                                       "HTTP/1.1 999 X",
                                       "HTTP/1.1 -1 X",
                                       "ICY 200 OK",
                                       "HTTP/1.1 200 OK\r\nHTTP/1.1 200 OK",
                                       ""};

// An answer built from parts, each picked or damaged: status line, headers, framing, body.
QByteArray risposta(Mutatore& m, const QByteArray& archivio, const QString& base) {
    QByteArray corpo;
    switch (m.sotto(5)) {
    case 0:
    case 1:
        // Cases 0 and 1 both send the archive unchanged, so well-formed bodies stay common.
        corpo = archivio;
        break;
    case 2:
        // A prefix within three bytes of the exact size plus a few 'x', so lengths land right
        // around 900000.
        corpo = archivio.left(qsizetype(m.tra(ArchivioEstr::Dimensione - 3, ArchivioEstr::Dimensione))) +
                QByteArray(qsizetype(m.sotto(4)), 'x');
        break;
    case 3:
        corpo = QByteArray(qsizetype(m.sotto(2 * ArchivioEstr::Dimensione)), char(m.sotto(256)));
        break;
    default:
        corpo = m.muta(QByteArray("<html>non trovato</html>"));
        break;
    }
    const bool compresso = m.unoSu(6);
    if (compresso)
        corpo = qCompress(corpo).mid(4); // the zlib stream that HTTP calls deflate
    // Damaged after compression, so the declared encoding may no longer match the bytes.
    if (m.unoSu(8))
        corpo = m.muta(corpo);

    QByteArray testa = m.scegli(Stati) + "\r\n";
    const bool aPezzi = m.unoSu(5);
    if (aPezzi)
        testa += "Transfer-Encoding: chunked\r\n";
    // Chunked answers sometimes also carry a Content-Length, a framing conflict.
    if (!aPezzi || m.unoSu(4)) {
        const QByteArray giusta = QByteArray::number(corpo.size());
        // Lengths that lie, are malformed, or are given twice, alike or not.
        const QByteArray storte[] = {"-1",
                                     "1000000000000000",
                                     "99999999999999999999999",
                                     "+" + giusta,
                                     " " + giusta + " ",
                                     giusta + ", " + giusta,
                                     giusta + ", 10",
                                     giusta + "\r\nContent-Length: " + giusta,
                                     giusta + "\r\nContent-Length: 10",
                                     "0x" + QByteArray::number(corpo.size(), 16),
                                     giusta + "0",
                                     ""};
        // The lengths range from off by up to two, to random, to an invalid one before a valid
        // one, to none, to crooked, to correct.
        switch (m.sotto(7)) {
        case 0:
            testa += "Content-Length: " + QByteArray::number(corpo.size() + m.tra(-2, 2)) + "\r\n";
            break;
        case 1:
            testa += "Content-Length: " + QByteArray::number(m.intero()) + "\r\n";
            break;
        case 2:
            testa += "Content-Length: abc\r\nContent-Length: 12\r\n";
            break;
        case 3:
            break;
        case 4:
            testa += "Content-Length: " + storte[m.sotto(std::size(storte))] + "\r\n";
            break;
        default:
            testa += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
            break;
        }
    }
    // Compressed bodies always declare an encoding; plain ones sometimes falsely do, and gzip may
    // label a zlib stream.
    if (compresso || m.unoSu(10))
        testa += m.unoSu(4) ? "Content-Encoding: gzip\r\n" : "Content-Encoding: deflate\r\n";
    // These include a 70000-byte header, a line without a colon, a folded continuation line and a
    // range.
    const QByteArray altre[] = {"Connection: keep-alive\r\n",
                                "Connection: close\r\n",
                                "Content-Type: text/html\r\n",
                                "Set-Cookie: a=b; Path=/\r\n",
                                "X: " + QByteArray(70000, 'a') + "\r\n",
                                "senza due punti\r\n",
                                " piegata: su due righe\r\n",
                                "Content-Range: bytes 0-9/10\r\n"};
    for (int k = int(m.sotto(3)); k > 0; --k)
        testa += altre[m.sotto(std::size(altre))];
    if (m.unoSu(3))
        testa = m.muta(testa);
    // The head still ends where it should: a body read as headers only makes Qt's parser slow, not the test
    // stronger.
    if (!testa.endsWith("\r\n"))
        testa += "\r\n";
    // Redirects go only to loopback, or to what no client may follow: nothing leaves this machine (so they are
    // added after the damage, which could turn an address into a name to look up).
    if (m.unoSu(4)) {
        // Loopback paths, an https form of the base, port 1 on loopback, ftp, file, empty and
        // control bytes.
        const QByteArray dove[] = {"/lotto/archivion71.html",
                                   "/web/archivio71.dat",
                                   (base + "/lotto/archivion71.html").toLatin1(),
                                   QByteArray(base.toLatin1()).replace("http:", "https:") + "/x",
                                   "http://127.0.0.1:1/lotto/archivion71.html",
                                   "ftp://127.0.0.1/archivion71.dat",
                                   "file:///etc/passwd",
                                   "",
                                   "/\x01\xff"};
        testa += "Location: " + dove[m.sotto(std::size(dove))] + "\r\n";
    }
    testa += "\r\n";

    if (!aPezzi)
        return testa + corpo;
    QByteArray pezzi;
    // Each chunk is its size in hex, CRLF, the data and CRLF. An empty body makes no chunk at all,
    // only the terminator.
    for (qsizetype da = 0; da < corpo.size();) {
        const qsizetype n = qMin<qsizetype>(corpo.size() - da, qsizetype(m.tra(1, 300000)));
        pezzi += QByteArray::number(n, 16) + "\r\n" + corpo.mid(da, n) + "\r\n";
        da += n;
    }
    // The last chunk has size zero and an empty trailer.
    pezzi += "0\r\n\r\n";
    return testa + (m.unoSu(4) ? m.muta(pezzi) : pezzi);
}

} // namespace

class ScaricamentoFuzz : public CartellaTemporanea {};

TEST_F(ScaricamentoFuzz, AnyAnswerReplacesTheArchiveWholeOrNotAtAll) {
    ServerGrezzo server;
    // Port 0 lets the system choose a free port, which base then names.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    ArchivioEstr nuovo;
    for (int s = 1; s <= 50; ++s)
        for (int r = 0; r < ArchivioEstr::Righe; ++r)
            for (int p = 1; p <= ArchivioEstr::Posizioni; ++p)
                nuovo.setByte(s, r, p, quint8((s * 7 + r * 11 + p) % 90 + 1));
    // attuale holds the archive that should be on disk: the old one until a download succeeds.
    const QByteArray vecchio(ArchivioEstr::Dimensione, '\x03');
    scrivi(ArchivioEstr::NomeFile(), vecchio);
    QByteArray attuale = vecchio;

    cicloFuzz(4, [&](Mutatore& m, quint64 passo) {
        server.risposta = risposta(m, nuovo.bytes(), base);
        // One step in four tries the second file instead of the archive.
        if (passo % 4 == 3) {
            // The download window's file: no more than the server sent, or nothing.
            QFile::remove(percorso(Scaricamento::NomeFile2()));
            const Esito<void> r = Scaricamento::archivio2(base + QStringLiteral("/web"), 400);
            if (r.ok()) {
                // Even the whole raw answer, head included, bounds what may be written.
                ASSERT_LE(QFileInfo(percorso(Scaricamento::NomeFile2())).size(), server.risposta.size());
            } else {
                ASSERT_FALSE(QFile::exists(percorso(Scaricamento::NomeFile2())));
            }
        } else {
            const Esito<void> r = Scaricamento::archivio(base, 400);
            const QByteArray ora = leggi(ArchivioEstr::NomeFile());
            if (r.ok()) {
                ASSERT_EQ(ora.size(), ArchivioEstr::Dimensione);
                // Later failures must leave this copy, not the first one.
                attuale = ora;
            } else {
                ASSERT_FALSE(r.errore().isEmpty());
                ASSERT_TRUE(ora == attuale) << "a failed download leaves the archive as it was";
            }
        }
        // After every step only the two expected names may exist, hidden ones included: no
        // temporary or partial file left behind.
        const QStringList resto = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& f : resto)
            ASSERT_TRUE(f == ArchivioEstr::NomeFile() || f == Scaricamento::NomeFile2()) << f.toStdString();
    });
}
