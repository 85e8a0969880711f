#include "ui/AppLook.h"

#include <QApplication>

#include "ui/AppFonts.h"
#include "ui/DesignedStyle.h"

namespace velarion {
namespace {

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
  // One-pixel bevels, captions on the group boxes' frame lines and plain
  // buttons: the look the route tab was designed in. It is also the cheapest
  // built-in style to paint, which keeps the first frame quick.
  if (!UserChoseStyle()) {
    if (TDesignedStyle* style = TDesignedStyle::Create()) QApplication::setStyle(style);
  }
  InstallApplicationFonts();
}

}  // namespace velarion
