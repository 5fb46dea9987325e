// Access keys: Alt with a letter or digit reaches the control that the letter marks in the focused window (or MDI
// child window) before the frame's menus see the key, as a dialog's own keys come before its owner's.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class TastiAccesso : public QObject {
    Q_OBJECT
public:
    // A control that answers to access keys of its own (the skin controls); Qt's buttons answer to the letter their
    // text marks with "&" without this.
    class Bersaglio {
    public:
        // The letters and digits, lower case, that reach the control with Alt.
        virtual QString tastiAccesso() const = 0;
        // The key was pressed and the control is the only one of its window to answer to it.
        virtual void premiDaTasto() = 0;

    protected:
        ~Bersaglio() = default;
    };

    // Puts the router in place, once; later calls do nothing. The frame, Qt's buttons of the program and the skin
    // controls call it when they are made.
    static void installa();

    // The window or MDI child window that a widget belongs to.
    static QWidget* ambitoDi(QWidget* w);

    // The access key of a caption: the character after a single "&", lower case ("&&" is a plain "&"); a null QChar
    // when there is none.
    static QChar tastoDi(const QString& caption);

    // Moves the focus to `controllo`, as a click would move it, before an access key presses it. False when the press
    // must go no further: the control went meanwhile, or a number cell refused to let the focus go.
    static bool portaFuoco(QWidget* controllo);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TastiAccesso() = default;
};
