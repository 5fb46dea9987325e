// The archive download over Qt Network, waited for in a local event loop.
#include "app/archivio/Scaricamento.h"

#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/Globals.h"
#include "platform/core/SalvaAtomico.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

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

// The key of the group [Scaricamento] in the settings file, read now so that an edit counts from the next
// download on; a missing or blank key, or a file that cannot be read, gives the value built in.
QString impostazione(const QString& chiave, const char* compilato) {
    const QSettings file(Scaricamento::FileImpostazioni(), QSettings::IniFormat);
    // The file's reader splits a value at its commas; an address may hold one.
    const QString valore = file.value(QStringLiteral("Scaricamento/") + chiave).toStringList().join(u',').trimmed();
    return valore.isEmpty() ? QString::fromUtf8(compilato) : valore;
}

// Fetches url whole, or gives up durataMassimaMs after the request starts. More than `limite` bytes ends the
// transfer at once: such a body is refused anyway, and there is no point holding it in memory.
Esito<QByteArray> scarica(const QUrl& url, qint64 limite, int durataMassimaMs) {
    QNetworkAccessManager rete;
    QNetworkRequest richiesta(url);
    // Redirects are followed as a browser would, never from https down to http; a loop ends in an error.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QNetworkReply* risposta = rete.get(richiesta);
    QByteArray dati;
    bool scaduto = false;
    bool troppoLungo = false;

    // One clock for the whole transfer, not one that each byte restarts: what the server sends cannot move it.
    QTimer scadenza;
    scadenza.setSingleShot(true);
    scadenza.setInterval(durataMassimaMs);
    QObject::connect(&scadenza, &QTimer::timeout, risposta, [&] {
        scaduto = true;
        risposta->abort();
    });
    QObject::connect(risposta, &QNetworkReply::readyRead, &scadenza, [&] {
        dati += risposta->readAll();
        if (dati.size() > limite) {
            troppoLungo = true;
            risposta->abort();
        }
    });

    QEventLoop attesa;
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    scadenza.start();
    // The user waits for the outcome: keyboard and mouse stay out, painting and the network go on.
    if (!risposta->isFinished())
        attesa.exec(QEventLoop::ExcludeUserInputEvents);
    scadenza.stop();
    if (!troppoLungo && !scaduto && risposta->isOpen())
        dati += risposta->readAll();

    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::optional<QString> errore;
    if (troppoLungo)
        errore = QStringLiteral("il server ha inviato più di %1 byte").arg(limite);
    else if (scaduto)
        errore = QStringLiteral("il trasferimento non è finito entro %1 secondi").arg(durataMassimaMs / 1000.0);
    else if (risposta->error() != QNetworkReply::NoError)
        errore = risposta->errorString();
    else if (stato != 200)
        errore = QStringLiteral("risposta HTTP %1").arg(stato);
    delete risposta;
    if (errore)
        return Fallimento{*errore};
    return dati;
}
} // namespace

QString Scaricamento::FileImpostazioni() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Varnello/Varnello.conf");
}

QString Scaricamento::ServerArchivio() {
    return server1() ? *server1() : impostazione(QStringLiteral("ServerArchivio"), VARNELLO_ARCHIVE_SERVER);
}
QString Scaricamento::ServerArchivio2() {
    return server2() ? *server2() : impostazione(QStringLiteral("ServerArchivio2"), VARNELLO_ARCHIVE_SERVER2);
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
