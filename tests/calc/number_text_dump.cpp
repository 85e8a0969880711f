// Reads requests from standard input, one a line, and prints one answer line
// for each, so that an outside program can compare the number text
// conversions with an exact reference.
//
//   P<separator> <text>   ->  "V <16 hex digits of the double>", "C <message>"
//                              for a conversion error, "O <message>" for overflow
//   F<separator> <hex>    ->  the text of FormatNumber for the double whose
//                              bits are the 16 hex digits
//
// The text of a P request is the rest of the line after the single space, kept
// as it is (blanks and tabs included).
#include <cstdint>
#include <iostream>
#include <string>

#include "double_bits.h"
#include "errors.h"
#include "number_text.h"

namespace {

using velarion::testing::FromHex;
using velarion::testing::Hex;

std::string Answer(const std::string& line) {
  if (line.size() < 3 || line[2] != ' ') return "? malformed request";
  const char separator = line[1];
  const std::string argument = line.substr(3);
  switch (line[0]) {
    case 'P':
      try {
        return "V " + Hex(velarion::ParseNumber(argument, separator));
      } catch (const velarion::EConvertError& e) {
        return std::string("C ") + e.what();
      } catch (const velarion::EOverflow& e) {
        return std::string("O ") + e.what();
      } catch (const std::exception& e) {
        return std::string("X ") + e.what();
      }
    case 'F':
      return velarion::FormatNumber(FromHex(argument), separator);
    default:
      return "? unknown request";
  }
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) std::cout << Answer(line) << '\n';
  return 0;
}
