#pragma once

#include <QObject>

class QEvent;
class QLabel;
class QPoint;

namespace velarion {

// What makes a label a result: the result font, with its underline drawn by
// the label itself one pixel clear of the commas' tails (the font's own
// underline runs through them at 13 pixels, and "0,15" reads as "0.15");
// the value can be selected with the mouse (a double or triple click takes
// it whole) and copied with Ctrl+C or the context menu "Kopírovat" (the
// whole value when nothing is selected). A
// click gives the label the keyboard, Tab never does: the tab order stays
// the window's own.
class TResultLabel : public QObject {
  Q_OBJECT

 public:
  // Owned by the label from then on.
  static void Install(QLabel* label);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TResultLabel(QLabel* label);

  // The context menu's command.
  static QString CopyCommandText();

  void PaintUnderline() const;
  void ShowContextMenu(const QPoint& globalPosition) const;
  void Copy() const;

  QLabel* label_;
};

}  // namespace velarion
