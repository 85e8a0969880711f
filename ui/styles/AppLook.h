#pragma once

namespace velarion {

// Gives the application its look before the first window is built: the
// classic widget style the window was laid out for (unless the user chose
// another with -style or QT_STYLE_OVERRIDE) and the window fonts.
void InstallApplicationLook();

}  // namespace velarion
