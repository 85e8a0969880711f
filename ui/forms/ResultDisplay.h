#pragma once

#include <QString>

class QLabel;

namespace velarion {

// Writes a result into its label and names the label after it. A screen
// reader reads a named label by its name alone, so the name carries both
// what the result is (`heading`) and the value on view:
// "Celkový útlum vláken v decibelech, 12,5", or only the heading while it is empty.
// A new value is announced to the screen reader.
void ShowResult(QLabel* label, const QString& heading, const QString& value);

}  // namespace velarion
