// A toolbar button that a keyboard user works as the mouse does: Enter presses it as Space does, and on a button
// with a drop-down menu Space, Enter, Down and Alt+Down open the menu, whose items then go by the arrows and Enter.
#pragma once

#include <QToolButton>

class PulsanteToolbar : public QToolButton {
    Q_OBJECT
public:
    explicit PulsanteToolbar(QWidget* parent = nullptr);

    // Opens the drop-down menu under the button, its first item highlighted, and returns at once: the item chosen
    // acts as one clicked with the mouse.
    void apriMenu();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
