#pragma once

#include <QFont>
#include <QObject>

namespace velarion {

// Keeps the application's font the window font the program was laid out
// in. Platform themes such as qt6ct set their own application font once the
// message loop runs and again whenever the user changes it; every control
// without a font of its own (captions, lists, menus, message boxes, hints)
// would take it and be cut off. The theme's palette is left alone.
class TFontKeeper : public QObject {
 public:
  // Owned by the application object; sets `designed` at once.
  static void Install(const QFont& designed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TFontKeeper(const QFont& designed);

  void Restore();

  QFont designed_;
  bool restoring_ = false;
};

}  // namespace velarion
