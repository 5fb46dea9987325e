// What assistive tools (screen readers, voice control) see of the program's buttons, option buttons, combo boxes,
// menu items, date pickers, spinners, frames, child windows and notices, and how their actions reach those controls.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <functional>

class QWidget;

namespace Accessibilita {

// Puts the program's views of those controls in place of Qt's, once; later calls do nothing. Qt sets its own views
// up with the application, and a view is made when a tool first asks for a control, so the controls that need these
// views call this when they are made.
//
// The views differ from Qt's where Qt's mislead a tool: a press or toggle of a button, option button or tool
// button runs the button's click, as the mouse does (Qt's toggle of an option button checked it without a click,
// so its window never reacted); a combo box keeps the name it was given whatever it holds (Qt names it by its
// text); a date picker reads its date as its value (Qt read it as the number 0); a spinner offers its value; a
// notice (EtichettaAvviso) is a notification; a menu item's press closes the menus and runs its command after the
// tool's answer (Qt's ran it at once, menus left open, and kept the tool waiting on any box the command opened); a
// frame is named by its own caption (Qt named a frame inside another by the outer one's); a child window tells whether
// it is the active one; typing into a closed drop-down list moves no reader onto the list's hidden entries.
void installa();

// A caption as read aloud: "&" marks an access key and "&&" stands for one "&".
QString testoLetto(const QString& caption);

// Runs an assistive tool's action (a press, a toggle, a menu opened) after the tool has had its answer. The action
// may open a modal box or a menu, which waits for the user: the tool would wait with it for an answer, and give up
// with an error. Nothing runs when `destinatario` is not shown, or a modal box stands in front of it, when the action
// comes or when it is delivered (the mouse cannot reach the control then either), nor when it has gone by then: an
// action queued for a window that closes meanwhile is lost with it.
void dopoLaRisposta(QWidget* destinatario, std::function<void()> azione);

// False for a control that is not shown or not enabled, and while a modal box that does not hold `controllo` waits
// for the user: a click cannot reach the control then. The one rule for every action and value a tool gives.
bool raggiungibile(const QWidget* controllo);

// The base of the program's views of the controls a user operates: whatever action a tool asks for, QAccessibleWidget's
// own included (the focus it lets a tool give), first passes the rule above.
class VistaControllo : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    void doAction(const QString& azione) final;

protected:
    // The action itself, once the rule has let it through.
    virtual void agisci(const QString& azione) { QAccessibleWidget::doAction(azione); }
};

} // namespace Accessibilita
