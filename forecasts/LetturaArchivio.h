// The archive an engine works on, read whole when the engine is created.
#pragma once

#include "ArchivioEstr.h"

#include <QString>

// The archive of the program folder, as ArchivioEstr::carica() reads it (a missing file is created empty), but an
// unreadable file is told apart: it gives an empty archive and an Italian message in errore.
ArchivioEstr leggiArchivio(QString& errore);
