#include "ResultLabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "AppFonts.h"
#include "PixelGrid.h"

namespace velarion {
namespace {

bool IsCopyKey(QEvent* event) {
  return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
         static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
}

}  // namespace

TResultLabel::TResultLabel(QLabel* label) : QObject(label), label_(label) {}

void TResultLabel::Install(QLabel* label) {
  QFont font = ResultFont();
  font.setUnderline(false);  // PaintUnderline draws it
  label->setFont(font);
  // Mouse selection alone: the label takes the focus on a click only.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->installEventFilter(new TResultLabel(label));
}

QString TResultLabel::CopyCommandText() { return QStringLiteral("Kopírovat"); }

bool TResultLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != label_) return false;
  switch (event->type()) {
    case QEvent::Paint:
      // The label paints its text and selection first; the line goes on top.
      static_cast<QObject*>(label_)->event(event);
      PaintUnderline();
      return true;
    case QEvent::MouseButtonDblClick:
      // A word ends at the comma or the sign; a value is one word. The
      // label handles the click first, so that a third click selects the
      // whole line as ever.
      static_cast<QObject*>(label_)->event(event);
      label_->setSelection(0, static_cast<int>(label_->text().size()));
      return true;
    case QEvent::ContextMenu:
      ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      if (!IsCopyKey(event)) return false;
      event->accept();
      if (event->type() == QEvent::KeyPress) Copy();
      return true;
    default:
      return false;
  }
}

// Under the text as the label lays it out: one line, centred in the
// label's height, aligned as the label says.
void TResultLabel::PaintUnderline() const {
  const QString text = label_->text();
  if (text.isEmpty()) return;
  const QFontMetricsF metrics(label_->font());
  const QRect content = label_->contentsRect();
  const double top = content.top() + std::max((content.height() - metrics.height()) / 2, 0.0);
  const int baseline = static_cast<int>(std::lround(top + metrics.ascent()));
  // The row below the comma's tail stays clear; the line may not drop below
  // the font's own place for it, nor out of the label.
  const int commaBottom = static_cast<int>(std::ceil(metrics.boundingRect(QLatin1Char(',')).bottom()));
  const int thickness = std::max(1, static_cast<int>(std::lround(metrics.lineWidth())));
  int row = baseline + std::max(commaBottom + 1, static_cast<int>(std::lround(metrics.underlinePos())));
  row = std::min(row, content.bottom() - thickness + 1);

  const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
  const QRect line = QStyle::alignedRect(label_->layoutDirection(), label_->alignment() & Qt::AlignHorizontal_Mask,
                                         QSize(width, 1), content);
  QPainter painter(label_);
  const TPixelGrid grid(painter);
  grid.FillRow(row, line.left(), line.right(), label_->palette().color(label_->foregroundRole()), thickness);
}

void TResultLabel::ShowContextMenu(const QPoint& globalPosition) const {
  QMenu menu;
  QAction* copy = menu.addAction(CopyCommandText());
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(!label_->text().isEmpty());
  if (menu.exec(globalPosition) == copy) Copy();
}

void TResultLabel::Copy() const {
  const QString text = label_->hasSelectedText() ? label_->selectedText() : label_->text();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace velarion
