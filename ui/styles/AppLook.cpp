#include "AppLook.h"

#include <QApplication>

#include "AppFonts.h"
#include "DesignedStyle.h"

namespace velarion {
namespace {

bool UserChoseStyle() {
  if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return true;
  const QStringList arguments = QApplication::arguments();
  for (const QString& argument : arguments)
    if (argument == QLatin1String("-style") || argument.startsWith(QLatin1String("-style="))) return true;
  return false;
}

}  // namespace

void InstallApplicationLook() {
  // One-pixel bevels, captions on the group boxes' frame lines and plain
  // buttons: the look the route tab was designed in, and a quick one to
  // paint for the first frame.
  if (!UserChoseStyle()) {
    if (TDesignedStyle* style = TDesignedStyle::Create()) QApplication::setStyle(style);
  }
  InstallApplicationFonts();
}

}  // namespace velarion
