#include "ClickPlayer.h"

#include "MessageBoxes.h"
#include "ResultAnnouncer.h"

namespace velarion {

void PlayClickSteps(const QWidget& window, const TClickSteps& steps,
                    const std::function<void(const TClickStep& step, const QString& caption)>& showResult) {
  for (const TClickStep& step : steps) {
    const QString text = QString::fromStdString(step.Text);
    // A box is read out by itself; a result before it is old news by then.
    if (step.Kind != TStepKind::kResult) TResultAnnouncer::Withdraw(window);
    switch (step.Kind) {
      case TStepKind::kResult:
        showResult(step, text);
        break;
      case TStepKind::kWarning:
        ShowWarningDialog(text);
        break;
      case TStepKind::kMathNotice:
        ShowMathNotice(text);
        break;
      case TStepKind::kFault:
        ShowApplicationError(text);
        break;
    }
  }
  TResultAnnouncer::Present(window);
}

}  // namespace velarion
