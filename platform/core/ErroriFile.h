// Why a file or a folder could not be read, written or created, in the program's own Italian words.
#pragma once

#include "platform/core/Esito.h"

#include <QString>

class QFileDevice;

// The reason for a system error code (errno): "permesso negato", "il disco è pieno", "al suo posto c'è una
// cartella" and so on; no file name and no full stop, so that a message can name the file its own way. Codes
// without a reason of their own give a general one. Never Qt's English text, never a path.
QString motivoErrno(int codice);

// The reason the last operation on the device's file failed. Qt keeps only the system's text of the error, so
// the code is found again from that text; a failure that Qt detects itself is told from the file as it stands.
QString motivoErroreFile(const QFileDevice& file);

// Creates the folder and any folders above it that are missing. A failure says why, naming by its own name (not
// its path) a file that stands where a folder should be.
Esito<void> creaCartella(const QString& path);
