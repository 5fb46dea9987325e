// A method file held in memory: ten forecast slots of seven rows of 180 bytes.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

// Byte of slot k (1..10), row j (0..6), position i (1..180) lies at (k - 1) + 10 j + 70 (i - 1): the slot
// varies fastest. Rows: 0 calculation draw and telephone, 1 date, 2 wheels, 3 colpi, 4 ambate,
// 5 ambi secchi, 6 sorti superiori. In every row a 0 ends the list; in rows 5 and 6 a 99 closes a group.
class RecordMetodo {
public:
    static constexpr int Slot = 10;
    static constexpr int Righe = 7;
    static constexpr int Posizioni = 180;
    static constexpr int Dimensione = Slot * Righe * Posizioni; // 12600 bytes

    static constexpr int offset(int slot, int riga, int pos) {
        return (slot - 1) + Slot * riga + Slot * Righe * (pos - 1);
    }

    // Row numbers, named where the code reads them.
    enum Riga {
        RigaEstrazione = 0,
        RigaData = 1,
        RigaRuote = 2,
        RigaColpi = 3,
        RigaAmbate = 4,
        RigaAmbi = 5,
        RigaSorti = 6
    };

    RecordMetodo() { m_data.fill(0); }

    // The first 12600 bytes of a file's content; a shorter content reads as if padded with zeros.
    static RecordMetodo daByte(const QByteArray& bytes);
    QByteArray bytes() const;

    quint8 byte(int slot, int riga, int pos) const { return m_data[offset(slot, riga, pos)]; }
    void setByte(int slot, int riga, int pos, quint8 v) { m_data[offset(slot, riga, pos)] = v; }

    // The slot's calculation draw: 100 x position 1 + position 2 of row 0; 0 marks a free slot.
    int estrazione(int slot) const { return 100 * byte(slot, RigaEstrazione, 1) + byte(slot, RigaEstrazione, 2); }
    // Sets all seven rows of the slot to 0.
    void svuota(int slot);
    // Removes the slot's forecast: the later slots move down by one and slot 10 is cleared, so the used slots
    // stay contiguous.
    void elimina(int slot);

    // The raw storage, for reading a file straight into the record.
    char* dati() { return reinterpret_cast<char*>(m_data.data()); }

    friend bool operator==(const RecordMetodo&, const RecordMetodo&) = default;

private:
    std::array<quint8, Dimensione> m_data;
};
