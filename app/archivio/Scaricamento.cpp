// The archive download over Qt Network, waited for in a local event loop.
#include "app/archivio/Scaricamento.h"

#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/Globals.h"
#include "platform/core/SalvaAtomico.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStorageInfo>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>

// The addresses given to the build (ARCHIVE_SERVER_URL, ARCHIVE_SERVER2_URL); a build without them has none.
#ifndef VARNELLO_ARCHIVE_SERVER
#define VARNELLO_ARCHIVE_SERVER ""
#endif
#ifndef VARNELLO_ARCHIVE_SERVER2
#define VARNELLO_ARCHIVE_SERVER2 ""
#endif

namespace {
std::optional<QString>& server1() {
    static std::optional<QString> s;
    return s;
}
std::optional<QString>& server2() {
    static std::optional<QString> s;
    return s;
}

// Redirects followed at the most: a loop of them ends in an error rather than at the time limit.
constexpr int RinviiMassimi = 10;

// The most of a body that the reply holds unread. The network thread stops reading from the server while this much
// waits, so a server that sends without end fills the system's socket buffers and nothing more; without a bound the
// reply takes in whatever comes, faster than it is read.
constexpr qint64 MemoriaRisposta = 64 * 1024;

bool eRinvio(int stato) {
    return stato == 301 || stato == 302 || stato == 303 || stato == 307 || stato == 308;
}

// The values of a header, whether the server sent it as several lines or as one line of values separated by commas
// (the network library joins repeated lines into one).
QList<QByteArray> valori(const QNetworkReply& risposta, const QByteArray& nome) {
    QList<QByteArray> tutti;
    for (const auto& [chiave, valore] : risposta.rawHeaderPairs())
        if (chiave.compare(nome, Qt::CaseInsensitive) == 0)
            for (const QByteArray& parte : valore.split(','))
                tutti << parte.trimmed();
    return tutti;
}

// The body's length as the headers declare it, nullopt where they leave the end to the last chunk or to the closed
// connection; a failure where the framing cannot be trusted to tell a whole body from a cut one. A length may be
// repeated with the same value (it is one length); two values, a length beside chunks, or anything but digits are
// refused. The body must come as it is stored: the request asks for no content coding, and one that comes all the
// same hides the length it would be checked against.
Esito<std::optional<qint64>> lunghezzaDichiarata(const QNetworkReply& risposta) {
    for (const QByteArray& codifica : valori(risposta, "Content-Encoding"))
        if (codifica.compare("identity", Qt::CaseInsensitive) != 0)
            return Fallimento{
                QStringLiteral("il server ha inviato il file codificato (%1)").arg(QString::fromLatin1(codifica))};
    const QList<QByteArray> lunghezze = valori(risposta, "Content-Length");
    const QList<QByteArray> trasferimento = valori(risposta, "Transfer-Encoding");
    if (!trasferimento.isEmpty()) {
        if (trasferimento.size() != 1 || trasferimento[0].compare("chunked", Qt::CaseInsensitive) != 0)
            return Fallimento{QStringLiteral("codifica del trasferimento non ammessa: %1")
                                  .arg(QString::fromLatin1(trasferimento.join(", ")))};
        if (!lunghezze.isEmpty())
            return Fallimento{QStringLiteral("il server ha dichiarato una lunghezza e insieme l'invio a pezzi")};
        return std::optional<qint64>();
    }
    std::optional<qint64> dichiarata;
    for (const QByteArray& testo : lunghezze) {
        bool ok =
            !testo.isEmpty() && std::all_of(testo.begin(), testo.end(), [](char c) { return c >= '0' && c <= '9'; });
        const qint64 n = ok ? testo.toLongLong(&ok) : 0;
        if (!ok)
            return Fallimento{QStringLiteral("lunghezza dichiarata non valida: %1").arg(QString::fromLatin1(testo))};
        if (dichiarata && *dichiarata != n)
            return Fallimento{QStringLiteral("il server ha dichiarato due lunghezze, %1 e %2").arg(*dichiarata).arg(n)};
        dichiarata = n;
    }
    return dichiarata;
}

// What one request brought: for a redirect, where it sends to; else the bytes of body handed on; or why it failed.
struct Richiesta {
    std::optional<QUrl> rinvio;
    qint64 ricevuti = 0;
    std::optional<QString> errore;
};

// One GET of url, waited for until it ends or the clock `scadenza` runs out. The body of a 200 answer goes to `scrivi`
// piece by piece as it arrives; any other answer ends the request once its headers are in. More than
// dimensione.massimo bytes, or a declared length the download would refuse, ends it at once.
Richiesta richiedi(QNetworkAccessManager& rete, const QUrl& url, Scaricamento::Dimensione dimensione,
                   const ScriviPezzo& scrivi, QTimer& scadenza) {
    QNetworkRequest richiesta(url);
    // Qt would follow a redirect inside the same reply, and then an earlier hop's request is freed only by a call
    // queued to the manager's network thread; the thread ends with the manager, now and then before that call has
    // run, and the memory stays taken. Each hop is a request of our own instead (scarica).
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The file as it is stored: a compressed answer would be unpacked by Qt, which then drops the length that tells
    // a whole body from a cut one.
    richiesta.setRawHeader("Accept-Encoding", "identity");
    // HTTP/2, which Qt would speak to an https server that offers it, takes in what the server sends whatever the
    // bound on the reply's buffer below; the file needs nothing that HTTP/1.1 lacks.
    richiesta.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    const std::unique_ptr<QNetworkReply> risposta(rete.get(richiesta));
    risposta->setReadBufferSize(MemoriaRisposta);
    Richiesta esito;
    std::optional<qint64> dichiarata;
    bool intestata = false; // the headers have been looked at
    bool finita = false;    // ended on purpose: a failure is in esito, or a redirect needs no body

    const auto ferma = [&](std::optional<QString> motivo) {
        if (finita)
            return;
        finita = true;
        esito.errore = std::move(motivo);
        risposta->abort();
    };
    QObject::connect(&scadenza, &QTimer::timeout, risposta.get(), [&] {
        ferma(QStringLiteral("il trasferimento non è finito entro %1 secondi").arg(scadenza.interval() / 1000.0));
    });
    const auto intestazioni = [&] {
        if (intestata)
            return;
        intestata = true;
        const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (eRinvio(stato)) {
            esito.rinvio = risposta->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            return ferma(std::nullopt);
        }
        if (stato != 200)
            return ferma(QStringLiteral("risposta HTTP %1").arg(stato));
        Esito<std::optional<qint64>> lunghezza = lunghezzaDichiarata(*risposta);
        if (!lunghezza.ok())
            return ferma(lunghezza.errore());
        dichiarata = lunghezza.valore();
        if (dichiarata &&
            (*dichiarata > dimensione.massimo || (dimensione.esatta && *dichiarata != dimensione.massimo)))
            ferma(QStringLiteral("il server ha dichiarato %1 byte").arg(*dichiarata));
    };
    const auto leggi = [&] {
        intestazioni();
        while (!finita && risposta->bytesAvailable() > 0) {
            const QByteArray pezzo = risposta->read(MemoriaRisposta);
            esito.ricevuti += pezzo.size();
            if (esito.ricevuti > dimensione.massimo)
                return ferma(QStringLiteral("il server ha inviato più di %1 byte").arg(dimensione.massimo));
            if (Esito<void> scritto = scrivi(pezzo); !scritto.ok())
                return ferma(scritto.errore());
        }
    };
    QObject::connect(risposta.get(), &QNetworkReply::metaDataChanged, risposta.get(), intestazioni);
    QObject::connect(risposta.get(), &QNetworkReply::readyRead, risposta.get(), leggi);

    QEventLoop attesa;
    QObject::connect(risposta.get(), &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    // The user waits for the outcome: keyboard and mouse stay out, painting and the network go on.
    if (!risposta->isFinished())
        attesa.exec(QEventLoop::ExcludeUserInputEvents);
    if (finita)
        return esito;
    if (risposta->error() != QNetworkReply::NoError) {
        esito.errore = risposta->errorString();
        return esito;
    }
    leggi();
    // The network library does not always tell a connection closed before the declared end from a whole body.
    if (!esito.errore && dichiarata && esito.ricevuti != *dichiarata)
        esito.errore = QStringLiteral("ricevuti %1 byte dei %2 dichiarati").arg(esito.ricevuti).arg(*dichiarata);
    return esito;
}

// Fetches url whole into `scrivi`, following its redirects, or gives up durataMassimaMs after the first request
// starts. Gives the size of the body.
Esito<qint64> scarica(const QUrl& url, Scaricamento::Dimensione dimensione, int durataMassimaMs,
                      const ScriviPezzo& scrivi) {
    QNetworkAccessManager rete;
    // One clock for the whole transfer, not one that each byte restarts: what the server sends cannot move it.
    QTimer scadenza;
    scadenza.setSingleShot(true);
    scadenza.start(durataMassimaMs);

    QUrl corrente = url;
    for (int rinvii = 0;; ++rinvii) {
        const Richiesta r = richiedi(rete, corrente, dimensione, scrivi, scadenza);
        if (r.errore)
            return Fallimento{*r.errore};
        if (!r.rinvio)
            return r.ricevuti;
        // Followed as a browser would, to an http or https address and never from https down to http.
        const QUrl dove = corrente.resolved(*r.rinvio);
        const QString schema = dove.scheme();
        if (r.rinvio->isEmpty() || !dove.isValid() || dove.host().isEmpty() ||
            (schema != QLatin1String("http") && schema != QLatin1String("https")) ||
            (corrente.scheme() == QLatin1String("https") && schema == QLatin1String("http")))
            return Fallimento{QStringLiteral("rinvio non seguito verso %1").arg(dove.toString())};
        if (rinvii == RinviiMassimi)
            return Fallimento{QStringLiteral("più di %1 rinvii").arg(RinviiMassimi)};
        corrente = dove;
    }
}

// Half the room free on the disk that would hold `file` (the disk of what a link there leads to); no bound where
// the system does not say.
qint64 metaDelPostoLibero(const QString& file) {
    const QFileInfo info(file);
    const QString cartella =
        QFileInfo(info.exists() ? info.canonicalFilePath() : info.absoluteFilePath()).absolutePath();
    const qint64 libero = QStorageInfo(cartella).bytesAvailable();
    return libero < 0 ? std::numeric_limits<qint64>::max() : libero / 2;
}
} // namespace

QString Scaricamento::ServerArchivio() {
    return server1() ? *server1() : QString::fromUtf8(VARNELLO_ARCHIVE_SERVER);
}
QString Scaricamento::ServerArchivio2() {
    return server2() ? *server2() : QString::fromUtf8(VARNELLO_ARCHIVE_SERVER2);
}
void Scaricamento::setServerArchivio(const std::optional<QString>& indirizzo) {
    server1() = indirizzo;
}
void Scaricamento::setServerArchivio2(const std::optional<QString>& indirizzo) {
    server2() = indirizzo;
}

QUrl Scaricamento::indirizzo(const QString& base, const QString& percorso) {
    QString b = base.trimmed();
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    if (b.isEmpty())
        return QUrl();
    const QUrl url(b + percorso, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return QUrl();
    return url;
}

Esito<void> Scaricamento::file(const QUrl& url, const QString& destinazione, Dimensione dimensione,
                               int durataMassimaMs) {
    if (!url.isValid())
        return Fallimento{QStringLiteral("indirizzo del server non impostato o non valido")};
    return scriviFileAPezzi(destinazione, [&](const ScriviPezzo& scrivi) -> Esito<void> {
        const Esito<qint64> ricevuti = scarica(url, dimensione, durataMassimaMs, scrivi);
        if (!ricevuti.ok())
            return Fallimento{ricevuti.errore()};
        if (dimensione.esatta && ricevuti.valore() != dimensione.massimo)
            return Fallimento{
                QStringLiteral("ricevuti %1 byte invece di %2").arg(ricevuti.valore()).arg(dimensione.massimo)};
        return {};
    });
}

Esito<void> Scaricamento::archivio(const QString& server, int durataMassimaMs) {
    return file(indirizzo(server, PercorsoArchivio()), ArchivioEstr::Percorso(), {ArchivioEstr::Dimensione, true},
                durataMassimaMs);
}

Esito<void> Scaricamento::archivio2(const QString& server2, int durataMassimaMs) {
    // The second file is no archive and has no size of its own: it streams to the disk, and what bounds it is the
    // room there, half of which stays for everything else on the machine.
    const QString destinazione = Globals::FileProgramma(NomeFile2());
    return file(indirizzo(server2, QLatin1Char('/') + NomeFile2()), destinazione,
                {metaDelPostoLibero(destinazione), false}, durataMassimaMs);
}
