#include "PngIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtMath>

namespace velarion {
namespace {

void AddPngFile(QIcon& icon, const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image;
  // The reader takes the image's pixel ratio from an "@Nx" name.
  if (reader.read(&image)) icon.addPixmap(QPixmap::fromImage(image));
}

// The sharpest "@Nx" variant of a file for the screens' pixel ratio (N from
// the ratio rounded up, down to 2), looked for as QIcon looks for it.
QString HighRatioVariant(const QString& file) {
  const qreal ratio = qApp->devicePixelRatio();
  if (ratio <= 1.0 || !qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING")) return {};
  qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) dot = file.size();
  for (int n = qMin(qCeil(ratio), 9); n > 1; --n) {
    QString variant = file;
    variant.insert(dot, QStringLiteral("@%1x").arg(n));
    if (QFile::exists(variant)) return variant;
  }
  return {};
}

}  // namespace

QIcon PngIcon(const QStringList& files) {
  QIcon icon;
  for (const QString& file : files) {
    AddPngFile(icon, file);
    const QString variant = HighRatioVariant(file);
    if (!variant.isEmpty()) AddPngFile(icon, variant);
  }
  return icon;
}

}  // namespace velarion
