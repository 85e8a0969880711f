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

// The largest part of `area` (logical pixels of a screen whose top-left
// corner is `screenOrigin`) that lies wholly on the screen's device pixels
// at `ratio` of them a logical pixel. At a fractional ratio the platform
// rounds a device size to logical pixels, so that a free area can end half
// a device pixel past the screen's edge, and a window as large as it would
// reach one device pixel beyond.
QRect WholeDevicePixels(QRect area, QPoint screenOrigin, double ratio);

// The client area's place that puts the frame's centre on the area's centre.
QRect CentredClientRect(QRect area, QSize clientSize, QMargins frame);

// The frame `window` will have: its own once the window manager has told
// it, otherwise that of another window of the program on view (the window
// manager frames them alike), otherwise none.
QMargins ExpectedFrame(const QWidget& window);

}  // namespace velarion
