// The archive download over Qt Network, waited for in a local event loop.
#include "app/archivio/Scaricamento.h"

#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/Globals.h"
#include "platform/core/SalvaAtomico.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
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

bool eRinvio(int stato) {
    return stato == 301 || stato == 302 || stato == 303 || stato == 307 || stato == 308;
}

// What one request brought: its status and body and, for a redirect, where it sends to; or why it failed.
struct Richiesta {
    int stato = 0;
    QByteArray dati;
    QUrl rinvio;
    std::optional<QString> errore;
};

// One GET of url, waited for until it ends or the clock `scadenza` runs out (which sets scaduto). More than
// `limite` bytes ends the request at once: such a body is refused anyway, and there is no point holding it.
Richiesta richiedi(QNetworkAccessManager& rete, const QUrl& url, qint64 limite, QTimer& scadenza, bool& scaduto) {
    QNetworkRequest richiesta(url);
    // Qt would follow a redirect inside the same reply, and then an earlier hop's request is freed only by a call
    // queued to the manager's network thread; the thread ends with the manager, now and then before that call has
    // run, and the memory stays taken. Each hop is a request of our own instead (scarica).
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const std::unique_ptr<QNetworkReply> risposta(rete.get(richiesta));
    Richiesta esito;
    bool troppoLungo = false;

    QObject::connect(&scadenza, &QTimer::timeout, risposta.get(), [&] {
        scaduto = true;
        risposta->abort();
    });
    const auto leggi = [&] {
        esito.dati += risposta->readAll();
        if (esito.dati.size() > limite) {
            troppoLungo = true;
            risposta->abort();
        }
    };
    QObject::connect(risposta.get(), &QNetworkReply::readyRead, risposta.get(), leggi);

    QEventLoop attesa;
    QObject::connect(risposta.get(), &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    // The user waits for the outcome: keyboard and mouse stay out, painting and the network go on.
    if (!risposta->isFinished())
        attesa.exec(QEventLoop::ExcludeUserInputEvents);
    if (!troppoLungo && !scaduto && risposta->isOpen())
        leggi();

    esito.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (troppoLungo)
        esito.errore = QStringLiteral("il server ha inviato più di %1 byte").arg(limite);
    else if (scaduto)
        esito.errore =
            QStringLiteral("il trasferimento non è finito entro %1 secondi").arg(scadenza.interval() / 1000.0);
    else if (risposta->error() != QNetworkReply::NoError)
        esito.errore = risposta->errorString();
    else
        esito.rinvio = risposta->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return esito;
}

// Fetches url whole, following its redirects, or gives up durataMassimaMs after the first request starts.
Esito<QByteArray> scarica(const QUrl& url, qint64 limite, int durataMassimaMs) {
    QNetworkAccessManager rete;
    // One clock for the whole transfer, not one that each byte restarts: what the server sends cannot move it.
    QTimer scadenza;
    scadenza.setSingleShot(true);
    scadenza.start(durataMassimaMs);
    bool scaduto = false;

    QUrl corrente = url;
    for (int rinvii = 0;; ++rinvii) {
        Richiesta r = richiedi(rete, corrente, limite, scadenza, scaduto);
        if (r.errore)
            return Fallimento{*r.errore};
        if (!eRinvio(r.stato)) {
            if (r.stato != 200)
                return Fallimento{QStringLiteral("risposta HTTP %1").arg(r.stato)};
            return std::move(r.dati);
        }
        // Followed as a browser would, to an http or https address and never from https down to http.
        const QUrl dove = corrente.resolved(r.rinvio);
        const QString schema = dove.scheme();
        if (r.rinvio.isEmpty() || !dove.isValid() || dove.host().isEmpty() ||
            (schema != QLatin1String("http") && schema != QLatin1String("https")) ||
            (corrente.scheme() == QLatin1String("https") && schema == QLatin1String("http")))
            return Fallimento{QStringLiteral("rinvio non seguito verso %1").arg(dove.toString())};
        if (rinvii == RinviiMassimi)
            return Fallimento{QStringLiteral("più di %1 rinvii").arg(RinviiMassimi)};
        corrente = dove;
    }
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
    const Esito<QByteArray> corpo = scarica(url, dimensione.massimo, durataMassimaMs);
    if (!corpo.ok())
        return Fallimento{corpo.errore()};
    const QByteArray& dati = corpo.valore();
    if (dimensione.esatta && dati.size() != dimensione.massimo)
        return Fallimento{QStringLiteral("ricevuti %1 byte invece di %2").arg(dati.size()).arg(dimensione.massimo)};
    return scriviFileIntero(destinazione, dati);
}

Esito<void> Scaricamento::archivio(const QString& server, int durataMassimaMs) {
    return file(indirizzo(server, PercorsoArchivio()), ArchivioEstr::Percorso(), {ArchivioEstr::Dimensione, true},
                durataMassimaMs);
}

Esito<void> Scaricamento::archivio2(const QString& server2, int durataMassimaMs) {
    // The second file is no archive and may be shorter, but nothing it could be needs more room than one.
    return file(indirizzo(server2, QLatin1Char('/') + NomeFile2()), Globals::FileProgramma(NomeFile2()),
                {ArchivioEstr::Dimensione, false}, durataMassimaMs);
}
