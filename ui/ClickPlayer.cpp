/*
 * Walks a click's steps in order, handing results to the callback and other texts to message
 * boxes. Each box blocks until closed, so a result listed after a warning appears only once that
 * warning is dismissed.
 */
#include "ui/ClickPlayer.h"

#include "ui/MessageBoxes.h"

namespace velarion {

void PlayClickSteps(const TClickSteps& steps,
                    const std::function<void(int label, const QString& caption)>& showResult) {
  for (const TClickStep& step : steps) {
    const QString text = QString::fromStdString(step.Text);
    switch (step.Kind) {
      case TStepKind::kResult:
        showResult(step.Label, text);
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
}

}  // namespace velarion
