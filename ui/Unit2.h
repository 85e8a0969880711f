#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm2;
}

// The about box: the work the program belongs to, its author and its
// supervisor. Modeless; "OK" or the close box hides it, and the same box is
// shown again next time. It is an ordinary window rather than a dialog, so
// that Esc does nothing in it.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

 private:
  void btnOkClick();

  std::unique_ptr<Ui::TForm2> ui;
};

// The about box, created hidden right after the main window.
extern TForm2* Form2;
