#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace velarion {

// What a screen reader learns of a drop-down list: its name is its caption
// ("Spoj č. 2, typ spoje") on every desktop, and the chosen item (or the
// prompt while nothing is chosen) is its value and its read-only text, the
// form in which AT-SPI passes a list's shown text on. Qt's own interface
// gives the chosen item as the name on Linux, so that "Konektor" would be
// read with nothing to say which list it is. Its hint is its description
// but while it is the prompt on view. The open list is its one child, as in
// Qt's own.
class TAccessibleChoiceList : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TAccessibleChoiceList(QComboBox* list);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

  void* interface_cast(QAccessible::InterfaceType type) override;

  // The shown text, read-only, with neither selection nor cursor.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QComboBox* List() const;
  QString Shown() const;
};

}  // namespace velarion
