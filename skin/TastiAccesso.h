// Access keys of the skin controls: Alt with a control's key reaches that control in the focused window (or MDI
// child window) before the frame's menus see the key.
#pragma once

#include <QObject>

class ControlloSkin;
class QWidget;

class TastiAccesso : public QObject {
    Q_OBJECT
public:
    // Makes the control's access keys live; the first call puts the router in place.
    static void registra(ControlloSkin* controllo);

    // The window or MDI child window that a widget belongs to.
    static QWidget* ambitoDi(QWidget* w);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TastiAccesso() = default;
};
