// The archive store: append, overwrite, show, delete and find draws in archivion71.dat.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/FormEstrazione.h"
#include "app/archivio/FormSomDif.h"
#include "app/archivio/NumeriLotto.h"
#include "platform/core/Esito.h"

#include <QString>
#include <optional>

class clsGestione {
public:
    // The store holds no copy of the archive: every operation reads the file afresh, once. A file that exists but
    // cannot be read whole ends the operation with the reason: no draw is shown, and nothing is written over a
    // file whose content is unknown. The window decides the message of a failure.

    // A write goes ahead only while the file is what the window last read (FormEstrazione::archivioLetto) and,
    // at its last look just before it replaces the file, what the write itself read (a change made in the instant
    // between that look and the replacement is not seen): a window that shows a draw another program has since
    // moved or changed would otherwise put it back over another draw. After a write the window holds what was
    // written.

    // Without n appends the window's draw after the last one, dated by its date picker (today when empty);
    // with n overwrites slot n with the window's numbers, keeping the date shown. Nothing is written when
    // the draw is refused, the archive has changed since the window read it, or the file cannot be read or written.
    Esito<void> salva(FormEstrazione& w, std::optional<int> n = std::nullopt);
    // Shows slot n: index, date text, 55 numbers (lifting the cells' mask). The window is left as it was when
    // the archive cannot be read.
    Esito<void> Visualizza(FormEstrazione& w, int n);
    // Deletes draw n, moving the later ones down, then shows the draw now at slot n. Nothing changes when the
    // archive has changed since the window read it.
    Esito<void> cancella(FormEstrazione& w, qint16 n);
    // The archive file no longer holds what the window last read: a refused write was refused for that, and the
    // window is out of date. False for a window that keeps nothing or when the file cannot be read.
    static bool cambiato(const FormEstrazione& w);
    // Finds the first draw on or after the date within the archive's order, shows it and moves the scroll bar
    // to it. Not found: the message "Inserisci una data corretta" is returned and the window is unchanged.
    Esito<void> Trova(FormEstrazione& w, int giorno, int mese, int secolo, int anno);

    // The sums-and-distances window: shows draw n's date and index, then its pair table in the measure that the
    // window's option buttons choose (none chosen: the table last filled, zeros for a new store), and paints yellow
    // every cell whose value occurs again in its column (the window paints them all silver before). Nothing is shown
    // when n is no slot of the archive or the archive cannot be read.
    Esito<void> VisualizzaSomDif(FormSomDif& frm, int n);
    // The pair table that the last measure filled: column k (0..9) for the wheel w (1..10).
    qint16 SomDif(int k, int w) const { return m_somDif[std::size_t(k)][std::size_t(w - 1)]; }

    // The search of Trova alone: the slot found, or nullopt.
    static std::optional<int> cercaData(const ArchivioEstr& a, int giorno, int mese, int secolo, int anno);
    // Its first steps: from slot 1 the first slot of the century, from there the first of the year within the
    // century, from there the first of the month (each step tests its own byte only); nullopt past slot 15000.
    static std::optional<int> cercaMese(const ArchivioEstr& a, int mese, int secolo, int anno);

private:
    // The window read something other than a.
    static bool superato(const FormEstrazione& w, const ArchivioEstr& a);
    // Shows slot n of the archive a (nothing outside 1..15000) and keeps a as what the window read.
    static void mostra(FormEstrazione& w, const ArchivioEstr& a, int n);

    // The measures of the pair table for draw n of the archive: the cyclometric distance, the mathematical
    // distance and the sum brought back into 1..90.
    void CalcolaDistCiclo(const ArchivioEstr& archivio, int n);
    void CalcolaDistMat(const ArchivioEstr& archivio, int n);
    void CalcolaSomma(const ArchivioEstr& archivio, int n);
    void riempiSomDif(const ArchivioEstr& archivio, int n, qint16 (*misura)(qint32, qint32));

    NumeriLotto::TabellaCoppie<FormSomDif::Colonne> m_somDif{};
};
