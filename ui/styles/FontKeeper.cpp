#include "FontKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace velarion {

TFontKeeper::TFontKeeper(const QFont& designed) : QObject(qApp), designed_(designed) {
  // Every property counts as set, so that no part of another font (a
  // theme's hinting or letter spacing) is merged into it.
  designed_.setResolveMask(QFont::AllPropertiesResolved);
}

void TFontKeeper::Install(const QFont& designed) {
  auto* keeper = new TFontKeeper(designed);
  qApp->installEventFilter(keeper);
  keeper->Restore();
}

// QApplication::setFont() tells the application object first, then every
// widget; the designed font is back in place before any widget lays out. A
// font for one class of widgets (QApplication::setFont(font, "QMenu")) is
// told to those widgets only.
bool TFontKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ApplicationFontChange || restoring_) return false;
  if (watched == qApp) {
    if (QApplication::font() != designed_) Restore();
  } else if (watched->isWidgetType() && QApplication::font(static_cast<QWidget*>(watched)) != designed_) {
    Restore();
  }
  return false;
}

// Also drops the fonts a platform theme gives classes of widgets (menus,
// message boxes, hints, lists): QApplication::setFont without a class name
// clears them.
void TFontKeeper::Restore() {
  restoring_ = true;
  QApplication::setFont(designed_);
  restoring_ = false;
}

}  // namespace velarion
