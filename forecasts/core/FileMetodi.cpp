// Method files: the folder listing, whole-file reads and writes, and the decoding of one slot.
#include "forecasts/core/FileMetodi.h"

#include "app/archivio/Globals.h"
#include "platform/core/ErroriFile.h"
#include "platform/core/SalvaAtomico.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <set>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int Fine = 0;    // ends a list
constexpr int Chiude = 99; // closes a group of ambi secchi or sorti superiori

const QString Dat = QStringLiteral(".dat");

// The file of a method: its path as Qt names it, and the bytes that name it on disk.
struct FileDelMetodo {
    QString path;     // empty when the name is not a plain file name
    QByteArray disco; // the UTF-8 of path, or the old Latin-1 name that the listing decoded
    bool latin1 = false;
};

// A method listed from a file whose name is in Latin-1 (brought from an old folder) is read, and written, by the
// bytes of that name. The UTF-8 name comes first: only a name that has no file in UTF-8 and whose Latin-1 bytes
// are not UTF-8 themselves (so the listing could have decoded it only as Latin-1) is looked up that way.
FileDelMetodo fileDelMetodo(const QString& nome, const QString& cartella) {
    FileDelMetodo f;
    f.path = FileMetodo(nome, cartella);
    if (f.path.isEmpty())
        return f;
    f.disco = QFile::encodeName(f.path);
#ifdef Q_OS_UNIX
    const QString file = SenzaSpazi(nome);
    const QByteArray latino = file.toLatin1();
    struct stat st;
    if (QString::fromLatin1(latino) == file && !latino.isValidUtf8() && ::lstat(f.disco.constData(), &st) != 0 &&
        errno == ENOENT) {
        const QByteArray vecchio = QFile::encodeName(cartella) + '/' + latino + Dat.toLatin1();
        if (::lstat(vecchio.constData(), &st) == 0) {
            f.disco = vecchio;
            f.latin1 = true;
        }
    }
#endif
    return f;
}

// The message for a method whose file is something else: a folder, a FIFO, a device, a socket.
QString nonUnFile(const QString& nome, bool cartella) {
    const QString file = QStringLiteral("Metodi/") + SenzaSpazi(nome) + Dat;
    return cartella
               ? QStringLiteral("Impossibile leggere il metodo %1: %2 è una cartella, non un file.").arg(nome, file)
               : QStringLiteral("Impossibile leggere il metodo %1: %2 non è un file ordinario.").arg(nome, file);
}

// Rotto: a symbolic link that leads to nothing or back to itself.
enum class Lettura { Letto, Mancante, NonFile, Cartella, Rotto, Errore };

#ifdef Q_OS_UNIX
// A file that the system could not reach (errore): truly missing, a symbolic link that leads to nothing or loops,
// or out of reach for another reason. Such a link is a method out of reach, not an empty one: reading it as empty
// would show no forecasts, and a write through it fails.
Lettura nonRaggiunto(const FileDelMetodo& f, int errore, QString& motivo) {
    motivo = motivoErrno(errore);
    if (errore != ENOENT && errore != ELOOP)
        return Lettura::Errore;
    if (const auto rotto = motivoCollegamentoRotto(f.disco)) {
        motivo = *rotto;
        return Lettura::Rotto;
    }
    return errore == ENOENT ? Lettura::Mancante : Lettura::Errore;
}
#endif

// Reads up to n bytes from the start of a file, which must be an ordinary file (a link to one is followed): a
// FIFO would block the program until someone writes into it, and a device may do anything when opened. A check
// reads every method file afresh, so on Unix this goes straight to the system: QFile's own checks cost several
// calls per file.
Lettura leggiInizio(const FileDelMetodo& f, char* dati, qint64 n, QString& motivo) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(f.disco.constData(), &st) != 0)
        return nonRaggiunto(f, errno, motivo);
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? Lettura::Cartella : Lettura::NonFile;
    // Opened without blocking, and checked again: something else may have taken the file's place meanwhile.
    const int fd = ::open(f.disco.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return nonRaggiunto(f, errno, motivo);
    Lettura esito = Lettura::Letto;
    if (::fstat(fd, &st) != 0) {
        motivo = motivoErrno(errno);
        esito = Lettura::Errore;
    } else if (!S_ISREG(st.st_mode)) {
        esito = S_ISDIR(st.st_mode) ? Lettura::Cartella : Lettura::NonFile;
    }
    for (qint64 letti = 0; esito == Lettura::Letto && letti < n;) {
        const ssize_t r = ::read(fd, dati + letti, std::size_t(n - letti));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            motivo = motivoErrno(errno);
            esito = Lettura::Errore;
        }
        if (r <= 0)
            break;
        letti += r;
    }
    ::close(fd);
    return esito;
#else
    const QFileInfo info(f.path);
    if (info.exists() && !info.isFile())
        return info.isDir() ? Lettura::Cartella : Lettura::NonFile;
    QFile file(f.path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        motivo = motivoErroreFile(file);
        return file.exists() ? Lettura::Errore : Lettura::Mancante;
    }
    for (qint64 letti = 0; letti < n;) {
        const qint64 r = file.read(dati + letti, n - letti);
        if (r < 0) {
            motivo = motivoErroreFile(file);
            return Lettura::Errore;
        }
        if (r == 0)
            break;
        letti += r;
    }
    return Lettura::Letto;
#endif
}

enum class Confronto { Uguale, Cambiato, Illeggibile };

// Whether the method's file, read afresh and never created, still holds `atteso`: a file gone, something else in
// its place (a folder, a FIFO, a link that leads nowhere or loops) or other bytes are a change. A file that cannot
// be read gives no answer either way; motivo says why.
Confronto confronta(const FileDelMetodo& f, const RecordMetodo& atteso, QString& motivo) {
    RecordMetodo ora;
    switch (leggiInizio(f, ora.dati(), RecordMetodo::Dimensione, motivo)) {
    case Lettura::Letto:
        return ora == atteso ? Confronto::Uguale : Confronto::Cambiato;
    case Lettura::Errore:
        return Confronto::Illeggibile;
    case Lettura::Mancante:
    case Lettura::NonFile:
    case Lettura::Cartella:
    case Lettura::Rotto:
        break;
    }
    return Confronto::Cambiato;
}

// A name as the folder holds it: UTF-8, or else Latin-1, the encoding of names brought from older systems.
QString nomeDaDisco(const QByteArray& grezzo, bool* latin1 = nullptr) {
    const bool utf8 = grezzo.isValidUtf8();
    if (latin1)
        *latin1 = !utf8;
    return utf8 ? QString::fromUtf8(grezzo) : QString::fromLatin1(grezzo);
}

// The names of the ordinary files of a folder (links to them included), each with whether it had to be decoded
// as Latin-1. Nothing else is named, and nothing is opened: a FIFO among them is never waited on. Qt's own listing
// leaves out names that are not UTF-8, so on Unix the folder is read directly. A missing folder has no files; a folder
// that cannot be opened or read fails with the reason.
Esito<std::vector<std::pair<QString, bool>>> fileOrdinari(const QString& cartella) {
    std::vector<std::pair<QString, bool>> nomi;
#ifdef Q_OS_UNIX
    const QByteArray disco = QFile::encodeName(cartella);
    DIR* d = ::opendir(disco.constData());
    if (!d) {
        const int errore = errno;
        struct stat st;
        // Only a folder that is not there at all means no methods; a link to nothing in its place is a fault.
        if (errore == ENOENT && ::lstat(disco.constData(), &st) != 0 && errno == ENOENT)
            return nomi;
        return Fallimento{motivoErrno(errore)};
    }
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) {
            const int errore = errno;
            ::closedir(d);
            if (errore != 0)
                return Fallimento{motivoErrno(errore)};
            break;
        }
        const QByteArray grezzo(e->d_name);
        if (grezzo == "." || grezzo == "..")
            continue;
        bool ordinario = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // A link counts by what it leads to. One that leads nowhere, loops or cannot be followed is no ordinary
            // file, whatever it may once have been.
            struct stat st;
            ordinario = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!ordinario)
            continue;
        bool latin1 = false;
        const QString nome = nomeDaDisco(grezzo, &latin1);
        nomi.emplace_back(nome, latin1);
    }
#else
    const QFileInfo info(cartella);
    if (!info.exists())
        return nomi;
    if (!info.isDir() || !info.isReadable())
        return Fallimento{motivoErrno(info.isDir() ? EACCES : ENOTDIR)};
    QDirIterator it(cartella, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        nomi.emplace_back(it.fileName(), false);
    }
#endif
    return nomi;
}

#ifdef Q_OS_UNIX
// Whether a run may read the method whose file is at `disco`: an ordinary file (a link to one included), or nothing
// at all, which reads as an empty method. Anything else there (a folder, a FIFO, a link that leads nowhere) would
// end the run that reads it.
bool leggibileOMancante(const QByteArray& disco) {
    struct stat st;
    if (::stat(disco.constData(), &st) == 0)
        return S_ISREG(st.st_mode);
    return errno == ENOENT && ::lstat(disco.constData(), &st) != 0 && errno == ENOENT;
}
#endif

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

Esito<void> CreaMetodiIniziali() {
    const Esito<void> programma = creaCartella(Globals::CartellaProgramma());
    if (!programma.ok())
        return Fallimento{QStringLiteral("Impossibile creare la cartella del programma: %1.").arg(programma.errore())};
    const QString cartella = CartellaMetodi();
    if (QFileInfo(cartella).isDir())
        return {};
    const Esito<void> metodi = creaCartella(cartella);
    if (!metodi.ok())
        return Fallimento{QStringLiteral("Impossibile creare la cartella Metodi: %1.").arg(metodi.errore())};
    for (const QString& nome : {QStringLiteral("Metodo 1"), QStringLiteral("Metodo 2")}) {
        const QString file = FileMetodo(nome, cartella);
        const Esito<void> r = scriviFileIntero(file, {});
        if (!r.ok())
            return Fallimento{
                QStringLiteral("Impossibile creare il file %1: %2.").arg(Globals::NomeNelProgramma(file), r.errore())};
    }
    return {};
}

Esito<void> ControllaNomeMetodo(const QString& nome) {
    const QString file = SenzaSpazi(nome);
    if (file.isEmpty())
        return Fallimento{QStringLiteral("Il nome del metodo è vuoto.")};
    // A typed name such as ../x or a/b must not reach files outside the method folder; "." and ".." would make
    // hidden files that no one recognises as methods.
    if (file == QLatin1String(".") || file == QLatin1String("..") || file.contains(QLatin1Char('/')) ||
        file.contains(QDir::separator()) || file.contains(QChar(0)))
        return Fallimento{QStringLiteral("Il nome del metodo \"%1\" non è valido.").arg(nome)};
    return {};
}

QString FileMetodo(const QString& nome, const QString& cartella) {
    if (!ControllaNomeMetodo(nome).ok())
        return {};
    return cartella + QLatin1Char('/') + SenzaSpazi(nome) + Dat;
}

Esito<bool> EsisteMetodo(const QString& nome) {
    const Esito<void> valido = ControllaNomeMetodo(nome);
    if (!valido.ok())
        return Fallimento{valido.errore()};
    const FileDelMetodo f = fileDelMetodo(nome, CartellaMetodi());
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(f.disco.constData(), &st) != 0) {
        const int errore = errno;
        // A folder Metodi that cannot be searched is told when the method is read; here it has no file.
        if (errore != ENOENT && errore != ENOTDIR)
            return Fallimento{QStringLiteral("Impossibile leggere il metodo %1: %2").arg(nome, motivoErrno(errore))};
        if (const auto rotto = motivoCollegamentoRotto(f.disco))
            return Fallimento{QStringLiteral("Impossibile leggere il metodo %1: %2").arg(nome, *rotto)};
        return false;
    }
    if (S_ISREG(st.st_mode))
        return true;
    return Fallimento{nonUnFile(nome, S_ISDIR(st.st_mode))};
#else
    const QFileInfo info(f.path);
    if (info.exists() && !info.isFile())
        return Fallimento{nonUnFile(nome, info.isDir())};
    return info.isFile();
#endif
}

Esito<QStringList> ElencaMetodi(bool tutti, const QString& testoCombo, const QString& cartella) {
    if (!tutti) {
        const Esito<void> valido = ControllaNomeMetodo(testoCombo);
        if (!valido.ok())
            return Fallimento{valido.errore()};
        return QStringList{testoCombo};
    }
    const Esito<std::vector<std::pair<QString, bool>>> letti = fileOrdinari(cartella);
    if (!letti.ok())
        return Fallimento{QStringLiteral("Impossibile leggere la cartella %1: %2")
                              .arg(Globals::NomeNelProgramma(cartella), letti.errore())};
    const std::vector<std::pair<QString, bool>>& file = letti.valore();
    std::set<QString> utf8;
    for (const auto& [nome, latin1] : file)
        if (!latin1)
            utf8.insert(nome);
    // The folder's own order is not stable here, so the names are sorted by code point (UTF-8 byte order).
    std::vector<std::pair<QByteArray, QString>> nomi;
    for (const auto& [f, latin1] : file) {
        const qsizetype dat = f.indexOf(Dat);
        if (dat < 0)
            continue; // not a method file; it must not end the run
        const QString nome = f.left(dat);
        if (!ControllaNomeMetodo(nome).ok())
            continue; // ".dat", "..dat": no name that could be typed or read back
        // A Latin-1 name whose UTF-8 twin is also there would be read from that twin: listing it would count the
        // twin twice.
        if (latin1 && utf8.count(nome + Dat))
            continue;
#ifdef Q_OS_UNIX
        // The method is read from its own file, the name without its outer blanks and ".dat". When that is another
        // entry than this one (x.dat.dat, " x .dat", a Latin-1 name), it must be one a run can read.
        const bool proprio = !latin1 && dat + Dat.size() == f.size() && SenzaSpazi(nome).size() == nome.size();
        if (!proprio && !leggibileOMancante(fileDelMetodo(nome, cartella).disco))
            continue;
#endif
        nomi.emplace_back(nome.toUtf8(), nome);
    }
    std::sort(nomi.begin(), nomi.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList elenco;
    elenco.reserve(qsizetype(nomi.size()));
    for (const auto& n : nomi)
        elenco << n.second;
    return elenco;
}

Esito<RecordMetodo> LeggiMetodo(const QString& nome, const QString& cartella) {
    // The file is read straight into the result, and every path returns that one object: a run reads methods by
    // the thousand, and the 12600 bytes are not copied on the way.
    Esito<RecordMetodo> esito(std::in_place);
    const FileDelMetodo f = fileDelMetodo(nome, cartella);
    if (f.path.isEmpty()) {
        esito = Fallimento{ControllaNomeMetodo(nome).errore()};
        return esito;
    }
    QString motivo;
    const Lettura letto = leggiInizio(f, esito.valore().dati(), RecordMetodo::Dimensione, motivo);
    if (letto == Lettura::Letto)
        return esito; // a short file leaves the rest of the record 0
    if (letto == Lettura::Mancante && !f.latin1) {
        // A method without a file is an empty method, and reading it leaves an empty file behind.
        QDir().mkpath(cartella);
        QFile nuovo(f.path);
        if (nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly) || nuovo.exists())
            return esito;
        esito = Fallimento{
            QStringLiteral("Impossibile creare il file del metodo %1: %2").arg(nome, motivoErroreFile(nuovo))};
    } else if (letto == Lettura::Cartella || letto == Lettura::NonFile) {
        esito = Fallimento{nonUnFile(nome, letto == Lettura::Cartella)};
    } else {
        esito = Fallimento{QStringLiteral("Impossibile leggere il metodo %1: %2").arg(nome, motivo)};
    }
    return esito;
}

Esito<void> ScriviMetodo(const QString& nome, const RecordMetodo& record, const RecordMetodo* letto) {
    const FileDelMetodo f = fileDelMetodo(nome, CartellaMetodi());
    if (f.path.isEmpty())
        return Fallimento{ControllaNomeMetodo(nome).errore()};
    // Compared as late as can be: with the new file complete, just before it takes the old one's place.
    const auto ancoraUguale = [&]() -> Esito<void> {
        QString motivo;
        switch (confronta(f, *letto, motivo)) {
        case Confronto::Uguale:
            return {};
        case Confronto::Illeggibile:
            return Fallimento{motivo};
        case Confronto::Cambiato:
            break;
        }
        return Fallimento{QStringLiteral("un altro programma lo ha cambiato nel frattempo")};
    };
    // Raised even when the write fails: a run then only reads the methods again.
    ++versioneMetodi;
    const Esito<void> scritto = scriviFileIntero(f.path, record.bytes(), CodaFile::Scarta,
                                                 letto ? std::function<Esito<void>()>(ancoraUguale) : nullptr);
    if (!scritto.ok())
        return Fallimento{QStringLiteral("Impossibile scrivere il metodo %1: %2").arg(nome, scritto.errore())};
#ifdef Q_OS_UNIX
    // A file with a Latin-1 name keeps it: the record is written whole under the UTF-8 name, which is free (or the
    // Latin-1 one would not have been chosen), and then takes the old file's place in one rename.
    if (scritto.ok() && f.latin1 && ::rename(QFile::encodeName(f.path).constData(), f.disco.constData()) != 0) {
        const QString motivo = motivoErrno(errno);
        ::unlink(QFile::encodeName(f.path).constData());
        return Fallimento{QStringLiteral("Impossibile scrivere il metodo %1: %2").arg(nome, motivo)};
    }
#endif
    return scritto;
}

bool MetodoCambiato(const QString& nome, const RecordMetodo& mostrato) {
    const FileDelMetodo f = fileDelMetodo(nome, CartellaMetodi());
    QString motivo;
    return !f.path.isEmpty() && confronta(f, mostrato, motivo) == Confronto::Cambiato;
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
