// The archive as an engine loads it for a run: its own copy, read whole from the program folder.
#pragma once

#include "ArchivioEstr.h"

#include <QString>

// Reads the archive of the program folder as ArchivioEstr::carica() does (a missing file is created empty), but
// tells an unreadable file apart: errore then holds an Italian message and the archive comes back empty.
ArchivioEstr caricaArchivio(QString& errore);
