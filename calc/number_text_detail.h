#pragma once

// Number reading's inner roads, for the tests that compare them; not for use
// elsewhere in the program.

#include <string_view>

namespace velarion::detail {

// ParseNumber by the exact road alone: the decimal value rounded once to the
// extended format and then to a double, without the short road in double
// arithmetic that ParseNumber takes for typical texts. Same errors.
double ParseNumberExactly(std::string_view text, char decimalSeparator);

}  // namespace velarion::detail
