/*
 * Presents a combo box to assistive tools by reading the live widget on each call, so nothing here
 * has to be kept in step with it. Value, state and actions come from the combo box and its popup
 * view, and other texts fall through to QAccessibleWidget.
 */
#include "ui/AccessibleChoiceList.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace velarion {

TAccessibleChoiceList::TAccessibleChoiceList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* TAccessibleChoiceList::List() const { return static_cast<QComboBox*>(widget()); }

QString TAccessibleChoiceList::text(QAccessible::Text kind) const {
  const QComboBox* list = List();
  // An index of -1 means no choice yet, so the prompt stands in for the value.
  if (kind == QAccessible::Value) return list->currentIndex() < 0 ? list->placeholderText() : list->currentText();
  return QAccessibleWidget::text(kind);
}

QAccessible::State TAccessibleChoiceList::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  state.hasPopup = true;
  state.expanded = List()->view()->isVisible();
  state.collapsed = !state.expanded;
  return state;
}

int TAccessibleChoiceList::childCount() const { return 1; }

QAccessibleInterface* TAccessibleChoiceList::child(int index) const {
  return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int TAccessibleChoiceList::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && child->object() == List()->view() ? 0 : -1;
}

QStringList TAccessibleChoiceList::actionNames() const {
  return {showMenuAction(), pressAction()};
}

void TAccessibleChoiceList::doAction(const QString& action) {
  if (action != showMenuAction() && action != pressAction()) return;
  // The same visibility test as in state(), so the action closes exactly what is reported as
  // expanded.
  if (List()->view()->isVisible())
    List()->hidePopup();
  else
    List()->showPopup();
}

QStringList TAccessibleChoiceList::keyBindingsForAction(const QString& /*action*/) const { return {}; }

}  // namespace velarion
