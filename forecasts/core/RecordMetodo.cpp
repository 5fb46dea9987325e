// Method record: conversion from and to the file's bytes.
#include "forecasts/core/RecordMetodo.h"

#include <algorithm>

// A content shorter than 12600 bytes copies only what it has, and the rest keeps the zeros from
// the constructor; a longer one is cut at 12600.
RecordMetodo RecordMetodo::daByte(const QByteArray& bytes) {
    RecordMetodo r;
    const auto n = std::min<qsizetype>(bytes.size(), Dimensione);
    std::copy_n(reinterpret_cast<const quint8*>(bytes.constData()), n, r.m_data.begin());
    return r;
}

QByteArray RecordMetodo::bytes() const {
    // Always exactly 12600 bytes, in the same slot-fastest layout that daByte reads.
    return QByteArray(reinterpret_cast<const char*>(m_data.data()), Dimensione);
}

void RecordMetodo::svuota(int slot) {
    for (int riga = 0; riga < Righe; ++riga)
        for (int pos = 1; pos <= Posizioni; ++pos)
            setByte(slot, riga, pos, 0);
}

void RecordMetodo::elimina(int slot) {
    for (int k = slot; k < Slot; ++k)
        for (int riga = 0; riga < Righe; ++riga)
            for (int pos = 1; pos <= Posizioni; ++pos)
                setByte(k, riga, pos, byte(k + 1, riga, pos));
    // Clearing slot 10 after the shift leaves it free, with estrazione 0.
    svuota(Slot);
}
