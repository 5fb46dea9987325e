// What assistive tools see of a menu's item or a menu bar's, and how their actions reach it.
#pragma once

class QAccessibleInterface;
class QObject;

namespace Accessibilita {

// The program's view of `o` when it is an item (a QAction) of a menu or of a menu bar; nothing for anything else, and
// nothing for an action in no menu. Qt's menus and menu bars ask for the views of their items by the item, so this
// view takes the place of Qt's own wherever the item is read.
//
// It reads as Qt's does (role, name, access key or shortcut, geometry, the submenu as its one child), and it tells
// the item the user is on as focused and selected and any item that takes the focus as focusable. Its actions are a
// click's and are delivered after the tool has had its answer: "Press" closes the open menus, gives the keys back from
// the menu bar when they were on it, and runs the item's command, which may open a box that waits for the user;
// "ShowMenu" opens the item's menu, with the closed menus it sits in, or closes it when it is open.
QAccessibleInterface* vistaVoceMenu(QObject* o);

} // namespace Accessibilita
