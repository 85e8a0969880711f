#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "JointPanel.h"
#include "chart_curves.h"
#include "route_clicks.h"

class QLineEdit;
class QShortcut;

namespace Ui {
class TForm1;
}

namespace velarion {

class TChartView;
class TKeypadSeparator;

// The calculator window: the route tab with the diagram, the four fibre
// sections, the two totals and the five joint panels; the chart tab; the
// menu. Every input and every result lives in a control; the handlers below
// read what they need and write each result label as soon as it is known.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The page control's designed size: the client area below the menu. The
  // form's client area is this plus the menu bar.
  static constexpr QSize kDesignedPageControlSize{1123, 654};

  // The decimal separator of the user's number format, used to read and
  // write every number of the window and for the defaults of the inputs.
  char DecimalSeparator() const { return decimalSeparator_; }

  // Where the separator comes from: the system locale unless another source
  // is set here (tests pin ',' or '.'). It is read at once, and again every
  // time Qt announces a change of the locale.
  void SetDecimalSeparatorSource(std::function<char()> source);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct TFibreEdits {
    QLineEdit* Length;
    QLineEdit* SpecificAttenuation;
  };

  void NameControlsForScreenReaders();
  void BuildJointPanels();
  void BuildCharts();
  void SizeLabelsToCaptions();
  void SetTabOrder();
  void TypeSeparatorFromKeypad();
  void ConnectHandlers();
  void PlaceWindow();
  void OpenMenuBar();
  // Shows the page `step` pages on, round from the last to the first.
  void TurnPage(int step);

  // Event handlers, bound in ConnectHandlers.
  void Konec1Click();
  void Oprogramu1Click();
  void cbTypNSelect(TJointPanel& panel);
  void cbOdchylkaNSelect(TJointPanel& panel);
  void ButtonNClick(TJointPanel& panel);
  void btnVlaknoClick();
  void btnCelkovyClick();
  void cbGrafSelect();

  // The texts of the eight fibre edits, section by section.
  TFibreTexts FibreTexts() const;
  // Plays a total's steps on the result labels of the route tab.
  void PlayRouteSteps(const TClickSteps& steps);

  std::unique_ptr<Ui::TForm1> ui;
  std::array<TJointPanel*, kJointCount> panels_{};
  std::array<TChartView*, kChartCount> charts_{};
  std::array<TFibreEdits, kFibreSectionCount> fibreEdits_{};
  // F10 opens the menu bar, as on the desktops users come from.
  QShortcut* menuKey_ = nullptr;
  // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from any control, a list
  // included, which would otherwise take the keys as a search.
  QShortcut* nextPageKey_ = nullptr;
  QShortcut* previousPageKey_ = nullptr;
  TKeypadSeparator* keypad_ = nullptr;
  std::function<char()> separatorSource_;
  char decimalSeparator_ = '.';
};

// The main window, created first at start-up.
extern TForm1* Form1;

}  // namespace velarion
