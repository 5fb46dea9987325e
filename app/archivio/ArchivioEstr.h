// The draw archive archivion71.dat: 15000 slots of a date row and eleven wheel rows, five bytes each.
#pragma once

#include "platform/core/Esito.h"
#include "platform/core/SalvaAtomico.h"

#include <QByteArray>
#include <QDate>
#include <QString>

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
    // one reads as zero-padded, and of a longer one only the first 900000 bytes are read. A file that exists but
    // cannot be opened or read whole fails, with the Italian message naming the file: such an archive is not
    // empty, and nothing may be written over it.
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

    // Writes all 900000 bytes atomically; a longer file keeps its bytes beyond them as they are in the file now.
    Esito<void> scrivi() const;
    Esito<void> scriviIn(const QString& path) const;

    const QByteArray& bytes() const { return m_data; }

private:
    QByteArray m_data;
};
