#pragma once

#include <QFont>

namespace velarion {

// Makes the window font the application's default: "MS Sans Serif" 11 px
// where it can be drawn faithfully, otherwise a narrow sans of the same pixel
// size, and keeps it so whatever a platform theme or a later change sets. Call
// once after the QApplication exists and before any window is built.
void InstallApplicationFonts();

// The program's sans-serif face at a size: the window's designed face where
// it can be drawn faithfully at that size, otherwise a narrow sans with the
// proportions it was laid out for. The chart numbers use it too.
QFont SansFont(int pixelSize, bool bold);

// The program's serif face at a size: chart titles and the diagram's names.
QFont SerifFont(int pixelSize);

// Result labels of the joint panels and of the two totals: 13 px, bold, underlined.
QFont ResultFont();

// About box: the program's name (16 px bold) and the two name lines (13 px bold).
QFont AboutTitleFont();
QFont AboutNameFont();

// Joint names under the route diagram: a serif face about 11 px high.
QFont DiagramFont();

}  // namespace velarion
