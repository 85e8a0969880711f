#pragma once

namespace velarion {

// Gives the program's controls the interfaces a screen reader needs beyond
// Qt's own: drop-down lists named by their caption with the choice as
// their value, text labels without a name while empty, the charts as
// charts, the result announcer as a notification, a tab widget's stack of
// pages as a plain pane, one-line edits with their text's attributes as one
// run; and an edit reached by Tab focused before it selects its text.
// Safe to call more than once.
void InstallAccessibleInterfaces();

}  // namespace velarion
