// Method files: the folder listing, whole-file reads and writes, and the decoding of one slot.
#include "FileMetodi.h"

#include "ErroriFile.h"
#include "Globals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr int Fine = 0;    // ends a list
constexpr int Chiude = 99; // closes a group of ambi secchi or sorti superiori

enum class Lettura { Letto, Mancante, Errore };

// Reads up to n bytes from the start of a file. A check reads every method file afresh, so on Unix this goes
// straight to the system: QFile's own checks cost several calls per file.
Lettura leggiInizio(const QString& path, char* dati, qint64 n, QString& motivo) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int errore = errno;
        motivo = qt_error_string(errore);
        return errore == ENOENT ? Lettura::Mancante : Lettura::Errore;
    }
    Lettura esito = Lettura::Letto;
    for (qint64 letti = 0; letti < n;) {
        const ssize_t r = ::read(fd, dati + letti, std::size_t(n - letti));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            motivo = qt_error_string(errno);
            esito = Lettura::Errore;
        }
        if (r <= 0)
            break;
        letti += r;
    }
    ::close(fd);
    return esito;
#else
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        motivo = f.errorString();
        return f.exists() ? Lettura::Errore : Lettura::Mancante;
    }
    for (qint64 letti = 0; letti < n;) {
        const qint64 r = f.read(dati + letti, n - letti);
        if (r < 0) {
            motivo = f.errorString();
            return Lettura::Errore;
        }
        if (r == 0)
            break;
        letti += r;
    }
    return Lettura::Letto;
#endif
}

// v as at least two digits: 5 gives 05, 0 gives 00, 255 stays 255.
QString dueCifre(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

quint64 versioneMetodi = 0;

} // namespace

QString SenzaSpazi(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == QLatin1Char(' '))
        ++a;
    while (b > a && s[b - 1] == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

QString CartellaMetodi() {
    return Globals::FileProgramma(QStringLiteral("Metodi"));
}

RisultatoScrittura CreaMetodiIniziali() {
    QString motivo;
    if (!creaCartella(Globals::CartellaProgramma(), &motivo))
        return {false, QStringLiteral("Impossibile creare la cartella del programma: %1.").arg(motivo)};
    const QString cartella = CartellaMetodi();
    if (QFileInfo(cartella).isDir())
        return {true, {}};
    if (!creaCartella(cartella, &motivo))
        return {false, QStringLiteral("Impossibile creare la cartella Metodi: %1.").arg(motivo)};
    for (const QString& nome : {QStringLiteral("Metodo 1"), QStringLiteral("Metodo 2")}) {
        const QString file = FileMetodo(nome, cartella);
        const RisultatoScrittura r = scriviFileIntero(file, {});
        if (!r.ok)
            return {
                false,
                QStringLiteral("Impossibile creare il file %1: %2.").arg(Globals::NomeNelProgramma(file), r.errore)};
    }
    return {true, {}};
}

QString FileMetodo(const QString& nome, const QString& cartella) {
    const QString file = SenzaSpazi(nome);
    // A typed name such as ../x or a/b must not reach files outside the method folder.
    if (file.contains(QLatin1Char('/')) || file.contains(QDir::separator()) || file.contains(QChar(0)))
        return {};
    return cartella + QLatin1Char('/') + file + QStringLiteral(".dat");
}

bool EsisteMetodo(const QString& nome) {
    const QString path = FileMetodo(nome);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QStringList ElencaMetodi(bool tutti, const QString& testoCombo, const QString& cartella) {
    if (!tutti)
        return {testoCombo};
    // The folder's own order is not stable here, so the names are sorted by code point (UTF-8 byte order).
    std::vector<std::pair<QByteArray, QString>> nomi;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString file = it.fileName();
        const qsizetype dat = file.indexOf(QStringLiteral(".dat"));
        if (dat < 0)
            continue; // not a method file; it must not end the run
        const QString nome = file.left(dat);
        nomi.emplace_back(nome.toUtf8(), nome);
    }
    std::sort(nomi.begin(), nomi.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList elenco;
    elenco.reserve(qsizetype(nomi.size()));
    for (const auto& n : nomi)
        elenco << n.second;
    return elenco;
}

LetturaMetodo LeggiMetodo(const QString& nome, const QString& cartella) {
    LetturaMetodo l;
    const QString path = FileMetodo(nome, cartella);
    if (path.isEmpty()) {
        l.ok = false;
        l.errore = QStringLiteral("Il nome del metodo \"%1\" non è valido.").arg(nome);
        return l;
    }
    QString motivo;
    const Lettura letto = leggiInizio(path, l.record.dati(), RecordMetodo::Dimensione, motivo);
    if (letto == Lettura::Letto)
        return l; // a short file leaves the rest of the record 0
    if (letto == Lettura::Mancante) {
        // A method without a file is an empty method, and reading it leaves an empty file behind.
        QDir().mkpath(cartella);
        QFile nuovo(path);
        if (nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly) || nuovo.exists())
            return l;
        l.ok = false;
        l.errore = QStringLiteral("Impossibile creare il file del metodo %1: %2").arg(nome, motivoErroreFile(nuovo));
        return l;
    }
    l.ok = false;
    l.errore = QStringLiteral("Impossibile leggere il metodo %1: %2").arg(nome, motivo);
    return l;
}

RisultatoScrittura ScriviMetodo(const QString& nome, const RecordMetodo& record) {
    const QString path = FileMetodo(nome);
    if (path.isEmpty())
        return {false, QStringLiteral("Il nome del metodo \"%1\" non è valido.").arg(nome)};
    // Raised even when the write fails: a run then only reads the methods again.
    ++versioneMetodi;
    return scriviFileIntero(path, record.bytes());
}

quint64 VersioneMetodi() {
    return versioneMetodi;
}

int ContaPrevisioni(const RecordMetodo& record) {
    for (int k = 1; k <= RecordMetodo::Slot; ++k)
        if (record.estrazione(k) == 0)
            return k - 1;
    return RecordMetodo::Slot;
}

QString TestoTelefono(const RecordMetodo& r, int k) {
    const auto b = [&](int pos) { return int(r.byte(k, RecordMetodo::RigaEstrazione, pos)); };
    QString tel;
    if (b(3) != 0)
        tel = QString::number(10 * b(3) + b(4));
    // Position 5 is read whatever it holds as long as position 6 goes on: 89 9 0 60 gives 899.00.60.
    int i = 5;
    while (i + 1 <= RecordMetodo::Posizioni && b(i + 1) != Fine) {
        tel += QLatin1Char('.') + dueCifre(b(i));
        ++i;
    }
    if (b(i) != Fine)
        tel += QLatin1Char('.') + dueCifre(b(i));
    return tel;
}

int CaricaPrevisione(const RecordMetodo& r, int k, PrevCorrente& prev) {
    constexpr int Ultima = RecordMetodo::Posizioni;
    const auto riga = [&](int j) { return [&r, k, j](int pos) { return int(r.byte(k, j, pos)); }; };

    prev.EstrCorrente = r.estrazione(k);
    prev.Telefono = TestoTelefono(r, k);

    // Wheels: position 1 is taken whatever it holds, the rest up to the first 0; 12 means all wheels.
    const auto ruote = riga(RecordMetodo::RigaRuote);
    prev.colRuote.clear();
    prev.Tutte = false;
    for (int pos = 1; pos <= Ultima && (pos == 1 || ruote(pos) != Fine); ++pos) {
        if (ruote(pos) == 12)
            prev.Tutte = true;
        else
            prev.colRuote.push_back(ruote(pos));
    }

    const auto ambate = riga(RecordMetodo::RigaAmbate);
    prev.colAmbate.clear();
    for (int pos = 1; pos <= Ultima && ambate(pos) != Fine; ++pos)
        prev.colAmbate.push_back(ambate(pos));

    // Ambi secchi: the number after a 99 (or at position 1) is a pair's first, any later one its second,
    // so a group 1-2-3 pairs 1 with 3; every 99 appends the pair as it stands.
    const auto ambi = riga(RecordMetodo::RigaAmbi);
    prev.colAmbiSecchi.clear();
    AmboSecco coppia;
    int pos = 1;
    if (ambi(1) != Fine) {
        coppia.primo = ambi(1);
        pos = 2;
    }
    for (; pos <= Ultima && ambi(pos) != Fine; ++pos) {
        if (ambi(pos) == Chiude)
            prev.colAmbiSecchi.push_back(coppia);
        else if (ambi(pos - 1) == Chiude)
            coppia.primo = ambi(pos);
        else
            coppia.secondo = ambi(pos);
    }

    // Sorti superiori: a group is kept when a number after a 99 starts the next one, or when its 99 is the
    // last byte of the list; a last group without its 99 is dropped and empty groups vanish.
    const auto sorti = riga(RecordMetodo::RigaSorti);
    prev.colSortiSup.clear();
    std::vector<int> aperto;
    pos = 1;
    if (sorti(1) != Fine) {
        aperto.push_back(sorti(1));
        pos = 2;
    }
    for (; pos <= Ultima && sorti(pos) != Fine; ++pos) {
        const int v = sorti(pos);
        if (v != Chiude) {
            if (sorti(pos - 1) == Chiude) {
                prev.colSortiSup.push_back(std::move(aperto));
                aperto = {v};
            } else {
                aperto.push_back(v);
            }
        } else if (pos == Ultima || sorti(pos + 1) == Fine) {
            // The end of a full row ends the list as a 0 would.
            prev.colSortiSup.push_back(std::move(aperto));
            aperto.clear();
        }
    }

    return r.byte(k, RecordMetodo::RigaColpi, 1);
}
