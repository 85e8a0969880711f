#include "ScreenPlacement.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace velarion {
namespace {

QMargins FrameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// The start that keeps [start, start + length) inside [low, low + room),
// nearest to `wanted`; the low edge wins where it cannot fit.
int Clamp(int wanted, int low, int room, int length) { return std::max(low, std::min(wanted, low + room - length)); }

}  // namespace

TWindowPlace FitIntoArea(QRect area, QPoint designedFramePosition, QSize designedClientSize, QMargins frame) {
  const QRect designed(designedFramePosition, designedClientSize.grownBy(frame));
  if (area.contains(designed)) return {designedFramePosition, designedClientSize};
  const QSize client = designedClientSize.boundedTo(area.size().shrunkBy(frame)).expandedTo(QSize(1, 1));
  const QSize outer = client.grownBy(frame);
  return {QPoint(Clamp(designed.x(), area.x(), area.width(), outer.width()),
                 Clamp(designed.y(), area.y(), area.height(), outer.height())),
          client};
}

QRect WholeDevicePixels(QRect area, QPoint screenOrigin, double ratio) {
  // A far edge at `logical` (rounded from the device edge) stands for a
  // device edge no nearer than `nearest`; the last logical edge that still
  // maps, rounded, onto or inside that one is kept.
  const auto wholeEdge = [ratio](int logical) {
    const double nearest = std::ceil((logical - 0.5) * ratio);
    return std::min(logical, static_cast<int>(std::ceil((nearest + 0.5) / ratio)) - 1);
  };
  const int right = screenOrigin.x() + wholeEdge(area.x() + area.width() - screenOrigin.x());
  const int bottom = screenOrigin.y() + wholeEdge(area.y() + area.height() - screenOrigin.y());
  area.setWidth(right - area.x());
  area.setHeight(bottom - area.y());
  return area;
}

QRect CentredClientRect(QRect area, QSize clientSize, QMargins frame) {
  const QSize outer = clientSize.grownBy(frame);
  return {QPoint(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                 area.y() + (area.height() - outer.height()) / 2 + frame.top()),
          clientSize};
}

QMargins ExpectedFrame(const QWidget& window) {
  const QMargins own = FrameOf(window);
  if (!own.isNull()) return own;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (const QWidget* other : windows)
    if (other != &window && other->isVisible() && other->isWindow() && !FrameOf(*other).isNull())
      return FrameOf(*other);
  return {};
}

}  // namespace velarion
