#include "RunHandler.h"

#include <QString>

#include "MessageBoxes.h"
#include "errors.h"

namespace velarion {

void ShowCurrentException() noexcept {
  QString message;
  try {
    throw;
  } catch (const Exception& error) {
    message = QString::fromUtf8(error.what());
  } catch (...) {
    // Not one of the program's errors: the display shows an empty message.
  }
  try {
    ShowApplicationError(message);
  } catch (...) {
    // Not even the box could be shown; the window goes on regardless.
  }
}

}  // namespace velarion
