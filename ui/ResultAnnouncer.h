#pragma once

#include <QString>
#include <QWidget>

namespace velarion {

// Tells a screen reader of a new result, which appears in a label that has
// no focus: a name change there is not read out. The announcer is an
// accessible notification of the window, without size or pixels; it takes
// the result's text as its name and comes on view, which the desktops'
// screen readers speak (on Linux Orca speaks a notification that starts
// showing). A click that writes several results announces the last one,
// once it is done; none is announced over a message box.
class TResultAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TResultAnnouncer(QWidget* window);

  // Announces `text` through the announcer of `control`'s window, if it has one.
  static void Announce(const QWidget* control, const QString& text);

 private:
  void Present();

  QString pending_;
  bool scheduled_ = false;
};

}  // namespace velarion
