// The Font property of the skin controls that show a caption: a font set is wholly the control's own, and one given
// through QWidget's own setter, by a caller that holds the control as a plain widget, is a setting all the same.
#pragma once

#include <QFont>

class QEvent;
class QWidget;

class FontProprio {
public:
    explicit FontProprio(QWidget* controllo) : m_controllo(controllo) {}

    // Gives `dove` the font with every attribute its own, so that Qt never hands it the host's font when that
    // changes: the control itself, or the caption alone where the control is a container whose font is its
    // caption's. The font changes this makes on the control are the setting itself, none from outside.
    void imposta(QWidget* dove, const QFont& carattere);

    // Whether `e`, received by the control, is a font given through QWidget's own setter: any change of a font the
    // control holds as its own (no change of the host's font reaches that), or a font set on the control's widget.
    // A change that only comes down from the host is no setting.
    bool daWidget(const QEvent* e) const;

private:
    QWidget* m_controllo;
    bool m_impostando = false; // inside imposta
    bool m_proprio = false;    // the control itself holds its font: it no longer inherits the host's
};
