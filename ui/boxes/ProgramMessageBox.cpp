#include "ProgramMessageBox.h"

#include <QScreen>
#include <QShowEvent>

#include "FramedPlacement.h"
#include "ProgramIcons.h"
#include "ScreenPlacement.h"

namespace velarion {

TProgramMessageBox::TProgramMessageBox(const QString& caption, const QString& text)
    : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok) {
  // The program's own icon, as its task-bar button shows it; without it
  // the window manager shows a generic one.
  setWindowIcon(ProgramIcon());
  setWindowModality(Qt::ApplicationModal);
}

// Qt centres a parentless box by its client area and a rough guess of the
// title bar, which leaves the frame above the centre. The box has its final
// size here; its native window exists, but the window manager has not
// framed it yet: the frame of the program's other windows stands in for its
// own, which is known once the box is first exposed.
void TProgramMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  if (event->spontaneous()) return;
  TFramedPlacement::Start(*this, [this](const QMargins& frame) { Centre(frame); });
}

// The client area is placed, not the frame: until the window manager has
// framed the box, Qt takes a position as that of the client area.
void TProgramMessageBox::Centre(const QMargins& frame) {
  if (screen() == nullptr) return;
  const QRect place = CentredClientRect(screen()->availableGeometry(), size(), frame);
  if (geometry() != place) setGeometry(place);
}

}  // namespace velarion
