#pragma once

#include <QProxyStyle>

namespace velarion {

// The classic widget style the window was laid out in, with the icons it
// draws from Qt's PNG files read by the PNG reader built into Qt (see
// PngIcon): the menu bar makes its overflow button's icon as the window is
// built, although the button shows only when the menus do not fit. Nothing
// in it is animated.
class TDesignedStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Null where Qt was built without the classic style.
  static TDesignedStyle* Create();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;

 private:
  explicit TDesignedStyle(QStyle* classicStyle);
};

}  // namespace velarion
