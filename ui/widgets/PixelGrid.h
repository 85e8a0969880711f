#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QTransform>
#include <span>

class QPainter;

namespace velarion {

// Line work on whole device pixels, for the route diagram and the charts.
// Callers give places in the painter's logical pixels; at a device pixel
// ratio of 1.25 or 1.5 a logical pixel covers one or two device pixels by
// turns, so logical one-pixel rectangles would come out one or two device
// pixels thick by turns. Here every line starts on the device pixel where its
// logical pixel starts and is a fixed whole number of device pixels thick,
// the same for every line of that weight, at any ratio and any offset of the
// painter. At ratios 1 and 2 that is exactly the logical pixels.
//
// The painter must map logical to device pixels without rotation or shear
// (a translation and the ratio); under any other mapping the ratio is taken as 1.
class TPixelGrid {
 public:
  explicit TPixelGrid(QPainter& painter);

  // Device pixels per logical pixel along a line, and how thick in whole
  // device pixels a line of `logicalPixels` is drawn.
  double Scale() const { return scale_; }
  int Thickness(int logicalPixels = 1) const;

  // A row of logical pixels from left to right inclusive, `thickness` logical
  // pixels thick downwards; a column likewise, reaching to the right.
  void FillRow(int y, int left, int right, const QColor& colour, int thickness = 1) const;
  void FillColumn(int x, int top, int bottom, const QColor& colour, int thickness = 1) const;
  // The four one-pixel sides of a rectangle given by its edge pixels.
  void FrameRect(QRect edges, const QColor& colour) const;
  // An area filled edge to edge, such as a background.
  void FillArea(QRect area, const QColor& colour) const;

  // An upright cross ("x") centred on a logical pixel, its arms `reach`
  // logical pixels long each way and one line thick all along.
  void FillCross(QPoint centre, int reach, const QColor& colour) const;

  // Straight antialiased segments joining the centres of the lines drawn on
  // these logical pixels, one line thick.
  void DrawPolyline(std::span<const QPoint> pixels, const QColor& colour) const;

  // A filled, antialiased arrow head whose point is the far edge of
  // `tipPixel`, the last pixel of a one-pixel line running in `direction`
  // (a unit step such as (0, -1) for up); `length` and `halfWidth` are in
  // logical pixels.
  void FillArrowHead(QPoint tipPixel, QPoint direction, double length, double halfWidth, const QColor& colour) const;

  // The device pixel where the line drawn on a logical pixel starts.
  int DeviceX(int x) const;
  int DeviceY(int y) const;

 private:
  // The centre of the line drawn on a logical pixel, in device pixels.
  QPointF DeviceCentre(QPoint pixel) const;
  // Runs draw with the painter's units set to device pixels.
  template <class Draw>
  void InDevicePixels(Draw draw) const;
  void FillDevice(QRect device, const QColor& colour) const;

  QPainter& painter_;
  QTransform logicalToDevice_;  // identity when the painter's mapping is not a plain one
  QTransform deviceWorld_;      // the world transform under which a unit is a device pixel
  double scale_ = 1;
};

}  // namespace velarion
