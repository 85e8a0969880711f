#include "Unit1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "AccessibleInterfaces.h"
#include "AccessibleNames.h"
#include "ChartLayout.h"
#include "ChartView.h"
#include "ClickPlayer.h"
#include "DialogOwner.h"
#include "FixedColours.h"
#include "JointPanel.h"
#include "KeypadSeparator.h"
#include "MessageBoxes.h"
#include "ProgramIcons.h"
#include "ResultAnnouncer.h"
#include "ResultDisplay.h"
#include "ResultLabel.h"
#include "RunHandler.h"
#include "ScreenFit.h"
#include "ScrollingPages.h"
#include "SystemLocaleWatch.h"
#include "Unit2.h"
#include "route_clicks.h"
#include "ui_Unit1.h"

namespace velarion {

TForm1* Form1 = nullptr;

namespace {

// The hint of the four specific-attenuation edits, set once the form is built.
const QString kAttenuationHint = QStringLiteral(
    "MM: pro 850nm do 4dB/km, pro 1300nm do 2dB/km; SM: pro 1310nm do 0,5dB/km, pro 1550nm do "
    "0,4dB/km");
// The same hint as a screen reader speaks it: a speech engine reads the
// slash, the colon and the semicolon out as signs.
const QString kSpokenAttenuationHint = QStringLiteral(
    "MM, pro 850 nanometrů do 4 decibelů na kilometr, pro 1300 nanometrů do 2 decibelů na kilometr. SM, pro "
    "1310 nanometrů do 0,5 decibelu na kilometr, pro 1550 nanometrů do 0,4 decibelu na kilometr");

// The place of every chart picture inside the frame "Graf".
constexpr QRect kChartPlace(QPoint(16, 24), QSize(kChartWidth, kChartHeight));

// What lblGraf says under each chart, by item of cbGraf.
const std::array<QString, kChartCount> kChartCaptions{
    QStringLiteral("Závislost útlumu na změně numerické apertury"),
    QStringLiteral("Závislost útlumu na rozdílných průměrech vlákna"),
    QStringLiteral("Závislost útlumu na příčném posuvu os vláken, při průměru jádra a = 25 µm, wo = 5,25 µm"),
    QStringLiteral("Závislost útlumu na úhlové odchylce, při vlnové délce = 1550nm, wo = 5,25 µm, n = 1, NA "
                   "= 0,22"),
    QStringLiteral("Závislost útlumu na oddálení konců vláken, při vlnové délce = 1550nm, wo = "
                   "5,25 µm, n = 1, a = 25 µm, NA = 0,22"),
};

constexpr QPoint kDesignedPosition(101, 29);

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), separatorSource_(SystemDecimalSeparator) {
  // Before any control exists: Qt keeps the first interface it made for one.
  InstallAccessibleInterfaces();
  ui->setupUi(this);
  setWindowIcon(WindowIcon());
  menuKey_ = new QShortcut(QKeySequence(Qt::Key_F10), this);
  nextPageKey_ = new QShortcut(QKeySequence::NextChild, this);
  previousPageKey_ = new QShortcut(QKeySequence::PreviousChild, this);
  decimalSeparator_ = separatorSource_();
  fibreEdits_ = {{{ui->edtVlakno1a, ui->edtVlakno1b},
                  {ui->edtVlakno2a, ui->edtVlakno2b},
                  {ui->edtVlakno3a, ui->edtVlakno3b},
                  {ui->edtVlakno4a, ui->edtVlakno4b}}};
  for (const TFibreEdits& section : fibreEdits_) {
    section.SpecificAttenuation->setToolTip(kAttenuationHint);
    section.SpecificAttenuation->setAccessibleDescription(kSpokenAttenuationHint);
  }
  // The form format knows font sizes in points only; the result font is
  // given in pixels, and results can be copied.
  TResultLabel::Install(ui->lblVysledek6);
  TResultLabel::Install(ui->lblVysledek7);
  NameControlsForScreenReaders();
  BuildJointPanels();
  BuildCharts();
  SizeLabelsToCaptions();
  MatchTextToFixedBackgrounds(this);
  SetTabOrder();
  TypeSeparatorFromKeypad();
  ConnectHandlers();
  PlaceWindow();
}

TForm1::~TForm1() = default;

void TForm1::SetDecimalSeparatorSource(std::function<char()> source) {
  separatorSource_ = std::move(source);
  decimalSeparator_ = separatorSource_();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) decimalSeparator_ = separatorSource_();
  QMainWindow::changeEvent(event);
}

// Each total's button and result are read out with the total they belong to,
// each fibre edit with its section, the chart list with its frame; a new
// result is announced.
void TForm1::NameControlsForScreenReaders() {
  new TResultAnnouncer(this);
  const std::array<std::array<QLabel*, 2>, kFibreSectionCount> fibreLabels{{{ui->lblVlakno1a, ui->lblVlakno1b},
                                                                            {ui->lblVlakno2a, ui->lblVlakno2b},
                                                                            {ui->lblVlakno3a, ui->lblVlakno3b},
                                                                            {ui->lblVlakno4a, ui->lblVlakno4b}}};
  for (std::size_t k = 0; k < fibreEdits_.size(); ++k) {
    const QString section = QStringLiteral("Úsek %1").arg(k + 1);
    fibreEdits_[k].Length->setAccessibleName(PartName(section, fibreLabels[k][0]->text()));
    fibreEdits_[k].SpecificAttenuation->setAccessibleName(PartName(section, fibreLabels[k][1]->text()));
    // A screen reader may read an edit by the label that labels it rather
    // than by its name: the label says the section too.
    for (QLabel* label : fibreLabels[k]) label->setAccessibleName(PartName(section, label->text()));
  }
  ui->cbGraf->setAccessibleName(PartName(ui->GroupBox6->title(), QStringLiteral("typ odchylky")));
  ui->btnVlakno->setAccessibleName(PartName(ui->lblNadpis6->text(), ui->btnVlakno->text()));
  ui->btnCelkovy->setAccessibleName(PartName(ui->lblNadpis7->text(), ui->btnCelkovy->text()));
  ShowResult(ui->lblVysledek6, ui->lblNadpis6->text(), QString());
  ShowResult(ui->lblVysledek7, ui->lblNadpis7->text(), QString());
}

void TForm1::BuildJointPanels() {
  for (int n = 0; n < kJointCount; ++n) panels_[n] = new TJointPanel(n + 1, ui->Panel2);
}

void TForm1::BuildCharts() {
  for (int k = 0; k < static_cast<int>(charts_.size()); ++k) {
    charts_[k] = new TChartView(k, ui->GroupBox6);
    charts_[k]->setObjectName(QStringLiteral("Image%1").arg(k + 2));
    charts_[k]->setGeometry(kChartPlace);
    // Read out by its title, the caption that stands under it, when the
    // keyboard reaches it.
    charts_[k]->setAccessibleName(kChartCaptions[k]);
    charts_[k]->setFocusPolicy(Qt::TabFocus);
    charts_[k]->hide();
  }
}

// Labels marked autoSize in the form fit their fixed caption, as wide as the
// window font draws it.
void TForm1::SizeLabelsToCaptions() {
  for (QLabel* label : findChildren<QLabel*>())
    if (label->property("autoSize").toBool()) label->resize(label->sizeHint().width(), label->height());
}

// The route tab: the route total, the joint panels 1 to 5 (each with its own
// inner order), the fibre edits section by section, the fibre total; then
// the chart list. The page control's tabs come first.
void TForm1::SetTabOrder() {
  QList<QWidget*> chain{ui->PageControl1, ui->btnCelkovy};
  for (const TJointPanel* panel : panels_) chain += panel->TabOrder();
  for (const TFibreEdits& section : fibreEdits_) chain << section.Length << section.SpecificAttenuation;
  chain << ui->btnVlakno << ui->cbGraf;
  // The chart on view follows its list (the hidden ones take no focus).
  for (TChartView* chart : charts_) chain << chart;
  for (qsizetype k = 1; k < chain.size(); ++k) setTabOrder(chain[k - 1], chain[k]);
}

// Every number edit of the window: the fibre sections' and the joints'
// inputs, all named "edt..."; a joint's inputs as soon as they are built.
void TForm1::TypeSeparatorFromKeypad() {
  keypad_ = new TKeypadSeparator(this, [this] { return decimalSeparator_; });
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    if (edit->objectName().startsWith(QLatin1String("edt"))) keypad_->Watch(edit);
}

void TForm1::ConnectHandlers() {
  // Every handler runs inside RunHandler, which shows any error it ends with.
  const auto guarded = [this](void (TForm1::*handler)()) {
    return [this, handler] { RunHandler([&] { (this->*handler)(); }); };
  };
  const auto guardedPanel = [this](void (TForm1::*handler)(TJointPanel&), TJointPanel* panel) {
    return [this, handler, panel] { RunHandler([&] { (this->*handler)(*panel); }); };
  };
  connect(ui->Konec1, &QAction::triggered, this, guarded(&TForm1::Konec1Click));
  connect(ui->Oprogramu1, &QAction::triggered, this, guarded(&TForm1::Oprogramu1Click));
  for (TJointPanel* panel : panels_) {
    connect(panel->TypeList(), &QComboBox::activated, this, guardedPanel(&TForm1::cbTypNSelect, panel));
    connect(panel->ComputeButton(), &QPushButton::clicked, this, guardedPanel(&TForm1::ButtonNClick, panel));
    AnnounceClosedListChoices(panel->TypeList());
    connect(panel, &TJointPanel::InputsBuilt, this, [this, panel, guardedPanel] {
      connect(panel->DeviationList(), &QComboBox::activated, this, guardedPanel(&TForm1::cbOdchylkaNSelect, panel));
      AnnounceClosedListChoices(panel->DeviationList());
      for (QLineEdit* edit : panel->InputEdits()) keypad_->Watch(edit);
    });
  }
  connect(ui->btnVlakno, &QPushButton::clicked, this, guarded(&TForm1::btnVlaknoClick));
  connect(ui->btnCelkovy, &QPushButton::clicked, this, guarded(&TForm1::btnCelkovyClick));
  connect(ui->cbGraf, &QComboBox::activated, this, guarded(&TForm1::cbGrafSelect));
  AnnounceClosedListChoices(ui->cbGraf);
  connect(menuKey_, &QShortcut::activated, this, &TForm1::OpenMenuBar);
  connect(nextPageKey_, &QShortcut::activated, this, [this] { TurnPage(1); });
  connect(previousPageKey_, &QShortcut::activated, this, [this] { TurnPage(-1); });
}

// The designed place on the screen, with the page control at its designed
// size under the menu, as far as the screen it opens on holds it (the
// window manager adds the frame around it); pages smaller than designed
// scroll.
void TForm1::PlaceWindow() {
  new TScrollingPages(*ui->PageControl1, kDesignedPageControlSize);
  (new TScreenFit(*this, kDesignedPosition, kDesignedPageControlSize))->Place();
}

// F10 gives the keyboard to the menu bar as a tap of Alt does, then drops
// the first menu down. While the menu bar holds the keyboard, moving to the
// next menu leaves the focus with it: otherwise Qt hands the focus back to
// the control beneath for a moment, and a screen reader speaks that control
// over the open menu. Esc on the menu bar gives the keyboard back.
void TForm1::OpenMenuBar() {
  QMenuBar* bar = menuBar();
  const QList<QAction*> menus = bar->actions();
  if (menus.isEmpty()) return;
  // A key event carries the modifiers as they are before the key: none while
  // Alt goes down, Alt while it comes up.
  QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(this, &altDown);
  QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(this, &altUp);
  bar->setActiveAction(menus.constFirst());
}

void TForm1::TurnPage(int step) {
  QTabWidget* pages = ui->PageControl1;
  const int count = pages->count();
  if (count > 0) pages->setCurrentIndex(((pages->currentIndex() + step) % count + count) % count);
}

void TForm1::Konec1Click() { close(); }

void TForm1::Oprogramu1Click() {
  if (Form2 == nullptr) return;
  Form2->show();
  Form2->raise();
  GiveKeyboardTo(*Form2);
}

void TForm1::cbTypNSelect(TJointPanel& panel) { panel.ChooseJointType(decimalSeparator_); }

void TForm1::cbOdchylkaNSelect(TJointPanel& panel) { panel.ChooseDeviation(decimalSeparator_); }

void TForm1::ButtonNClick(TJointPanel& panel) {
  PlayClickSteps(*this, JointClick(panel.Number(), panel.Choice(), decimalSeparator_),
                 [&panel](const TClickStep&, const QString& caption) { panel.ShowResult(caption); });
}

void TForm1::btnVlaknoClick() { PlayRouteSteps(FibreTotalClick(FibreTexts(), decimalSeparator_)); }

void TForm1::btnCelkovyClick() {
  std::array<TJointChoice, kJointCount> joints;
  for (std::size_t n = 0; n < joints.size(); ++n) joints[n] = panels_[n]->Choice();
  PlayRouteSteps(RouteTotalClick(joints, FibreTexts(), decimalSeparator_));
}

TFibreTexts TForm1::FibreTexts() const {
  TFibreTexts texts;
  for (std::size_t k = 0; k < fibreEdits_.size(); ++k) {
    texts[2 * k] = fibreEdits_[k].Length->text().toStdString();
    texts[2 * k + 1] = fibreEdits_[k].SpecificAttenuation->text().toStdString();
  }
  return texts;
}

void TForm1::PlayRouteSteps(const TClickSteps& steps) {
  PlayClickSteps(*this, steps, [this](const TClickStep& step, const QString& caption) {
    switch (step.Slot) {
      case TResultSlot::kJointLoss:
        panels_[static_cast<std::size_t>(step.Joint - 1)]->ShowResult(caption);
        break;
      case TResultSlot::kFibreTotal:
        ShowResult(ui->lblVysledek6, ui->lblNadpis6->text(), caption);
        break;
      case TResultSlot::kRouteTotal:
        ShowResult(ui->lblVysledek7, ui->lblNadpis7->text(), caption);
        break;
    }
  });
}

void TForm1::cbGrafSelect() {
  const int chosen = ui->cbGraf->currentIndex();
  if (chosen < 0 || chosen >= static_cast<int>(charts_.size())) return;
  for (int k = 0; k < static_cast<int>(charts_.size()); ++k) {
    charts_[k]->setVisible(k == chosen);
    if (k == chosen) ui->lblGraf->setText(kChartCaptions[chosen]);
  }
}

}  // namespace velarion
