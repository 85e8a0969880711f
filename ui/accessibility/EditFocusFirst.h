#pragma once

#include <QObject>

namespace velarion {

// Lets a screen reader hear of the focus on an edit before the edit selects
// its text. An edit reached by Tab selects all its text as the focus comes
// in, before Qt reports the focus: a screen reader then hears the selection
// first, on a control it does not know yet, reads it out, and reads it
// again with the control ("0,22 vybráno", the name, "0,22 vybráno"). While
// a screen reader listens, such an edit takes the focus as from any other
// cause and selects all right after, as the event loop comes round: the
// screen reader, which asks about the edit no sooner, reads it with its
// selection once, and the selection's own event tells it nothing new.
// Installed on the application.
class TEditFocusFirst : public QObject {
 public:
  explicit TEditFocusFirst(QObject* parent);

  // Its object name, by which the application's one is found.
  static constexpr const char* kName = "EditFocusFirst";

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velarion
