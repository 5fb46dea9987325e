// The draw archive archivion71.dat: 15000 slots of a date row and eleven wheel rows, five bytes each.
#pragma once

#include "platform/core/Esito.h"
#include "platform/core/SalvaAtomico.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

class ArchivioEstr {
public:
    static constexpr int Slot = 15000;
    static constexpr int Righe = 12;
    static constexpr int Posizioni = 5;
    static constexpr int Dimensione = Slot * Righe * Posizioni; // 900000 bytes

    static QString NomeFile() { return QStringLiteral("archivion71.dat"); }
    static QString Percorso(); // the archive in the program folder

    // Byte offset of (slot 1..15000, row 0..11, position 1..5).
    static constexpr int offset(int slot, int riga, int pos) {
        return (slot - 1) + Slot * riga + Slot * Righe * (pos - 1);
    }

    ArchivioEstr();

    // Reads the archive of the program folder: a missing file is an empty archive (and is created empty), a short
    // one reads as zero-padded, and of a longer one only the first 900000 bytes are read. Missing means nothing at
    // all at the path. Anything else that stands there but gives no archive fails, with the Italian message naming
    // the file: a file that cannot be opened or read whole, a symbolic link that leads nowhere, back to itself or
    // into a folder that may not be entered. Such an archive is not empty, and nothing may be written over it. A
    // link to a readable file reads that file.
    static Esito<ArchivioEstr> carica();
    static Esito<ArchivioEstr> daFile(const QString& path);
    // The first 900000 bytes, zero-padded.
    static ArchivioEstr daByte(const QByteArray& bytes);

    quint8 byte(int slot, int riga, int pos) const { return quint8(m_data.constData()[offset(slot, riga, pos)]); }
    void setByte(int slot, int riga, int pos, quint8 v) { m_data.data()[offset(slot, riga, pos)] = char(v); }

    // The number of draws: the first free slot (day byte 0) minus 1, never looking past slot 15000.
    int conta() const;
    // "d/m/ccyy" of a slot, e.g. 5/1/2002; a free slot gives 0/0/000.
    QString testoData(int slot) const;
    // The slot's date, or an invalid date for a free slot.
    QDate data(int slot) const;

    // Writes all 900000 bytes atomically; a longer file keeps its bytes beyond them as they are in the file now. A
    // symbolic link stays and the file it leads to is written. An archive read from a file is written only if the
    // file still holds what was read when looked at last, with the new content complete and just before it takes the
    // old file's place: when another program has changed it before that look, nothing is written and the reason says
    // so, since writing would undo that change (a draw added or deleted there would be lost). A change made after
    // that look, in the instant before the replacement, is lost.
    Esito<void> scrivi() const;
    Esito<void> scriviIn(const QString& path) const;

    const QByteArray& bytes() const { return m_data; }

private:
    // Reads path; a failure carries the reason alone. A missing file is created empty only when `creaSeManca`.
    static Esito<ArchivioEstr> leggi(const QString& path, bool creaSeManca);

    QByteArray m_data;
    // The first 900000 bytes as read from the file, zero-padded; none for an archive made in memory. It shares
    // m_data's bytes until the first change, so it costs nothing for an archive that is only read.
    std::optional<QByteArray> m_letto;
};
