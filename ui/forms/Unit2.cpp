#include "Unit2.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "AccessibleNames.h"
#include "AppFonts.h"
#include "DialogOwner.h"
#include "ProgramIcons.h"
#include "RunHandler.h"
#include "ui_Unit2.h"

namespace velarion {

TForm2* Form2 = nullptr;

namespace {

constexpr QPoint kDesignedPosition(410, 260);

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>()) {
  ui->setupUi(this);
  setWindowIcon(WindowIcon());
  // The form format knows font sizes in points only; these are in pixels.
  ui->lblNazev1->setFont(AboutTitleFont());
  ui->lblNazev2->setFont(AboutNameFont());
  ui->lblNazev3->setFont(AboutNameFont());
  // Closing the main window ends the program even while this box is on view.
  setAttribute(Qt::WA_QuitOnClose, false);
  // A dialog's frame, without minimise and maximise boxes, and no button of
  // its own on the task bar.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Read out without the title's dots and the lines' colons, which a speech
  // engine says as words; named once a dialog, for Qt keeps the first
  // interface it makes for the box, which naming it makes.
  setAccessibleName(SpokenCaption(windowTitle()));
  for (QLabel* line : {ui->lblNazev1, ui->lblNazev2, ui->lblNazev3})
    line->setAccessibleName(SpokenCaption(line->text()));
  move(kDesignedPosition);
  connect(ui->btnOk, &QPushButton::clicked, this, [this] { RunHandler([this] { btnOkClick(); }); });
}

TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent* event) {
  QWidget* active = QApplication::activeWindow();
  if (active != this) userWindow_ = active;
  MakeTransientFor(*this, MainWindowOnView());
  QWidget::showEvent(event);
}

void TForm2::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (userWindow_ != nullptr && userWindow_->isVisible()) GiveKeyboardTo(*userWindow_);
}

void TForm2::btnOkClick() { close(); }

}  // namespace velarion
