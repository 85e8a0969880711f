#pragma once

#include <QString>
#include <QWidget>

namespace velarion {

// Tells a screen reader of a new result, which appears in a label that has
// no focus: a name change there is not read out. The announcer is an
// accessible notification of the window, without size or pixels; it takes
// the result's text as its name and comes on view, which the desktops'
// screen readers speak (on Linux Orca speaks a notification that starts
// showing). A click that writes several results announces the last one once
// it is done; a result written before a message box is not announced (the
// box is read out instead), nor one of a click that ended in an error.
class TResultAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TResultAnnouncer(QWidget* window);

  // Keeps `text` as what the announcer of `control`'s window, if it has one,
  // says when the click is done.
  static void Announce(const QWidget* control, const QString& text);
  // Forgets what `window`'s announcer was to say.
  static void Withdraw(const QWidget& window);
  // Says what `window`'s announcer kept, if anything.
  static void Present(const QWidget& window);

 private:
  static TResultAnnouncer* Of(const QWidget& control);

  QString pending_;
};

}  // namespace velarion
