#pragma once

#include <QString>
#include <functional>

#include "calc/route_clicks.h"

namespace velarion {

// Plays what the calculation says a click does, in its order: each result
// caption goes to showResult with its label's number, each warning and
// notice into its modal box, and the error that ends the click into the
// application's error display. Returns when the last box has been closed.
void PlayClickSteps(const TClickSteps& steps,
                    const std::function<void(int label, const QString& caption)>& showResult);

}  // namespace velarion
