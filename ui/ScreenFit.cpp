#include "ui/ScreenFit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>

#include "ui/FramedPlacement.h"
#include "ui/ScreenPlacement.h"

namespace velarion {

TScreenFit::TScreenFit(QMainWindow& window, QPoint designedPosition, QSize designedCentralSize)
    : QObject(&window),
      window_(window),
      designedPosition_(designedPosition),
      designedCentralSize_(designedCentralSize) {}

void TScreenFit::Place() {
  TFramedPlacement::Start(window_, [this](const QMargins& frame) { Fit(window_.screen(), frame); });
}

void TScreenFit::Fit(QScreen* screen, const QMargins& frame) {
  if (screen == nullptr) return;
  // The menu bar takes the height it needs at this width, whatever its style.
  const QSize designedClient =
      designedCentralSize_ + QSize(0, window_.menuBar()->heightForWidth(designedCentralSize_.width()));
  const TWindowPlace place = FitIntoArea(screen->availableGeometry(), designedPosition_, designedClient, frame);
  if (place.ClientSize != designedClient) ScrollCentralWidget();
  // A maximised or full-screen window is the window manager's to place.
  if (window_.windowState() != Qt::WindowNoState) return;
  if (window_.size() != place.ClientSize) window_.resize(place.ClientSize);
  if (window_.pos() != place.FramePosition) window_.move(place.FramePosition);
}

// The central widget keeps its designed size inside a scroll box; the box
// itself takes no focus, so the tab chain stays that of the controls.
void TScreenFit::ScrollCentralWidget() {
  if (scrollBox_ != nullptr) return;
  const QPointer<QWidget> focus = window_.focusWidget();
  QWidget* content = window_.takeCentralWidget();
  content->setMinimumSize(designedCentralSize_);
  scrollBox_ = new QScrollArea;
  scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
  scrollBox_->setFrameShape(QFrame::NoFrame);
  scrollBox_->setFocusPolicy(Qt::NoFocus);
  scrollBox_->setWidgetResizable(true);
  scrollBox_->setWidget(content);
  window_.setCentralWidget(scrollBox_);
  if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
  connect(qApp, &QApplication::focusChanged, scrollBox_, [this](QWidget*, QWidget* now) { ShowWhole(now); });
}

// The whole control with a little room around it: the scroll box's own
// ensureWidgetVisible() is content with an edit's text cursor.
void TScreenFit::ShowWhole(QWidget* control) {
  constexpr int kRoom = 8;
  const QWidget* content = scrollBox_->widget();
  if (control == nullptr || content == nullptr || !content->isAncestorOf(control)) return;
  const QRect place(control->mapTo(content, QPoint()), control->size());
  scrollBox_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + kRoom,
                            place.height() / 2 + kRoom);
}

}  // namespace velarion
