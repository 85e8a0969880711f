/*
 * Gives each descendant of a window that fills its own background a text colour picked from that
 * background's lightness, one colour group at a time. The window itself is not visited.
 */
#include "FixedColours.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velarion {
namespace {

// Black on a light ground, white on a dark one; a disabled control's text
// half way to its ground.
QColor TextFor(const QColor& ground, QPalette::ColorGroup group) {
  const QColor text = ground.lightnessF() >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
  if (group != QPalette::Disabled) return text;
  // On a white ground each channel of the disabled text is (0 + 1) / 2 = 0.5, a mid grey.
  return QColor::fromRgbF((text.redF() + ground.redF()) / 2, (text.greenF() + ground.greenF()) / 2,
                          (text.blueF() + ground.blueF()) / 2);
}

}  // namespace

void MatchTextToFixedBackgrounds(QWidget* window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->autoFillBackground()) continue;
    QPalette palette = widget->palette();
    const QPalette::ColorRole ground = widget->backgroundRole();
    const QPalette::ColorRole text = widget->foregroundRole();
    bool changed = false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      // A group whose ground is not set is left alone, and text already set is kept, so a second
      // run changes nothing.
      if (!palette.isBrushSet(group, ground) || palette.isBrushSet(group, text)) continue;
      palette.setColor(group, text, TextFor(palette.color(group, ground), group));
      changed = true;
    }
    if (changed) widget->setPalette(palette);
  }
}

}  // namespace velarion
