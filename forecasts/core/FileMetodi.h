// Method files in the folder Metodi: listing, reading, writing and loading one forecast.
#pragma once

#include "forecasts/core/PrevCorrente.h"
#include "forecasts/core/RecordMetodo.h"
#include "platform/core/Esito.h"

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
Esito<void> CreaMetodiIniziali();
// The one check of a method name, made wherever a name comes in (typed, picked or listed) before any method file is
// looked at. Without its leading and trailing blanks the name must not be empty, nor "." or "..", nor hold a path
// separator or a NUL: such a name would make a file that hides itself (".dat", "..dat", "...dat") or lead outside
// the folder. The failure is the message for the user.
Esito<void> ControllaNomeMetodo(const QString& nome);
// The file of a method: the name without leading and trailing blanks, then ".dat". Empty when the name does not
// pass ControllaNomeMetodo.
QString FileMetodo(const QString& nome, const QString& cartella = CartellaMetodi());
// Whether the method has its file (an ordinary file, possibly empty, or a link to one). When the name is not valid,
// something else stands in its place (a folder, a FIFO, a device, a link that leads nowhere) or its place cannot be
// looked at, it fails with the message; when there is simply no file, the answer is false.
Esito<bool> EsisteMetodo(const QString& nome);

// The method list of a run. tutti: every ordinary file of Metodi whose name contains ".dat", named by the text
// before the first ".dat", in code-point order of the names; a name that is not UTF-8 is taken as Latin-1 (and its
// method is read by that name), unless the same name in UTF-8 is there too; a file whose name gives no valid method
// name (".dat", "..dat") is no method. A symbolic link that leads to an ordinary file is one. Any other entry (a
// folder, a FIFO, a socket, a device, a link that leads nowhere, loops or cannot be followed) is no method and is
// left out without a word, and so is a name whose method file, when that is another entry (the name x of
// x.dat.dat is read from x.dat), is such an entry: a stray entry never ends a run. The listing opens no entry. No
// folder Metodi gives no methods; a folder that cannot be read fails, naming it. Otherwise the single name typed or
// chosen, unchanged, which must pass ControllaNomeMetodo; reading it says why it cannot be read.
Esito<QStringList> ElencaMetodi(bool tutti, const QString& testoCombo, const QString& cartella = CartellaMetodi());

// Reads a method whole. A method without a file reads as empty and leaves an empty file of its name behind;
// a short file reads zero-padded; bytes beyond 12600 are ignored. Fails when the file cannot be read or created,
// when it is not an ordinary file (a FIFO is refused without waiting on it), when it is a symbolic link that leads
// nowhere (no missing method: nothing is created through it), or the name is not a plain file name.
// A run that reads many methods passes the folder it got once from CartellaMetodi().
Esito<RecordMetodo> LeggiMetodo(const QString& nome, const QString& cartella = CartellaMetodi());

// Replaces the method's file by the record's 12600 bytes in one atomic write; a file listed under a Latin-1 name
// keeps that name. With `letto`, what the writer read of the file, the file is replaced only if it still holds that
// when looked at last, with the new content complete and just before it takes the old file's place: another
// program's change made before that look (a forecast added, deleted or moved, the file gone or something else in its
// place) is not written over. A change made after that look, in the instant before the replacement, is lost: the
// system cannot replace a file on condition of what it holds. The failure is the whole message: "Impossibile
// scrivere il metodo …: " and the reason ("il disco è pieno", "un altro programma lo ha cambiato nel frattempo" ...).
Esito<void> ScriviMetodo(const QString& nome, const RecordMetodo& record, const RecordMetodo* letto = nullptr);
// Whether the method's file no longer holds `mostrato`, what a window read of it and shows: its bytes differ, the
// file is gone or something else stands in its place (a folder, a FIFO, a link that leads nowhere or loops). False
// when the file cannot be read for another reason, or the name is not valid.
bool MetodoCambiato(const QString& nome, const RecordMetodo& mostrato);

// Rises with every write of a method file, so that a run keeping methods in memory knows when to read them again.
quint64 VersioneMetodi();

// The used slots 1..n: n is the slot before the first free one (calculation draw 0), at most 10.
int ContaPrevisioni(const RecordMetodo& record);

// Fills every field of prev from a used slot (1..10), EstrCorrente being the slot's calculation draw, and returns
// its colpi.
int CaricaPrevisione(const RecordMetodo& record, int slot, PrevCorrente& prev);

// The telephone text of a slot's row 0, as the forecast shows it (899.50.60.66; empty without a number).
QString TestoTelefono(const RecordMetodo& record, int slot);
