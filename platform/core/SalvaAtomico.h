// Whole-file writes that either replace the old file completely or leave it as it was.
#pragma once

#include "platform/core/Esito.h"

#include <QByteArray>
#include <QString>

// What a write does with the old file's bytes beyond the length of the new data.
enum class CodaFile {
    Scarta,  // the new file is the data alone
    Mantieni // the new file is the data followed by the old file's bytes beyond it, as they were
};

// Writes data to path through a temporary file and an atomic rename. The old file's tail, when kept, is copied
// across in blocks, so that a file of any length costs little memory. A failure at any step (folder not
// writable, short write, disk full, the old file unreadable) leaves the previous file untouched and fails with
// the reason alone (ErroriFile.h), for the caller to name the file its own way.
Esito<void> scriviFileIntero(const QString& path, const QByteArray& data, CodaFile coda = CodaFile::Scarta);
