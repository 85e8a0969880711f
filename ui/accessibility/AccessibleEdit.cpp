/*
 * Answers a screen reader's questions about a one-line edit and carries out the changes it asks
 * for. No text or selection is kept here: the methods read or change the widget itself, so the
 * answers follow what is in the edit now. The text methods are reached through the pointers that
 * interface_cast hands out. Ranges come as a start and an exclusive end, while QLineEdit takes a
 * start and a length, so the methods convert between the two.
 */
#include "AccessibleEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace velarion {

TAccessibleEdit::TAccessibleEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* TAccessibleEdit::Edit() const { return static_cast<QLineEdit*>(widget()); }

QString TAccessibleEdit::text(QAccessible::Text kind) const {
  // An edit that masks or hides its input, or an empty one, falls through to Qt's own answer.
  if (kind == QAccessible::Value && Edit()->echoMode() == QLineEdit::Normal && !Edit()->text().isEmpty())
    return Edit()->text();
  const QString text = QAccessibleWidget::text(kind);
  if (text.isEmpty() && kind == QAccessible::Description) return Edit()->placeholderText();
  return text;
}

void TAccessibleEdit::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  // As typed: the edit's validator has its say.
  QString value = text;
  int position = 0;
  // Only Acceptable passes: an Intermediate value is refused too and the edit keeps its old text.
  // validate() may rewrite value, and the rewritten one is then set.
  if (Edit()->validator() != nullptr && Edit()->validator()->validate(value, position) != QValidator::Acceptable)
    return;
  Edit()->setText(value);
}

QAccessible::State TAccessibleEdit::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !Edit()->isReadOnly();
  state.readOnly = Edit()->isReadOnly();
  state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
  state.selectableText = true;
  return state;
}

void* TAccessibleEdit::interface_cast(QAccessible::InterfaceType type) {
  // Each base class has its own address within the object, so the cast must be made before the
  // pointer becomes a void*.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TAccessibleEdit::text(int startOffset, int endOffset) const {
  if (startOffset < 0 || endOffset < startOffset) return {};
  // In "0,22" the offsets 1 and 3 become mid(1, 2), which gives ",2"; mid() cuts an end beyond the
  // text.
  return Edit()->text().mid(startOffset, endOffset - startOffset);
}

int TAccessibleEdit::characterCount() const { return static_cast<int>(Edit()->text().size()); }

void TAccessibleEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
  *startOffset = Edit()->selectionStart();
  *endOffset = *startOffset + Edit()->selectionLength();
}

int TAccessibleEdit::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void TAccessibleEdit::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TAccessibleEdit::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Edit()->deselect();
}

void TAccessibleEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
}

int TAccessibleEdit::cursorPosition() const { return Edit()->cursorPosition(); }

void TAccessibleEdit::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

// On the screen, from the cursor's rectangle, the one place the edit tells
// with its text scrolled and its margins as drawn.
QRect TAccessibleEdit::characterRect(int offset) const {
  const QLineEdit* edit = Edit();
  const QString shown = edit->displayText();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(edit->font());
  const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // Steps from the cursor to the character by the difference of two text widths, so scrolling and
  // margins cancel out. With the cursor at x 40 after three characters 8 pixels wide, offset 1
  // starts at 40 + 8 - 24 = 24.
  const int left = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                   metrics.horizontalAdvance(shown.left(edit->cursorPosition()));
  const QRect local(left, cursor.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), cursor.height());
  return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleEdit::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Edit()->mapFromGlobal(point);
  if (!Edit()->rect().contains(local)) return -1;
  return Edit()->cursorPositionAt(local);
}

void TAccessibleEdit::scrollToSubstring(int startIndex, int endIndex) {
  // The start comes last, so the cursor is left there.
  Edit()->setCursorPosition(endIndex);
  Edit()->setCursorPosition(startIndex);
}

QString TAccessibleEdit::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  // For "0,22" the offsets 0 to 4 all get the run 0 to 4, the end position included; offset 5 gets
  // the empty run 5 to 5.
  if (offset < 0 || offset > *endOffset) *startOffset = *endOffset = offset;
  return {};
}

void TAccessibleEdit::deleteText(int startOffset, int endOffset) {
  Edit()->setSelection(startOffset, endOffset - startOffset);
  Edit()->del();
}

void TAccessibleEdit::insertText(int offset, const QString& text) {
  // insert() works at the cursor, so the cursor has to be moved first.
  Edit()->setCursorPosition(offset);
  Edit()->insert(text);
}

void TAccessibleEdit::replaceText(int startOffset, int endOffset, const QString& text) {
  Edit()->setSelection(startOffset, endOffset - startOffset);
  Edit()->insert(text);
}

}  // namespace velarion
