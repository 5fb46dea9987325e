// The forecast editor's texts: read into a forecast to store, and rebuilt from a stored slot.
#pragma once

#include "forecasts/core/CodificaPrevisione.h"
#include "forecasts/core/RecordMetodo.h"

#include <QString>

// The fields a forecast is typed into, as the user left them.
struct TestiPrevisione {
    QString telefono; // 899.50.60.66
    QString ruote;    // Ba-Ca-Tutte
    QString colpi;    // the chosen number of colpi, "1".."30"; empty when none is chosen
    QString ambate;   // 21;36
    QString ambi;     // 15-50;25-12;66-10
    QString sorti;    // 15-50-66-71;25-12-10

    friend bool operator==(const TestiPrevisione&, const TestiPrevisione&) = default;
};

// How reading the texts ended: read, one of the refusals the user is told about by name, or any other failure
// (a part that is not a number, a value that does not fit its byte, a list that does not fit its row).
enum class LetturaTesti { Letti, RuoteErrate, TroppiAmbi, TroppeSorti, Errore };

struct AnalisiTesti {
    LetturaTesti esito = LetturaTesti::Letti;
    PrevisioneDaSalvare previsione; // complete only when esito is Letti
};

// Reads the draw shown (its index and its date text d/m/yyyy) and the texts, in this order, stopping at the first
// failure: draw, date, telephone, wheels, colpi, ambate, ambi secchi (their count, then their numbers), sorti
// superiori (likewise).
// - telephone: its blank-trimmed text split at "."; the first group 0..2559, at most 176 further groups 0..255.
// - wheels: the blank-trimmed text split at "-"; each token, upper-cased but not trimmed, one of BA..NAZ, TUTTE.
// - ambate: the text as typed split at ";", each part one number; an empty text holds none.
// - ambi secchi and sorti superiori: groups split at ";", numbers at "-"; a list needing more than 180 bytes
//   (its numbers and one closing byte per group, counted on the text as typed) is refused by name. Ambi secchi
//   are read from the blank-trimmed text, sorti superiori as typed. An empty group is kept; a group of ambi
//   secchi with a single number is a failure, since it names no pair.
// A number may have blanks around it; it is decimal digits only.
AnalisiTesti LeggiTesti(const QString& lblnestr, const QString& lbldataestr, const TestiPrevisione& testi);

// The texts of a stored forecast as the editor shows it when it is picked: the telephone text, the wheel
// tokens joined by "-", the colpi, the ambate joined by ";", the groups joined by ";" and their numbers by "-".
TestiPrevisione TestiDaSlot(const RecordMetodo& r, int slot);

// The entry of a stored forecast in the editor's list, e.g. "Previsione n.1 del 03/01/2000".
QString VocePrevisione(const RecordMetodo& r, int slot);
