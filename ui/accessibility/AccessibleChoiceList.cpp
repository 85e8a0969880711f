/*
 * Presents a combo box through two accessible interfaces at once, the widget one and a read-only
 * text one. Shown() supplies the value and the text alike, so the two cannot disagree. State,
 * child and actions are read from the live popup view, and the editing calls of the text interface
 * do nothing.
 */
#include "AccessibleChoiceList.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace velarion {

TAccessibleChoiceList::TAccessibleChoiceList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* TAccessibleChoiceList::List() const { return static_cast<QComboBox*>(widget()); }

QString TAccessibleChoiceList::Shown() const {
  const QComboBox* list = List();
  // An index below zero means nothing is chosen, and the prompt is shown instead.
  return list->currentIndex() < 0 ? list->placeholderText() : list->currentText();
}

QString TAccessibleChoiceList::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Shown();
  // The test below compares wording, not the index, so a hint that equals the chosen item's text
  // is dropped as well.
  const QString text = QAccessibleWidget::text(kind);
  // The hint is the prompt the list shows until the first choice: a screen
  // reader would read it twice, as the value and again as the description.
  if (kind == QAccessible::Description && text == Shown()) return {};
  return text;
}

QAccessible::State TAccessibleChoiceList::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  state.hasPopup = true;
  // Expanded and collapsed are set as opposites from the view's visibility, which doAction() also
  // tests to decide between opening and closing.
  state.expanded = List()->view()->isVisible();
  state.collapsed = !state.expanded;
  return state;
}

int TAccessibleChoiceList::childCount() const { return 1; }

QAccessibleInterface* TAccessibleChoiceList::child(int index) const {
  return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int TAccessibleChoiceList::indexOfChild(const QAccessibleInterface* child) const {
  // Compares the underlying widgets rather than the interface pointers; anything but the popup
  // view, null included, gives -1.
  return child != nullptr && child->object() == List()->view() ? 0 : -1;
}

QStringList TAccessibleChoiceList::actionNames() const { return {showMenuAction(), pressAction()}; }

void TAccessibleChoiceList::doAction(const QString& action) {
  // Both accepted actions toggle the popup, and unknown names are ignored.
  if (action != showMenuAction() && action != pressAction()) return;
  if (List()->view()->isVisible())
    List()->hidePopup();
  else
    List()->showPopup();
}

QStringList TAccessibleChoiceList::keyBindingsForAction(const QString& /*action*/) const { return {}; }

}  // namespace velarion

namespace velarion {

void* TAccessibleChoiceList::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: with two base classes the text part lies at another address than the
  // object's start, and a void pointer cannot be adjusted later.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TAccessibleChoiceList::text(int startOffset, int endOffset) const {
  const QString shown = Shown();
  if (startOffset < 0 || endOffset < startOffset) return {};
  // The end offset is exclusive: for "Konektor", 2 and 5 give "nek". An end past the text is cut
  // to its length, and a start past it gives an empty string.
  return shown.mid(startOffset, endOffset - startOffset);
}

int TAccessibleChoiceList::characterCount() const { return static_cast<int>(Shown().size()); }

// The output offsets are written even though there is no selection, so the caller never reads
// unset values.
void TAccessibleChoiceList::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

int TAccessibleChoiceList::selectionCount() const { return 0; }

void TAccessibleChoiceList::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void TAccessibleChoiceList::removeSelection(int /*selectionIndex*/) {}

void TAccessibleChoiceList::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) {}

int TAccessibleChoiceList::cursorPosition() const { return 0; }

void TAccessibleChoiceList::setCursorPosition(int /*position*/) {}

// The text field as a whole: enough for a magnifier to follow the list.
QRect TAccessibleChoiceList::characterRect(int /*offset*/) const { return rect(); }

// No offset is worked out for a point, because characterRect() gives the same rectangle for every
// character.
int TAccessibleChoiceList::offsetAtPoint(const QPoint& /*point*/) const { return -1; }

void TAccessibleChoiceList::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

// The whole text is reported as one run without attributes, from 0 to its length, whatever offset
// is asked for.
QString TAccessibleChoiceList::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace velarion
