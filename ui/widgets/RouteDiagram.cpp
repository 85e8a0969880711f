#include "RouteDiagram.h"

#include <QFontMetricsF>
#include <QPainter>

#include "AppFonts.h"
#include "PixelGrid.h"

namespace velarion {

namespace {

// The picture's size and the widget's designed size around it.
constexpr QSize kPictureSize(866, 200);
constexpr QSize kBoxSize(873, 209);

// All coordinates below are pixels of the picture; a rectangle covers the
// pixels from its left/top to its right/bottom edge inclusive.
constexpr int kFibreLeft = 47;
constexpr int kFibreRight = 819;
constexpr int kFibreTop = 115;  // 2 px thick: rows 115 and 116
constexpr int kFibreThickness = 2;
constexpr int kJointTop = 92;  // every joint's rectangles: rows 92 to 139
constexpr int kJointHeight = 48;
constexpr int kEndFaceTop = 79;  // the end faces of joints 1 and 5: rows 79 to 152
constexpr int kEndFaceBottom = 152;
constexpr int kEndJointWidth = 18;  // joints 1 and 5: columns 30..47 and 819..836
constexpr int kHalfCouplingWidth = 9;
constexpr int kLeftEndFace = 30;
constexpr int kRightEndFace = 836;
constexpr int kCouplingMiddles[] = {231, 433, 635};  // joints 2, 3 and 4

// The joint names stand on one baseline, each centred under its joint.
constexpr int kNameBaseline = 178;
constexpr int kNameCentres[] = {41, 231, 432, 634, 823};

void PaintRoute(QPainter& painter) {
  // Every line lands on whole device pixels at any scale (TPixelGrid).
  const TPixelGrid grid(painter);
  const QColor ink(Qt::black);
  grid.FillArea(QRect(QPoint(0, 0), kPictureSize), Qt::white);

  grid.FillRow(kFibreTop, kFibreLeft, kFibreRight, ink, kFibreThickness);

  // The two ends: an end face and the connector body the fibre leaves from.
  grid.FillColumn(kLeftEndFace, kEndFaceTop, kEndFaceBottom, ink);
  grid.FrameRect(QRect(kLeftEndFace, kJointTop, kEndJointWidth, kJointHeight), ink);
  grid.FillColumn(kRightEndFace, kEndFaceTop, kEndFaceBottom, ink);
  grid.FrameRect(QRect(kRightEndFace - kEndJointWidth + 1, kJointTop, kEndJointWidth, kJointHeight), ink);

  // The joints along the way: two halves meeting on a shared edge.
  for (int middle : kCouplingMiddles) {
    grid.FrameRect(QRect(middle - kHalfCouplingWidth + 1, kJointTop, kHalfCouplingWidth, kJointHeight), ink);
    grid.FrameRect(QRect(middle, kJointTop, kHalfCouplingWidth, kJointHeight), ink);
  }

  painter.setFont(DiagramFont());
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(painter.font());
  int number = 1;
  for (int centre : kNameCentres) {
    const QString name = QStringLiteral("Spoj č. %1").arg(number++);
    const qreal left = centre - metrics.horizontalAdvance(name) / 2;
    painter.drawText(QPointF(qRound(left), kNameBaseline), name);
  }
}

}  // namespace

TRouteDiagram::TRouteDiagram(QWidget* parent) : QWidget(parent) {}

QSize TRouteDiagram::sizeHint() const { return kBoxSize; }

void TRouteDiagram::paintEvent(QPaintEvent* /*event*/) {
  // Centred like a picture in its box; outside it the parent's background shows.
  QPainter painter(this);
  painter.translate((width() - kPictureSize.width()) / 2, (height() - kPictureSize.height()) / 2);
  PaintRoute(painter);
}

}  // namespace velarion
