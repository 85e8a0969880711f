#pragma once

#include <utility>

namespace velarion {

// Shows the exception being handled in the application's error display: the
// message of one of the program's own errors, an empty message for anything
// else. Call only inside a catch block.
void ShowCurrentException() noexcept;

// Runs one event handler to its end. Whatever it throws is shown in the
// application's error display right here, at the handler's edge, so that no
// exception ever travels through Qt's event loop (Qt's widget libraries skip
// destructors when one does); the window then takes the next event.
template <class Handler>
void RunHandler(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ShowCurrentException();
  }
}

}  // namespace velarion
