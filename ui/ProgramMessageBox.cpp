#include "ui/ProgramMessageBox.h"

#include <QIcon>
#include <QScreen>
#include <QShowEvent>

#include "ui/ScreenPlacement.h"

namespace velarion {

TProgramMessageBox::TProgramMessageBox(const QString& caption, const QString& text)
    : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok) {
  // The title-bar icon of every window of the program; without it the
  // window manager shows a generic one.
  setWindowIcon(QIcon(QStringLiteral(":/icons/velarion-window.png")));
  setWindowModality(Qt::ApplicationModal);
}

// Qt centres a parentless box by its client area and a rough guess of the
// title bar, which leaves the frame above the centre. The box has its final
// size here; its native window exists, but the window manager has not
// framed it yet, so the client area is placed, not the frame.
void TProgramMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  if (event->spontaneous() || screen() == nullptr) return;
  setGeometry(CentredClientRect(screen()->availableGeometry(), size(), ExpectedFrame(*this)));
}

}  // namespace velarion
