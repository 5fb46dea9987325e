// Archive file layout, loading and writing.
#include "app/archivio/ArchivioEstr.h"

#include "app/archivio/Globals.h"
#include "platform/core/ErroriFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

ArchivioEstr::ArchivioEstr() : m_data(Dimensione, '\0') {}

QString ArchivioEstr::Percorso() {
    return Globals::FileProgramma(NomeFile());
}

Esito<ArchivioEstr> ArchivioEstr::carica() {
    return daFile(Percorso());
}

Esito<ArchivioEstr> ArchivioEstr::daFile(const QString& path) {
    Esito<ArchivioEstr> letto = leggi(path, true);
    if (!letto.ok())
        return Fallimento{QStringLiteral("Impossibile leggere l'archivio %1: %2.")
                              .arg(Globals::NomeNelProgramma(path), letto.errore())};
    return letto;
}

Esito<ArchivioEstr> ArchivioEstr::leggi(const QString& path, bool creaSeManca) {
    ArchivioEstr a;
    // Only nothing at all at the path is a missing archive. The path itself is looked at, not what a link leads to:
    // a link that cannot be followed is an archive out of reach, not an empty one.
    struct stat voce {};
    if (::lstat(QFile::encodeName(path).constData(), &voce) != 0) {
        if (errno != ENOENT)
            return Fallimento{motivoErrno(errno)};
        // A missing archive is created empty, as an open for reading and writing would. NewOnly never creates
        // through a link, should one appear meanwhile.
        if (creaSeManca) {
            QFile create(path);
            if (create.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                create.close();
        }
        a.m_letto = a.m_data;
        return a;
    }
    if (const auto rotto = motivoCollegamentoRotto(path))
        return Fallimento{*rotto};
    // Anything but a regular file (a folder, a pipe that would block the program) is not an archive.
    const QFileInfo info(path);
    if (info.isDir())
        return Fallimento{motivoErrno(EISDIR)};
    if (!info.isFile())
        return Fallimento{QStringLiteral("non è un file ordinario")};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Fallimento{motivoErroreFile(f)};
    // Only what the program uses is read, however long the file; the end of the file ends a shorter one (its size
    // is not asked, since some files tell none).
    for (qint64 letti = 0; letti < Dimensione;) {
        const qint64 r = f.read(a.m_data.data() + letti, Dimensione - letti);
        if (r < 0)
            return Fallimento{motivoErroreFile(f)};
        if (r == 0)
            break;
        letti += r;
    }
    a.m_letto = a.m_data;
    return a;
}

ArchivioEstr ArchivioEstr::daByte(const QByteArray& bytes) {
    ArchivioEstr a;
    const QByteArray head = bytes.left(Dimensione);
    std::copy(head.cbegin(), head.cend(), a.m_data.begin());
    return a;
}

int ArchivioEstr::conta() const {
    for (int s = 1; s <= Slot; ++s)
        if (byte(s, 0, 1) == 0)
            return s - 1;
    return Slot;
}

QString ArchivioEstr::testoData(int slot) const {
    const int anno = byte(slot, 0, 3);
    return QStringLiteral("%1/%2/%3%4")
        .arg(byte(slot, 0, 1))
        .arg(byte(slot, 0, 2))
        .arg(byte(slot, 0, 4))
        .arg(anno, 2, 10, QLatin1Char('0'));
}

QDate ArchivioEstr::data(int slot) const {
    if (byte(slot, 0, 1) == 0)
        return QDate();
    return QDate(byte(slot, 0, 4) * 100 + byte(slot, 0, 3), byte(slot, 0, 2), byte(slot, 0, 1));
}

Esito<void> ArchivioEstr::scrivi() const {
    return scriviIn(Percorso());
}

Esito<void> ArchivioEstr::scriviIn(const QString& path) const {
    if (!m_letto)
        return scriviFileIntero(path, m_data, CodaFile::Mantieni);
    // Compared as late as can be: with the new file complete, just before it takes the old one's place.
    const auto ancoraUguale = [&]() -> Esito<void> {
        const Esito<ArchivioEstr> ora = leggi(path, false);
        if (!ora.ok())
            return Fallimento{ora.errore()};
        if (ora.valore().m_data != *m_letto)
            return Fallimento{QStringLiteral("un altro programma lo ha cambiato nel frattempo")};
        return {};
    };
    return scriviFileIntero(path, m_data, CodaFile::Mantieni, ancoraUguale);
}
