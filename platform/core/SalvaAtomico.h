// Whole-file writes that either replace the old file completely or leave it as it was.
#pragma once

#include <QByteArray>
#include <QString>

struct RisultatoScrittura {
    bool ok = false;
    QString errore; // the reason in Italian (ErroriFile.h), for the caller's message; empty when ok
};

// What a write does with the old file's bytes beyond the length of the new data.
enum class CodaFile {
    Scarta,  // the new file is the data alone
    Mantieni // the new file is the data followed by the old file's bytes beyond it, as they were
};

// Writes data to path through a temporary file and an atomic rename. The old file's tail, when kept, is copied
// across in blocks, so that a file of any length costs little memory. A failure at any step (folder not
// writable, short write, disk full, the old file unreadable) leaves the previous file untouched.
RisultatoScrittura scriviFileIntero(const QString& path, const QByteArray& data, CodaFile coda = CodaFile::Scarta);
