// Why a file or a folder could not be read, written or created, in the program's own Italian words.
#pragma once

#include "platform/core/Esito.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QFileDevice;

// The reason for a system error code (errno): "permesso negato", "il disco è pieno", "al suo posto c'è una
// cartella" and so on; no file name and no full stop, so that a message can name the file its own way. Codes
// without a reason of their own give a general one. Never Qt's English text, never a path.
QString motivoErrno(int codice);

// The reason the last operation on the device's file failed. Qt keeps only the system's text of the error, so
// the code is found again from that text; a failure that Qt detects itself is told from the file as it stands.
QString motivoErroreFile(const QFileDevice& file);

// Why the file or folder at path, which exists, may not be written, as the system says it: "permesso negato", "il
// disco è di sola lettura" and so on; nullopt when it may be written. The system is asked, since only it knows
// whether the permissions or a read-only disk stand in the way.
std::optional<QString> motivoNonScrivibile(const QString& path);

// Why the symbolic link at path cannot be followed: it leads back to itself, to nothing, or into a folder that may
// not be entered. nullopt when path is no symbolic link, or one whose target is there. Such a link is no missing
// file: reading it as one would show an empty archive, and writing through it would replace the link itself.
std::optional<QString> motivoCollegamentoRotto(const QString& path);
// The same for a path given by the bytes that name it on disk, for a name that is not in the system's encoding.
std::optional<QString> motivoCollegamentoRotto(const QByteArray& path);

// Creates the folder and any folders above it that are missing. A failure says why, naming by its own name (not
// its path) a file that stands where a folder should be, or a symbolic link above it that cannot be followed.
Esito<void> creaCartella(const QString& path);
