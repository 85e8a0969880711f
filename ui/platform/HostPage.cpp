#include "HostPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace velarion {

void TellHostPageProgramEnded() {
#ifdef __EMSCRIPTEN__
  // The page's own function, when the page has one (see web/index.html).
  emscripten_run_script("if (typeof window.velarionProgramEnded === 'function') window.velarionProgramEnded();");
#endif
}

}  // namespace velarion
