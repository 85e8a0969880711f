/*
 * Ownership and activation go through the native windows behind the widgets, which a widget may
 * not have before it is shown.
 */
#include "DialogOwner.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

namespace velarion {

void MakeTransientFor(QWidget& box, const QWidget* owner) {
  if (owner == nullptr) return;
  QWindow* ownerHandle = owner->window()->windowHandle();
  if (ownerHandle == nullptr) return;
  // The box's own native window, made now so that it can name its owner.
  box.winId();
  // A box shown again under the same owner is already linked and is left alone.
  if (box.windowHandle() != nullptr && box.windowHandle()->transientParent() != ownerHandle)
    box.windowHandle()->setTransientParent(ownerHandle);
}

void GiveKeyboardTo(QWidget& window) {
  if (QWindow* handle = window.window()->windowHandle())
    handle->requestActivate();
  else
    window.activateWindow();
}

QWidget* MainWindowOnView() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  // The about box is a plain QWidget, so the cast passes over it.
  for (QWidget* window : windows)
    if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible()) return window;
  return nullptr;
}

}  // namespace velarion
