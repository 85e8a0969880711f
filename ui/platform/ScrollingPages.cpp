#include "ScrollingPages.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabWidget>

namespace velarion {

TScrollingPages::TScrollingPages(QTabWidget& pages, QSize designedPagesSize)
    : QObject(&pages), pages_(pages), designedPagesSize_(designedPagesSize) {
  // The pages scroll from the first time the page control is smaller than
  // designed; a window that never is keeps its plain pages.
  pages_.installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowWhole(now); });
}

// Each page of the page control moves, whole, into a scroll box that takes
// its place under its tab: its controls keep their places, their order one
// above the other and, staying in the same window, their order in the tab
// chain. The box itself takes no focus.
void TScrollingPages::ScrollPages() {
  if (!scrollBoxes_.empty()) return;
  const int current = pages_.currentIndex();
  for (int k = 0; k < pages_.count(); ++k) {
    QWidget* page = pages_.widget(k);
    const QString caption = pages_.tabText(k);
    auto* box = new QScrollArea;
    box->setObjectName(QStringLiteral("ScrollBox%1").arg(k + 1));
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);
    box->setWidgetResizable(true);
    pages_.removeTab(k);
    box->setWidget(page);
    // The page showed the page control's background; it goes on doing so.
    page->setAutoFillBackground(false);
    box->viewport()->setAutoFillBackground(false);
    pages_.insertTab(k, box, caption);
    box->installEventFilter(this);
    scrollBoxes_.push_back(box);
  }
  pages_.setCurrentIndex(current);
}

// The content may not shrink below the page's designed size: the page
// control's designed size less what the tabs and the frame take, which
// depends on the style and the font and is read off the page control as it
// is laid out now.
void TScrollingPages::KeepDesignedPageSize(QScrollArea& box) {
  const QSize chrome = pages_.size() - box.size();
  const QSize designed = designedPagesSize_ - chrome;
  if (box.widget() != nullptr && box.widget()->minimumSize() != designed) box.widget()->setMinimumSize(designed);
}

bool TScrollingPages::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == &pages_ && scrollBoxes_.empty()) {
      const QSize size = static_cast<QResizeEvent*>(event)->size();
      // Not in the middle of the page control's own resize: right after it.
      if (size.width() < designedPagesSize_.width() || size.height() < designedPagesSize_.height())
        QMetaObject::invokeMethod(this, &TScrollingPages::ScrollPages, Qt::QueuedConnection);
    }
    for (QScrollArea* box : scrollBoxes_)
      if (watched == box) KeepDesignedPageSize(*box);
  }
  return false;
}

// The whole control with a little room around it: the scroll box's own
// ensureWidgetVisible() is content with an edit's text cursor.
void TScrollingPages::ShowWhole(QWidget* control) {
  constexpr int kRoom = 8;
  if (control == nullptr) return;
  for (QScrollArea* box : scrollBoxes_) {
    const QWidget* content = box->widget();
    if (content == nullptr || !content->isAncestorOf(control)) continue;
    const QRect place(control->mapTo(content, QPoint()), control->size());
    box->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + kRoom, place.height() / 2 + kRoom);
  }
}

}  // namespace velarion
