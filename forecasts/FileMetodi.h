// Method files in the folder Metodi: listing, reading, writing and loading one forecast.
#pragma once

#include "PrevCorrente.h"
#include "RecordMetodo.h"
#include "SalvaAtomico.h"

#include <QString>
#include <QStringList>

// The text without the blanks at its ends; other white space stays. Method names and the editor's texts are
// trimmed this way.
QString SenzaSpazi(const QString& s);

// The folder Metodi below the program folder.
QString CartellaMetodi();
// On a first start, when the program folder has no Metodi folder: creates it (and the program folder) with the
// empty methods "Metodo 1" and "Metodo 2", the two that the method lists offer. An existing folder is left as it
// is. On failure errore is the whole message for the user, naming what could not be created.
RisultatoScrittura CreaMetodiIniziali();
// The file of a method: the name without leading and trailing blanks, then ".dat". Empty when the name would
// lead outside the folder (it holds a path separator).
QString FileMetodo(const QString& nome, const QString& cartella = CartellaMetodi());
// Whether the method has its file (a plain file, possibly empty).
bool EsisteMetodo(const QString& nome);

// The method list of a run. tutti: every file of Metodi whose name contains ".dat", named by the text before
// the first ".dat", in code-point order of the names; otherwise the single name typed or chosen, unchanged.
QStringList ElencaMetodi(bool tutti, const QString& testoCombo, const QString& cartella = CartellaMetodi());

struct LetturaMetodo {
    bool ok = true;
    QString errore; // Italian text when !ok
    RecordMetodo record;
};
// Reads a method whole. A method without a file reads as empty and leaves an empty file of its name behind;
// a short file reads zero-padded; bytes beyond 12600 are ignored. Fails only when the file cannot be read or
// created, or the name is not a plain file name.
// A run that reads many methods passes the folder it got once from CartellaMetodi().
LetturaMetodo LeggiMetodo(const QString& nome, const QString& cartella = CartellaMetodi());

// Replaces the method's file by the record's 12600 bytes in one atomic write.
RisultatoScrittura ScriviMetodo(const QString& nome, const RecordMetodo& record);

// Rises with every write of a method file, so that a run keeping methods in memory knows when to read them again.
quint64 VersioneMetodi();

// The used slots 1..n: n is the slot before the first free one (calculation draw 0), at most 10.
int ContaPrevisioni(const RecordMetodo& record);

// Fills every field of prev from a used slot (1..10), EstrCorrente being the slot's calculation draw, and returns
// its colpi.
int CaricaPrevisione(const RecordMetodo& record, int slot, PrevCorrente& prev);

// The telephone text of a slot's row 0, as the forecast shows it (899.50.60.66; empty without a number).
QString TestoTelefono(const RecordMetodo& record, int slot);
