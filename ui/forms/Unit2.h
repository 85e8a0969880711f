#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm2;
}

namespace velarion {

// The about box: the work the program belongs to, its author and its
// supervisor. Modeless; "OK" or the close box hides it, and the same box is
// shown again next time. It is an ordinary widget rather than a QDialog, so
// that Esc does nothing in it, but a dialog of the main window for the
// window system; closing it gives the keyboard back to the window the user
// was in.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void btnOkClick();

  std::unique_ptr<Ui::TForm2> ui;
  // The window the user was in when the box came on view.
  QPointer<QWidget> userWindow_;
};

// The about box, created hidden right after the main window.
extern TForm2* Form2;

}  // namespace velarion
