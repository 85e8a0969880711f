#pragma once

class QWidget;

namespace velarion {

// The main window as the owner of the program's dialogs (the message boxes
// and the about box): which window owns them, how the window system is told,
// and how the keyboard goes back when one closes.

// The program's main window, if one is on view: the owner of every dialog.
QWidget* MainWindowOnView();

// Makes `box` a dialog of `owner`'s window for the window system without
// making it a child widget: the window manager or Wayland compositor keeps
// it above that window, centres it there where it places dialogs itself,
// gives it a dialog's frame and hands the keyboard back to the window when
// it closes. Call before the box is shown; nothing happens without an owner.
void MakeTransientFor(QWidget& box, const QWidget* owner);

// Asks the window system to give `window` the keyboard. QWidget's own
// activateWindow() does nothing while Qt counts the window as active
// already, which it does for a window whose dialog has the keyboard, and
// for a dialog whose owner has it.
void GiveKeyboardTo(QWidget& window);

}  // namespace velarion
