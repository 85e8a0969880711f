#pragma once

namespace velarion {

// In a browser the program runs inside a web page, which stays when the
// program ends: the page is told, so that it can say the program has ended
// and offer to start it again instead of leaving the last picture of the
// window. Does nothing where the program has a window of its own.
void TellHostPageProgramEnded();

}  // namespace velarion
