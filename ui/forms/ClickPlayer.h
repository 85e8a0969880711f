#pragma once

#include <QString>
#include <functional>

class QWidget;

#include "route_clicks.h"

namespace velarion {

// Plays what the calculation says a click does, in its order: each result
// caption goes to showResult with its step, each warning and
// notice into its modal box, and the error that ends the click into the
// application's error display. Returns when the last box has been closed,
// after telling a screen reader the click's last result (of `window`), unless
// a box came after it or the click ended in an error.
void PlayClickSteps(const QWidget& window, const TClickSteps& steps,
                    const std::function<void(const TClickStep& step, const QString& caption)>& showResult);

}  // namespace velarion
