#pragma once

#include <QString>

namespace velarion {

// The program's title as the error display shows it: the executable's file
// name without folder and extension, its first letter as it is and the rest
// in lower case.
QString ApplicationTitleFor(const QString& executablePath);
QString ApplicationTitle();

// The error display's message: a full stop is appended when the message's
// last character sorts after "." (letters and digits do; "!", ")" and "."
// do not). An empty message stays empty.
QString ErrorDisplayText(const QString& message);

// The application's error display: a modal error box captioned with the
// application's title. Returns when the user has closed it.
void ShowApplicationError(const QString& message);

// A range warning of a loss model: the modal error dialog captioned "Error",
// centred on the screen. Returns when the user has closed it.
void ShowWarningDialog(const QString& text);

// A notice of a math helper: an error box captioned with the executable's
// file name, modal to the whole program. Returns when the user has closed it.
void ShowMathNotice(const QString& text);

}  // namespace velarion
