#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace velarion {

// Where a window goes on the free area of its screen. Sizes are of the
// client area; the frame is the window manager's border around it, and a
// window's position is that of its frame's top-left corner.
struct TWindowPlace {
  QPoint FramePosition;
  QSize ClientSize;
};

// The designed place where the whole frame fits `area`; otherwise the
// client shrunk to what the area leaves beside the frame and the frame
// moved the least way into the area.
TWindowPlace FitIntoArea(QRect area, QPoint designedFramePosition, QSize designedClientSize, QMargins frame);

// The client area's place that puts the frame's centre on the area's centre.
QRect CentredClientRect(QRect area, QSize clientSize, QMargins frame);

// The frame `window` will have: its own once the window manager has told
// it, otherwise that of another window of the program on view (the window
// manager frames them alike), otherwise none.
QMargins ExpectedFrame(const QWidget& window);

}  // namespace velarion
