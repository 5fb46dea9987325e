// Modal message and input boxes with Italian buttons, and the seam that lets tests answer them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace vb {
// Styles and answers as the program's code names them.
enum Stile { vbOKOnly = 0, vbYesNo = 4, vbExclamation = 48 };
enum Risposta { vbOK = 1, vbYes = 6, vbNo = 7 };
} // namespace vb

// The program's own title, shown by a box that is given no title. The program sets it once at start-up; until then
// a box without a title shows the application's display name.
void setTitoloProgramma(const QString& titolo);
QString titoloProgramma();

// Shows a modal box, its text as plain text (a name such as <h1>x shows as typed). No title (nullopt) shows the
// program's title; an empty title shows an empty title bar. The first button is the default one, so Enter answers "Sì"
// or "OK".
int MsgBox(const QString& prompt, int stile = vb::vbOKOnly, const std::optional<QString>& titolo = std::nullopt,
           QWidget* parent = nullptr);

// Asks for a line of text, the prompt shown as plain text; cancel gives the empty text.
QString InputBox(const QString& prompt, const QString& titolo = QString(), const QString& predefinito = QString(),
                 QWidget* parent = nullptr);

// Lets tests answer the boxes without a person. While active no box is shown: each box is recorded and takes
// the next queued answer (message boxes default to their first button, input boxes to the empty text).
class DialogSeam {
public:
    struct Mostrato {
        bool input = false; // an input box rather than a message box
        QString prompt;
        QString titolo;
        int stile = 0;
    };

    static void attiva(bool on = true);
    static bool attivo();
    static void rispondi(int risposta);       // next message box answer (vb::vbYes, vb::vbNo, vb::vbOK)
    static void digita(const QString& testo); // next input box answer
    static void annullaInput();               // next input box is cancelled
    static QList<Mostrato> mostrati();        // every box shown since the last reset, oldest first
    static QStringList messaggi();            // their prompts
    static void azzera();                     // forget shown boxes and queued answers
};
