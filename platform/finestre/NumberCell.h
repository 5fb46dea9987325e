// A masked number cell: a "##" mask keeps it to two digits, an empty mask lifts it.
#pragma once

#include <QLineEdit>

class NumberCell : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberCell(QWidget* parent = nullptr);

    QString Mask() const { return m_mask; }
    // "#" stands for one digit; "" accepts any text.
    void setMask(const QString& mask);

    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }

    // True from the moment a cell refuses to let the focus go until it has taken it back: a control that the
    // focus was moving to must not act on the press or key that moved it.
    static bool fuocoTrattenuto();

    // Whether a cell is checked when the focus moves from it to `controllo`; true for every control unless set
    // otherwise. A control that does not cause validation (a window's "Esci") can be reached from a cell that holds no
    // valid value yet: the cell's check then waits until the focus goes on from there to a control that does, and is
    // dropped when the focus comes back to the cell or its window closes. The window's own frame is no control and
    // checks nothing either: a press on its title bar or its close box leaves the check waiting in the same way.
    static void setCausesValidation(QWidget* controllo, bool causa);
    static bool causesValidation(const QWidget* controllo);

signals:
    // Raised when the focus is about to leave a cell the user was in; set cancel to keep the focus there.
    void Validate(bool& cancel);

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    friend class ControlloRinviato;
    // Raises Validate; when cancelled the cell takes the focus back once the move under way has finished.
    void convalida();

    QString m_mask;
};
