// The "Seleziona Metodo" group of the check, scan and statistics windows: all the methods or the one chosen.
#pragma once

#include "platform/core/Esito.h"
#include "platform/finestre/ComboModificabile.h"

#include <QGroupBox>
#include <QRadioButton>
#include <array>

// The frame Frame2, captioned "Seleziona Metodo", with the option buttons optSelMetodo_0 ("Tutti", chosen) and
// optSelMetodo_1 ("Scegli") and the method box cmbMetodo (disabled, nothing chosen), at the same places inside the
// frame in every window; only the frame's own place and height differ. The group reports the user's clicks; what a
// click runs (a check, a scan, nothing) is the window's own.
class SelezioneMetodo : public QGroupBox {
    Q_OBJECT
public:
    // The check and the scan windows give the group fonts of its own (the caption bold 9.75 points, the options
    // bold 8.25, the box 9.75); the statistics window's group shows the window's font.
    enum class Caratteri { DellaFinestra, Propri };

    // The frame at `posto` (pixels) in `finestra`.
    SelezioneMetodo(QWidget* finestra, const QRect& posto, Caratteri caratteri);

    // The method box of a window, named "Metodo", with the list every such box starts with and nothing chosen: also
    // the forecast editor's, which has no option buttons.
    static ComboModificabile* casellaMetodo(QWidget* contenitore, const QRect& posto);

    QRadioButton* optSelMetodo(int Index) const { return m_optSelMetodo.at(Index); }
    ComboModificabile* cmbMetodo() const { return m_cmbMetodo; }

    // What a check, a scan or a run reads: every method file when "Tutti" is chosen, otherwise the method the box
    // names, as picked or as typed.
    bool tutti() const;
    QString metodo() const;
    // Whether a run may start from this choice: always with "Tutti"; with "Scegli" only when the box names a valid
    // method (ControllaNomeMetodo), else the message says why. A window asks before its run touches any file; the
    // static form judges a choice read earlier.
    Esito<void> controlla() const { return controlla(tutti(), metodo()); }
    static Esito<void> controlla(bool tutti, const QString& metodo);

    // What a click on an option does to the group, before the window does its own part: "Tutti" (0) disables the
    // box; "Scegli" (1) enables it and selects its first method. True when that selection moved the box (it stood on
    // another entry, on typed text or on none), which the list reports as a pick when the user makes it.
    bool scegli(int Index);

signals:
    // A click on an option button, also on the one already chosen; Space and the arrow keys click too.
    void optSelMetodo_Click(int Index);
    // A method picked from the list, with the mouse or the arrow keys. Typing picks nothing.
    void cmbMetodo_Click();

private:
    std::array<QRadioButton*, 2> m_optSelMetodo{};
    ComboModificabile* m_cmbMetodo = nullptr;
    // The entry the box stands on: -1 once the user types over it, as a list box's ListIndex.
    int m_indice = -1;
};
