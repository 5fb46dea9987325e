// Archive file layout, loading and writing.
#include "app/archivio/ArchivioEstr.h"

#include "app/archivio/Globals.h"
#include "platform/core/ErroriFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

ArchivioEstr::ArchivioEstr() : m_data(Dimensione, '\0') {}

QString ArchivioEstr::Percorso() {
    return Globals::FileProgramma(NomeFile());
}

Esito<ArchivioEstr> ArchivioEstr::carica() {
    return daFile(Percorso());
}

Esito<ArchivioEstr> ArchivioEstr::daFile(const QString& path) {
    const auto illeggibile = [&](const QString& motivo) {
        return Fallimento{
            QStringLiteral("Impossibile leggere l'archivio %1: %2.").arg(Globals::NomeNelProgramma(path), motivo)};
    };
    ArchivioEstr a;
    const QFileInfo info(path);
    if (!info.exists()) {
        // A missing archive is created empty, as an open for reading and writing would. A broken symbolic link
        // also reads as missing; creating through it then fails, which changes nothing.
        QFile create(path);
        if (create.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            create.close();
        return a;
    }
    // Anything but a regular file (a folder, a pipe that would block the program) is not an archive.
    if (info.isDir())
        return illeggibile(motivoErrno(EISDIR));
    if (!info.isFile())
        return illeggibile(QStringLiteral("non è un file ordinario"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return illeggibile(motivoErroreFile(f));
    // Only what the program uses is read, however long the file; the end of the file ends a shorter one (its size
    // is not asked, since some files tell none).
    for (qint64 letti = 0; letti < Dimensione;) {
        const qint64 r = f.read(a.m_data.data() + letti, Dimensione - letti);
        if (r < 0)
            return illeggibile(motivoErroreFile(f));
        if (r == 0)
            break;
        letti += r;
    }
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
    return scriviFileIntero(path, m_data, CodaFile::Mantieni);
}
