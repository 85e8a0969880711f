#pragma once

class QWidget;

namespace velarion {

// Controls that fill their background with a fixed colour of their own,
// such as the white labels over the route diagram, get a fixed text colour
// to go with it: the desktop's palette still sets every other colour, but a
// dark or high-contrast one must not put its light text on their white.
// Call once the window's controls exist.
void MatchTextToFixedBackgrounds(QWidget* window);

}  // namespace velarion
