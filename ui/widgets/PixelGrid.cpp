/*
 * Paints lines, frames, areas, crosses and arrow heads aligned to device pixels at fractional
 * scales too. The constructor reads the painter's mapping once; logical positions and thicknesses
 * are then converted to device values, and the shapes are painted through InDevicePixels() under a
 * transform that takes such values. The painter is held by reference, so it must outlive the grid,
 * and its mapping should stay as it was at construction.
 */
#include "PixelGrid.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace velarion {

TPixelGrid::TPixelGrid(QPainter& painter) : painter_(painter), deviceWorld_(painter.worldTransform()) {
  // deviceTransform() holds the whole mapping: the painter's own transform,
  // the widget's place in its window and the device pixel ratio.
  const QTransform device = painter.deviceTransform();
  const bool plain =
      device.type() <= QTransform::TxScale && device.m11() > 0 && qFuzzyCompare(device.m11(), device.m22());
  // A rotated, sheared, mirrored or unevenly scaled mapping has no single scale to round by;
  // deviceWorld_ then stays the painter's own transform.
  if (!plain) return;
  logicalToDevice_ = device;
  scale_ = device.m11();
  // world' such that world' x (the rest of the mapping) is the identity.
  deviceWorld_ = device.inverted() * painter.worldTransform();
}

int TPixelGrid::Thickness(int logicalPixels) const {
  // At scale 1.5 one logical pixel becomes 2 device pixels; at 0.4 it would round to 0, and the
  // minimum keeps the line visible.
  return std::max(1, static_cast<int>(std::lround(logicalPixels * scale_)));
}

int TPixelGrid::DeviceX(int x) const {
  return static_cast<int>(std::lround(logicalToDevice_.m11() * x + logicalToDevice_.dx()));
}

int TPixelGrid::DeviceY(int y) const {
  return static_cast<int>(std::lround(logicalToDevice_.m22() * y + logicalToDevice_.dy()));
}

QPointF TPixelGrid::DeviceCentre(QPoint pixel) const {
  const double half = Thickness() / 2.0;
  return {DeviceX(pixel.x()) + half, DeviceY(pixel.y()) + half};
}

template <class Draw>
void TPixelGrid::InDevicePixels(Draw draw) const {
  // Only the transform is put back afterwards, so a draw that changes the pen or render hints must
  // save and restore them itself.
  const QTransform world = painter_.worldTransform();
  painter_.setWorldTransform(deviceWorld_);
  draw();
  painter_.setWorldTransform(world);
}

void TPixelGrid::FillDevice(QRect device, const QColor& colour) const {
  InDevicePixels([&] { painter_.fillRect(QRectF(device), colour); });
}

// A line ends where a crossing line of the same weight on its last pixel
// ends, so that frames close at their corners.
void TPixelGrid::FillRow(int y, int left, int right, const QColor& colour, int thickness) const {
  const int x0 = DeviceX(left);
  FillDevice(QRect(x0, DeviceY(y), DeviceX(right) + Thickness() - x0, Thickness(thickness)), colour);
}

void TPixelGrid::FillColumn(int x, int top, int bottom, const QColor& colour, int thickness) const {
  const int y0 = DeviceY(top);
  FillDevice(QRect(DeviceX(x), y0, Thickness(thickness), DeviceY(bottom) + Thickness() - y0), colour);
}

void TPixelGrid::FrameRect(QRect edges, const QColor& colour) const {
  FillRow(edges.top(), edges.left(), edges.right(), colour);
  FillRow(edges.bottom(), edges.left(), edges.right(), colour);
  FillColumn(edges.left(), edges.top(), edges.bottom(), colour);
  FillColumn(edges.right(), edges.top(), edges.bottom(), colour);
}

void TPixelGrid::FillArea(QRect area, const QColor& colour) const {
  // Both edges are rounded, not the width, so neighbours meet without gap or overlap: at scale 1.5
  // with no offset, an area 3 wide at 0 ends at device 5, where one starting at 3 begins.
  const int x0 = DeviceX(area.left()), y0 = DeviceY(area.top());
  FillDevice(QRect(x0, y0, DeviceX(area.right() + 1) - x0, DeviceY(area.bottom() + 1) - y0), colour);
}

// The arms are squares of the line's thickness set corner to corner, so
// each arm is equally thick all along.
void TPixelGrid::FillCross(QPoint centre, int reach, const QColor& colour) const {
  const int t = Thickness();
  // The reach is counted in whole squares: a reach of 3 at scale 1.5 with t = 2 gives 2.25, so 2
  // squares on either side of the centre one.
  const int steps = std::max(1, static_cast<int>(std::lround(reach * scale_ / t)));
  const int cx = DeviceX(centre.x()), cy = DeviceY(centre.y());
  InDevicePixels([&] {
    for (int i = -steps; i <= steps; ++i) {
      painter_.fillRect(QRectF(cx + i * t, cy + i * t, t, t), colour);
      painter_.fillRect(QRectF(cx + i * t, cy - i * t, t, t), colour);
    }
  });
}

void TPixelGrid::DrawPolyline(std::span<const QPoint> pixels, const QColor& colour) const {
  QPen pen(colour, Thickness());
  // A cosmetic pen keeps its width in device pixels whatever transform is in force.
  pen.setCosmetic(true);
  InDevicePixels([&] {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(pen);
    // Starting at 1 makes an empty or one-point line draw nothing.
    for (std::size_t i = 1; i < pixels.size(); ++i)
      painter_.drawLine(DeviceCentre(pixels[i - 1]), DeviceCentre(pixels[i]));
    painter_.restore();
  });
}

void TPixelGrid::FillArrowHead(QPoint tipPixel, QPoint direction, double length, double halfWidth,
                               const QColor& colour) const {
  // The direction is not normalised, so a unit step such as (1, 0) keeps the given length and
  // width; a longer one enlarges the head.
  const QPointF along(direction);
  // Half a thickness further on, the tip touches the outer edge of its pixel instead of the
  // centre.
  const QPointF tip = DeviceCentre(tipPixel) + along * (Thickness() / 2.0);
  const QPointF base = tip - along * (length * scale_);
  const QPointF across(-along.y() * halfWidth * scale_, along.x() * halfWidth * scale_);
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(base + across);
  head.lineTo(base - across);
  head.closeSubpath();
  InDevicePixels([&] {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.fillPath(head, colour);
    painter_.restore();
  });
}

}  // namespace velarion
