#include "KeypadSeparator.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace velarion {
namespace {

// The keypad's decimal key, whichever of the two marks the layout gives it;
// with Num Lock off the same key is the keypad's Delete and is left alone.
bool IsKeypadDecimalKey(const QKeyEvent& key) {
  return key.modifiers().testFlag(Qt::KeypadModifier) && (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma);
}

}  // namespace

TKeypadSeparator::TKeypadSeparator(QObject* parent, std::function<char()> separator)
    : QObject(parent), separator_(std::move(separator)) {}

void TKeypadSeparator::Watch(QLineEdit* edit) { edit->installEventFilter(this); }

bool TKeypadSeparator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr || !IsKeypadDecimalKey(*static_cast<QKeyEvent*>(event))) return false;
  // As typed: over the selection, at the cursor, undoable.
  edit->insert(QString(QLatin1Char(separator_())));
  return true;
}

}  // namespace velarion
