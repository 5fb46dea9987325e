// The find dialog "Cerca Estrazione" of the draw windows: a draw number or a date, handed to the window's actions.
#pragma once

#include "app/archivio/FormEstrazione.h"

#include <QString>
#include <functional>

class QWidget;

class CercaEstrazione {
public:
    using AzioneNumero = std::function<void(int n)>;
    using AzioneData = std::function<void(int giorno, int mese, int secolo, int anno)>;

    // What an answer reads as.
    struct Risposta {
        enum Tipo { Vuota, Numero, FuoriIntervallo, Data, NonValida };
        Tipo tipo = Vuota;
        int numero = 0;                                 // Numero: the draw, rounded half to even
        int giorno = 0, mese = 0, secolo = 0, anno = 0; // Data: anno is the year within the century
    };

    // The scroll bar's Min and Max name the range Min .. Max - 1.
    static QString prompt(int min, int max);
    static QString messaggioIntervallo(int min, int max);
    // A number first (so 2003 is a draw, never a year), then a date d/m/yyyy, d-m-yyyy or d.m.yyyy (a two-digit
    // year too); the century is 20 below year 45 of a century and 19 from it on, whatever century was typed.
    static Risposta leggi(const QString& risposta, int min, int max);

    // Asks with the input box and acts: an accepted number goes to `numero`, a date to `data`; a date with no
    // action of the window's own is searched with the archive store's Trova on `finestra`. The boxes are the
    // dialog's; an empty answer does nothing.
    static void esegui(FormEstrazione& finestra, int min, int max, const AzioneNumero& numero,
                       const AzioneData& data = AzioneData(), QWidget* parent = nullptr);
};
