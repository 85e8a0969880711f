#pragma once

#include <QMessageBox>

namespace velarion {

// The program's message box: the error icon, one "OK" and the program's
// icon in its title bar; modal to the whole program, without a parent
// window, and centred on its screen with the window manager's frame.
class TProgramMessageBox : public QMessageBox {
 public:
  TProgramMessageBox(const QString& caption, const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Centre(const QMargins& frame);
};

}  // namespace velarion
