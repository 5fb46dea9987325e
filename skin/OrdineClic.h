// The order in which the skin controls raise their mouse events for a click and a double click.
#pragma once

class QEvent;
class QMouseEvent;
class QObject;

// A click is MouseDown, MouseUp, Click; a double click is MouseDown, MouseUp, Click, DblClick, MouseUp: the second
// press is the DblClick, never a second MouseDown or Click. Qt hands a widget that second press as a double-click
// event in place of a press; this turns the events of a control and of its constituents into that order.
class OrdineClic {
public:
    enum class Pressione {
        MouseDown, // a press
        DblClick,  // the left button's second press of a double click
        Nessuna,   // another button's second press: it raises nothing, its release still raises MouseUp
    };
    // A press or a double-click event on `parte` (the control or one of its constituents).
    Pressione premuto(const QObject* parte, const QMouseEvent* e);

    struct Rilascio {
        bool MouseUp = false;
        bool Click = false;
    };
    // A release on `parte`; `dentro` when it happened over that part. Only a release on the part that took the
    // press raises MouseUp (a press the control dropped leaves its release unanswered); Click follows for the
    // left button released over the part, unless the release ends a double click.
    Rilascio rilasciato(const QObject* parte, const QMouseEvent* e, bool dentro);

    // The part whose press is under way, null when none is.
    const QObject* parte() const { return m_parte; }

    // A press, double click, move or release: the events a disabled control takes none of.
    static bool eventoMouse(const QEvent* e);

private:
    const QObject* m_parte = nullptr;
    bool m_doppio = false;
};
