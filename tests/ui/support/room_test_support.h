#pragma once

// Shared by the tests of one room alone: a plain QApplication on the tests'
// headless screen, without the program's application object or look, so
// that a test program links its room and what the room uses, nothing more.

#include <QString>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
