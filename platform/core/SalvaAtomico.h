// Whole-file writes that either replace the old file completely or leave it as it was.
#pragma once

#include "platform/core/Esito.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// What a write does with the old file's bytes beyond the length of the new data.
enum class CodaFile {
    Scarta,  // the new file is the data alone
    Mantieni // the new file is the data followed by the old file's bytes beyond it, as they were
};

// Writes data to path through a temporary file and an atomic rename. The old file's tail, when kept, is copied
// across in blocks, so that a file of any length costs little memory. A failure at any step (folder not
// writable, short write, disk full, the old file unreadable) leaves the previous file untouched and fails with
// the reason alone (ErroriFile.h), for the caller to name the file its own way.
// The new content is made without a name and given one beside the file (the file's name, a dot and six letters) only
// in the last instant, just before it takes the file's place; where the disk cannot make a file without a name, it
// has that name for the whole write. A process killed then leaves that file behind, and nothing removes it: nothing
// could tell it from a copy of the file that the user named alike.
// A symbolic link at path stays as it is and the file it leads to is written; a link that cannot be followed is
// refused, never replaced by a file of its own.
// `primaDiSostituire`, when given, runs once the new content is complete and just before it takes the old file's
// place; its failure is the write's failure and leaves the old file as it was. A caller uses it to make sure that
// the file still holds what it read, so that a change another program made before that last look is not written
// over. A change made after it, in the instant before the replacement, is: the system has no way to replace a file
// only while it holds given bytes.
Esito<void> scriviFileIntero(const QString& path, const QByteArray& data, CodaFile coda = CodaFile::Scarta,
                             const std::function<Esito<void>()>& primaDiSostituire = {});

// Hands the writer the next piece of the new content; a failure (the disk full) carries the reason.
using ScriviPezzo = std::function<Esito<void>(QByteArrayView pezzo)>;

// The same write for content that arrives piece by piece (a download): `produci` passes every piece, in order, to
// the function it is given, and its failure is the write's failure, which leaves the old file as it was. Only the
// piece in hand is held in memory, so content of any length costs little of it.
Esito<void> scriviFileAPezzi(const QString& path, const std::function<Esito<void>(const ScriviPezzo&)>& produci,
                             const std::function<Esito<void>()>& primaDiSostituire = {});

// Lets tests act where no caller can: inside a write, once the new content is complete and just before
// `primaDiSostituire` looks at the file. A test makes there the change that another program could make while the
// write is under way. The action gets the path written; an empty one ends it.
class ScritturaSeam {
public:
    static void primaDelControllo(std::function<void(const QString& path)> azione);
};
