#include "ui/AppLook.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/AppFonts.h"

namespace velarion {
namespace {

// One-pixel bevels, captions on the group boxes' frame lines and plain
// buttons: the look the route tab was designed in. It is also the cheapest
// built-in style to paint, which keeps the first frame quick.
constexpr auto kDesignedStyle = "Windows";

bool UserChoseStyle() {
  if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return true;
  const QStringList arguments = QApplication::arguments();
  for (const QString& argument : arguments)
    if (argument == QLatin1String("-style") || argument.startsWith(QLatin1String("-style=")))
      return true;
  return false;
}

}  // namespace

void InstallApplicationLook() {
  if (!UserChoseStyle()) QApplication::setStyle(QString::fromLatin1(kDesignedStyle));
  InstallApplicationFonts();
}

}  // namespace velarion
