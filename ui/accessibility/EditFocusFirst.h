#pragma once

#include <QObject>

namespace velarion {

// Tells a screen reader of the focus on an edit before the edit selects its
// text. An edit reached by Tab selects all its text as the focus comes in,
// before Qt reports the focus: a screen reader then hears the selection
// first, on a control it does not know yet, reads it out, and reads it
// again with the control ("0,22 vybráno", the name, "0,22 vybráno").
// Reported first, the focus is read with its selection once, and the
// selection's own event finds nothing new. Qt's report that follows is of
// the focus the screen reader already has. Installed on the application.
class TEditFocusFirst : public QObject {
 public:
  explicit TEditFocusFirst(QObject* parent);

  // Its object name, by which the application's one is found.
  static constexpr const char* kName = "EditFocusFirst";

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velarion
