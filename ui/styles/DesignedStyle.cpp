#include "DesignedStyle.h"

#include <QGuiApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include "PngIcon.h"

namespace velarion {
namespace {

constexpr auto kClassicStyle = "Windows";

// Qt's own pictures of the overflow arrows, in the sizes Qt's common style
// puts in the icon.
QStringList ExtensionArrowFiles(const QString& name, std::initializer_list<int> sizes) {
  QStringList files;
  for (int size : sizes)
    files << QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(name).arg(size);
  return files;
}

}  // namespace

TDesignedStyle* TDesignedStyle::Create() {
  QStyle* classic = QStyleFactory::create(QString::fromLatin1(kClassicStyle));
  return classic != nullptr ? new TDesignedStyle(classic) : nullptr;
}

TDesignedStyle::TDesignedStyle(QStyle* classicStyle) : QProxyStyle(classicStyle) {}

QIcon TDesignedStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // The direction as Qt's common style takes it: the option's, else the
  // application's.
  const bool rightToLeft = option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
  QStringList files;
  if (icon == SP_ToolBarHorizontalExtensionButton)
    files = ExtensionArrowFiles(QLatin1String(rightToLeft ? "toolbar-ext-h-rtl" : "toolbar-ext-h"), {8, 16, 32});
  else if (icon == SP_ToolBarVerticalExtensionButton)
    files = ExtensionArrowFiles(QStringLiteral("toolbar-ext-v"), {5, 10, 20});
  // Qt's pictures are where Qt has always kept them; should a later Qt move
  // them, its own icon stands.
  const QIcon fromFiles = files.isEmpty() ? QIcon() : PngIcon(files);
  return !fromFiles.isNull() ? fromFiles : QProxyStyle::standardIcon(icon, option, widget);
}

// The classic look has no animations. Qt would otherwise move the main
// window's pages by an animation of no length, made and deleted later at
// every layout; in a browser such a deletion, left pending when a message
// box opens, keeps the box's event loop from ever waiting, and the page
// freezes.
int TDesignedStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
  if (hint == SH_Widget_Animation_Duration) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace velarion
