#pragma once

// Checks shared by the fuzz targets. A failed check prints what went wrong
// and aborts, which libFuzzer records as a crash together with its input.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "errors.h"
#include "number_text.h"

namespace velarion::fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "CHECK FAILED: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void Check(bool condition, const char* what, std::string_view detail) {
  if (!condition) Fail(what, detail);
}

// Whether an error's message is the conversion message for the text. what()
// is a C string, so a text with a zero byte shows only up to that byte.
inline bool NamesText(const char* message, std::string_view text) {
  const std::string full = "'" + std::string(text) + "' is not a valid floating point value";
  return std::string_view(message) == std::string_view(full).substr(0, full.find('\0'));
}

// Runs a call that may only end with one of the program's own exceptions;
// anything else leaving it is a fault.
template <typename Call>
void OnlyOwnExceptions(Call&& call, std::string_view detail) {
  try {
    call();
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& e) {
    Fail(e.what(), detail);
  } catch (...) {
    Fail("a foreign exception", detail);
  }
}

// What a result label shows must read back: the text of any finite value is
// a number, formatting what it reads gives the same text (15 digits survive
// the trip through a double), and the value read is within the rounding of
// 15 significant digits of the original. INF, -INF and NAN are not numbers,
// and the 15 digits of the largest doubles overflow when read.
inline void CheckFormatReadsBack(double value, char separator) {
  const std::string text = FormatNumber(value, separator);
  if (!std::isfinite(value)) {
    Check(text == (std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF"), "non-finite value shown wrongly", text);
    try {
      ParseNumber(text, separator);
    } catch (const EConvertError& e) {
      Check(NamesText(e.what(), text), "conversion message", e.what());
      return;
    }
    Fail("a non-finite text was read as a number", text);
  }
  double readBack = 0;
  try {
    readBack = ParseNumber(text, separator);
  } catch (const EOverflow&) {
    // The doubles next to the largest one round up to 15 digits beyond it;
    // that text is a number, but one too large to store.
    const std::string largest = std::string("1") + separator + "79769313486232E308";
    Check(text == largest || text == "-" + largest, "a formatted value overflows", text);
    return;
  } catch (const Exception&) {
    Fail("a formatted value does not read back", text);
  }
  Check(FormatNumber(readBack, separator) == text, "formatted text is not a fixed point", text);
  Check(std::fabs(readBack - value) <= std::fabs(value) * 5.2e-15,
        "formatted text is further than 15 digits from the value", text);
  Check(value == 0 || std::signbit(readBack) == std::signbit(value), "sign lost", text);
}

}  // namespace velarion::fuzz
