// A tiny HTTP (or HTTPS) server on 127.0.0.1 for the download tests: canned answers per path, served by the
// test's own event loop while the download waits for its reply.
#pragma once

#include <QFile>
#include <QHash>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

class ServerHttpProva : public QTcpServer {
public:
    struct Risposta {
        Risposta(int s = 200, QByteArray c = {}, QByteArray h = {})
            : stato(s), corpo(std::move(c)), intestazioni(std::move(h)) {}
        int stato;
        QByteArray corpo;
        QByteArray intestazioni;     // further header lines, each ending in \r\n
        bool senzaLunghezza = false; // no Content-Length: the body ends when the connection closes
        qint64 fermaDopo = -1;       // send only this many body bytes, then stay silent with the connection open
        bool muto = false;           // accept the request and never answer at all
        int pezzi = 1;               // send the body in this many pieces...
        int intervalloMs = 0;        // ...this far apart
        bool aPezzi = false;         // chunked (no Content-Length): the body in chunks, then the last, empty one
        bool senzaFine = false;      // chunked: chunks of 1 MiB without end, as fast as the client takes them
    };

    // Listens on a free loopback port; with tls, speaks https with the test certificate of tests/data/https.
    bool avvia(bool tls = false) {
        m_tls = tls;
        if (tls) {
            QFile c(QStringLiteral(VARNELLO_TEST_DATA "/https/certificato.pem"));
            QFile k(QStringLiteral(VARNELLO_TEST_DATA "/https/chiave.pem"));
            if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
                return false;
            m_certificato = QSslCertificate(c.readAll(), QSsl::Pem);
            m_chiave = QSslKey(k.readAll(), QSsl::Rsa, QSsl::Pem);
            if (m_certificato.isNull() || m_chiave.isNull())
                return false;
        }
        return listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? "https" : "http").arg(serverPort()); }
    // Makes the client trust the test certificate (the default configuration every request starts from).
    static void fidati() {
        QFile c(QStringLiteral(VARNELLO_TEST_DATA "/https/certificato.pem"));
        if (!c.open(QIODevice::ReadOnly))
            return;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificate(QSslCertificate(c.readAll(), QSsl::Pem));
        QSslConfiguration::setDefaultConfiguration(conf);
    }

    void imposta(const QByteArray& percorso, const Risposta& r) { m_risposte[percorso] = r; }
    const QList<QByteArray>& richieste() const { return m_richieste; }
    // Bytes of endless bodies that the system has taken from this server to send (senzaFine).
    qint64 inviatiSenzaFine() const { return m_inviatiSenzaFine; }

    // A port on which nothing listens: taken and given back at once.
    static quint16 portaChiusa() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        const quint16 p = s.serverPort();
        s.close();
        return p;
    }

protected:
    void incomingConnection(qintptr fd) override {
        QTcpSocket* s = nullptr;
        if (m_tls) {
            auto* ssl = new QSslSocket(this);
            ssl->setSocketDescriptor(fd);
            ssl->setLocalCertificate(m_certificato);
            ssl->setPrivateKey(m_chiave);
            ssl->startServerEncryption();
            s = ssl;
        } else {
            s = new QTcpSocket(this);
            s->setSocketDescriptor(fd);
        }
        auto* letto = new QByteArray;
        connect(s, &QObject::destroyed, [letto] { delete letto; });
        connect(s, &QTcpSocket::readyRead, this, [this, s, letto] {
            *letto += s->readAll();
            const qsizetype fine = letto->indexOf("\r\n\r\n");
            if (fine < 0)
                return;
            const QList<QByteArray> prima = letto->left(letto->indexOf("\r\n")).split(' ');
            letto->clear();
            rispondi(s, prima.value(1));
        });
    }

private:
    void rispondi(QTcpSocket* s, const QByteArray& percorso) {
        m_richieste << percorso;
        Risposta r;
        if (m_risposte.contains(percorso)) {
            r = m_risposte.value(percorso);
        } else {
            r.stato = 404;
            r.corpo = "non trovato";
        }
        if (r.muto)
            return;
        QByteArray testa = "HTTP/1.1 " + QByteArray::number(r.stato) + " X\r\nConnection: close\r\n" + r.intestazioni;
        const bool chunked = r.aPezzi || r.senzaFine;
        if (chunked)
            testa += "Transfer-Encoding: chunked\r\n";
        else if (!r.senzaLunghezza)
            testa += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
        s->write(testa + "\r\n");
        if (r.senzaFine)
            return senzaFine(s);
        QByteArray corpo = r.fermaDopo >= 0 ? r.corpo.left(r.fermaDopo) : r.corpo;
        if (r.aPezzi)
            corpo = aPezzi(corpo);
        const bool chiudi = r.fermaDopo < 0;
        if (r.pezzi <= 1) {
            s->write(corpo);
            if (chiudi)
                s->disconnectFromHost();
            return;
        }
        // A steady trickle: each piece restarts the client's idle clock.
        const qsizetype passo = (corpo.size() + r.pezzi - 1) / r.pezzi;
        auto* t = new QTimer(s);
        auto inviati = std::make_shared<qsizetype>(0);
        connect(t, &QTimer::timeout, s, [s, t, corpo, passo, inviati, chiudi] {
            s->write(corpo.mid(*inviati, passo));
            *inviati += passo;
            if (*inviati >= corpo.size()) {
                t->stop();
                if (chiudi)
                    s->disconnectFromHost();
            }
        });
        t->start(r.intervalloMs);
    }

    // The body in chunks of up to 300000 bytes, then the last chunk.
    static QByteArray aPezzi(const QByteArray& corpo) {
        QByteArray pezzi;
        for (qsizetype da = 0; da < corpo.size(); da += 300000) {
            const QByteArray pezzo = corpo.mid(da, 300000);
            pezzi += QByteArray::number(pezzo.size(), 16) + "\r\n" + pezzo + "\r\n";
        }
        return pezzi + "0\r\n\r\n";
    }
    // Keeps a chunk or two waiting to be sent, topped up each time the system takes some, until the client goes.
    void senzaFine(QTcpSocket* s) {
        const QByteArray pezzo = QByteArray::number(1 << 20, 16) + "\r\n" + QByteArray(1 << 20, 'z') + "\r\n";
        const auto rabbocca = [s, pezzo] {
            while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 2 * pezzo.size())
                s->write(pezzo);
        };
        connect(s, &QTcpSocket::bytesWritten, s, [this, rabbocca](qint64 n) {
            m_inviatiSenzaFine += n;
            rabbocca();
        });
        rabbocca();
    }

    bool m_tls = false;
    qint64 m_inviatiSenzaFine = 0;
    QSslCertificate m_certificato;
    QSslKey m_chiave;
    QHash<QByteArray, Risposta> m_risposte;
    QList<QByteArray> m_richieste;
};
