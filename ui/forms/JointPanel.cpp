#include "JointPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "AccessibleNames.h"
#include "JointModelTable.h"
#include "ResultDisplay.h"
#include "ResultLabel.h"

namespace velarion {

namespace {

// The panel's form: places in pixels from the group box's top-left corner.
// The five panels stand in a row in their container, 216 pixels apart.
constexpr int kFirstPanelLeft = 16;
constexpr int kPanelPitch = 216;
constexpr int kPanelTop = 8;
constexpr QSize kPanelSize(201, 385);

constexpr QRect kTypeListPlace(8, 24, 185, 21);
constexpr QRect kDeviationListPlace(8, 56, 185, 21);
// Input k (a to d) has its label at kFirstLabelTop + k * kInputPitch and its
// edit 16 pixels lower.
constexpr int kInputLeft = 8;
constexpr int kInputWidth = 185;
constexpr int kFirstLabelTop = 88;
constexpr int kInputPitch = 48;
constexpr int kLabelHeight = 13;
constexpr int kEditOffset = 16;
constexpr int kEditHeight = 21;
constexpr QRect kButtonPlace(8, 280, 185, 41);
constexpr QRect kHeadingPlace(8, 336, 185, 13);
// Right-justified: its right edge stays at 193 (the lists' right edge) and a
// longer result grows to the left.
constexpr QRect kResultPlace(8, 352, 185, 16);

const QString kTypePrompt = QStringLiteral("Vyberte typ spoje");
const QString kDeviationPrompt = QStringLiteral("Vyberte typ odchylky");

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QComboBox* MakeList(QWidget* parent, const QString& name, const QString& prompt, QRect place) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(place);
  // The prompt stays on view until the first choice; no item is chosen before.
  list->setPlaceholderText(prompt);
  list->setToolTip(prompt);
  return list;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect place, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

}  // namespace

TJointPanel::TJointPanel(int number, QWidget* parent) : QGroupBox(parent), number_(number) { BuildControls(); }

void TJointPanel::BuildControls() {
  const QString n = QString::number(number_);
  setObjectName(QStringLiteral("GroupBox") + n);
  setTitle(QStringLiteral("Spoj č. ") + n);
  setGeometry(QRect(QPoint(kFirstPanelLeft + kPanelPitch * (number_ - 1), kPanelTop), kPanelSize));

  typeList_ = MakeList(this, QStringLiteral("cbTyp") + n, kTypePrompt, kTypeListPlace);
  for (const TJointChoiceText& type : JointTypeTexts()) typeList_->addItem(Text(type.Item));
  typeList_->setCurrentIndex(-1);

  // A screen reader names each list by its joint: on Linux Qt reads out the
  // chosen item instead, and this name while nothing is chosen.
  typeList_->setAccessibleName(PartName(title(), QStringLiteral("typ spoje")));

  computeButton_ = new QPushButton(QStringLiteral("Vypočítat"), this);
  computeButton_->setObjectName(QStringLiteral("Button") + n);
  computeButton_->setGeometry(kButtonPlace);
  // Enter on the focused button presses it, as the space bar does.
  computeButton_->setAutoDefault(true);
  computeButton_->setAccessibleName(PartName(title(), computeButton_->text()));

  heading_ = MakeLabel(this, QStringLiteral("lblNadpis") + n, kHeadingPlace, QStringLiteral("Útlum spoje [dB]"));
  result_ = MakeLabel(this, QStringLiteral("lblVysledek") + n, kResultPlace, QString());
  result_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TResultLabel::Install(result_);
  ShowResult(QString());
}

void TJointPanel::BuildInputs() {
  const QString n = QString::number(number_);
  deviationList_ = MakeList(this, QStringLiteral("cbOdchylka") + n, kDeviationPrompt, kDeviationListPlace);
  for (const TJointChoiceText& model : DeviationTexts()) deviationList_->addItem(Text(model.Item));
  deviationList_->setCurrentIndex(-1);
  deviationList_->hide();
  deviationList_->setAccessibleName(PartName(title(), QStringLiteral("typ odchylky")));

  static constexpr char kLetters[] = "abcd";
  for (int k = 0; k < kMaxJointInputs; ++k) {
    const QString name = n + QLatin1Char(kLetters[k]);
    const int labelTop = kFirstLabelTop + k * kInputPitch;
    inputLabels_[k] = MakeLabel(this, QStringLiteral("lbl") + name,
                                QRect(kInputLeft, labelTop, kInputWidth, kLabelHeight), QString());
    inputLabels_[k]->hide();  // empty until a choice needs the input
    inputEdits_[k] = new QLineEdit(this);
    inputEdits_[k]->setObjectName(QStringLiteral("edt") + name);
    inputEdits_[k]->setGeometry(kInputLeft, labelTop + kEditOffset, kInputWidth, kEditHeight);
    inputEdits_[k]->hide();
    inputLabels_[k]->setBuddy(inputEdits_[k]);
  }

  // The panel's children in their order on screen, top to bottom, as a
  // screen reader walks them: the new controls go before the button.
  deviationList_->stackUnder(computeButton_);
  for (int k = 0; k < kMaxJointInputs; ++k) {
    inputLabels_[k]->stackUnder(computeButton_);
    inputEdits_[k]->stackUnder(computeButton_);
  }
  // Each control after its predecessor: the panel's first control already
  // stands in the window's chain, and the rest follow it there.
  const QList<QWidget*> chain = TabOrder();
  for (qsizetype k = 1; k < chain.size(); ++k) setTabOrder(chain[k - 1], chain[k]);
  emit InputsBuilt();
}

QList<QLineEdit*> TJointPanel::InputEdits() const {
  if (inputEdits_[0] == nullptr) return {};
  return QList<QLineEdit*>(inputEdits_.begin(), inputEdits_.end());
}

QList<QWidget*> TJointPanel::TabOrder() const {
  QList<QWidget*> inputs{typeList_};
  if (deviationList_ != nullptr) inputs << deviationList_;
  for (QLineEdit* edit : InputEdits()) inputs.append(edit);
  // The right-hand panels put their button first.
  constexpr int kLastPanelWithButtonLast = 2;
  if (number_ <= kLastPanelWithButtonLast) return inputs << computeButton_;
  return QList<QWidget*>{computeButton_} + inputs;
}

void TJointPanel::ShowInputs(const TJointChoiceText& choice, int count, char decimalSeparator) {
  for (int k = 0; k < kMaxJointInputs; ++k) {
    const QString caption = k < count ? Text(choice.Inputs[k].Label) : QString();
    inputLabels_[k]->setText(caption);
    // An empty label is off view, so that a screen reader does not read it
    // by the group box that labels it; nothing on screen changes.
    inputLabels_[k]->setVisible(!caption.isEmpty());
    // The edit is read out with its joint and its label's caption, whether
    // by its name or by the label that labels it; a hidden edit has no name.
    const QString name = caption.isEmpty() ? caption : PartName(title(), caption);
    inputEdits_[k]->setAccessibleName(name);
    inputLabels_[k]->setAccessibleName(name);
  }
  for (int k = 0; k < kMaxJointInputs; ++k) {
    QLineEdit* edit = inputEdits_[k];
    if (k >= count) {
      edit->hide();  // keeps its text and hint for a later choice
      continue;
    }
    edit->show();
    edit->setToolTip(Text(choice.Inputs[k].Hint));
    edit->setAccessibleDescription(Text(choice.Inputs[k].SpokenHint));
    edit->setText(QString::fromStdString(JointDefaultText(choice.Inputs[k].Default, decimalSeparator)));
  }
}

void TJointPanel::ChooseJointType(char decimalSeparator) {
  const int type = typeList_->currentIndex();
  if (type < 0 || type >= kJointTypeCount) return;
  if (deviationList_ == nullptr) BuildInputs();
  deviationList_->setVisible(type == jtConnector);
  ShowResult(QString());
  // A connector shows no inputs until its model is chosen, whatever model
  // the list still holds.
  const int count = type == jtConnector ? 0 : JointInputCount(type, -1);
  ShowInputs(JointTypeTexts()[type], count, decimalSeparator);
}

void TJointPanel::ChooseDeviation(char decimalSeparator) {
  const int model = deviationList_ != nullptr ? deviationList_->currentIndex() : -1;
  if (model < 0 || model >= kDeviationTypeCount) return;
  ShowInputs(DeviationTexts()[model], JointInputCount(jtConnector, model), decimalSeparator);
}

TJointChoice TJointPanel::Choice() const {
  // Before the first type choice the inputs are not built: no model is
  // chosen and every edit is empty, as they are once built.
  TJointChoice choice{typeList_->currentIndex(), -1, {}};
  if (deviationList_ == nullptr) return choice;
  choice.DeviationType = deviationList_->currentIndex();
  choice.Inputs = {inputEdits_[0]->text().toStdString(), inputEdits_[1]->text().toStdString(),
                   inputEdits_[2]->text().toStdString(), inputEdits_[3]->text().toStdString()};
  return choice;
}

void TJointPanel::ShowResult(const QString& value) {
  velarion::ShowResult(result_, PartName(title(), heading_->text()), value);
}

}  // namespace velarion
