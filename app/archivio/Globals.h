// The program folder and the Lotto functions.
#pragma once

#include <QString>
#include <QtGlobal>

namespace Globals {

// The program folder (archive, Metodi, reports): the per-user data folder, created on first use.
QString CartellaProgramma();
// Points the program folder elsewhere (tests); an empty path goes back to the per-user folder.
void setCartellaProgramma(const QString& path);
// A file in the program folder.
QString FileProgramma(const QString& name);
// How messages name a file: its path within the program folder ("archivion71.dat", "Metodi/Metodo 1.dat"), or its
// bare name when it lies elsewhere. Never an absolute path.
QString NomeNelProgramma(const QString& path);

// Wheel code to short name: "Ba".."Naz" for 1..11, the empty text otherwise.
QString SiglaRuota(double codice);
// As SiglaRuota, and "Tutte" for 12.
QString SiglaRuotaTutte(double codice);
// Brings x into 1..90 by taking 90 away while it is above 90; x holds the result afterwards. Values of 90 or less
// stay as they are; the result stops at the ends of the 16-bit range.
qint16 Fuori90(qint32& x);

} // namespace Globals
