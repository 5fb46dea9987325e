// Archive file layout, loading and writing.
#include "ArchivioEstr.h"

#include "Globals.h"

#include <QFile>

// m_data is always Dimensione (900000) bytes, zero-filled, so every slot nothing has written reads
// as free (day byte 0).
ArchivioEstr::ArchivioEstr() : m_data(Dimensione, '\0') {}

QString ArchivioEstr::Percorso() { return Globals::FileProgramma(NomeFile()); }

ArchivioEstr ArchivioEstr::carica() { return daFile(Percorso()); }

ArchivioEstr ArchivioEstr::daFile(const QString& path) {
    ArchivioEstr a;
    QFile f(path);
    if (!f.exists()) {
        // A missing archive is created empty, as an open for reading and writing would.
        QFile create(path);
        // NewOnly fails if a file has appeared meanwhile; a failed creation is ignored and the
        // all-zero archive is returned all the same.
        if (create.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            create.close();
        return a;
    }
    // A file that cannot be opened also gives the all-zero archive, as a missing one does.
    if (!f.open(QIODevice::ReadOnly))
        return a;
    // A shorter file fills only the start of m_data, the rest stays zero; bytes past 900000 go to
    // m_coda so scriviIn can write them back.
    const QByteArray head = f.read(Dimensione);
    std::copy(head.cbegin(), head.cend(), a.m_data.begin());
    a.m_coda = f.readAll();
    return a;
}

ArchivioEstr ArchivioEstr::daByte(const QByteArray& bytes) {
    ArchivioEstr a;
    const QByteArray head = bytes.left(Dimensione);
    std::copy(head.cbegin(), head.cend(), a.m_data.begin());
    a.m_coda = bytes.mid(Dimensione);
    return a;
}

// The count stops at the first free slot: with slots 1 to 3 filled and slot 4 free it is 3,
// whatever later slots hold.
int ArchivioEstr::conta() const {
    for (int s = 1; s <= Slot; ++s)
        if (byte(s, 0, 1) == 0)
            return s - 1;
    return Slot;
}

QString ArchivioEstr::testoData(int slot) const {
    // Row 0 holds day, month, year within the century and century at positions 1 to 4: bytes 5, 1,
    // 2, 20 give "5/1/2002".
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

RisultatoScrittura ArchivioEstr::scrivi() const { return scriviIn(Percorso()); }

RisultatoScrittura ArchivioEstr::scriviIn(const QString& path) const {
    // The tail is appended only when there is one, so a file read at 900000 bytes or fewer is
    // written back as exactly 900000.
    return scriviFileIntero(path, m_coda.isEmpty() ? m_data : m_data + m_coda);
}
