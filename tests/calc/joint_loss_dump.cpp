// Prints the outcome of JointLoss for a fixed, generated set of connector
// inputs, one line each: the model, the four texts, the bits of the loss (or
// the error) and the notices. The same program built for another processor,
// C library or C++ library must print the very same lines.
//
//   joint_loss_dump [count]   (default 20000 cases)
#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include "double_bits.h"
#include "errors.h"
#include "joint_loss.h"

namespace {

using velarion::testing::Hex;

using namespace velarion;

// Typical magnitude of each input a to d of each model, as a power of ten:
// lengths of micrometres, apertures and indices near 1, angles of degrees.
constexpr int kTypicalPower[kDeviationTypeCount][kMaxJointInputs] = {
    {-1, -1, 0, 0},  {-5, -5, 0, 0}, {-5, -5, 0, 0}, {0, 1, -1, 0},
    {-5, -1, -5, 0}, {-6, -6, 0, 0}, {0, -6, 1, -6}, {-5, -6, 0, -6},
};

// mt19937_64 is specified to the bit, unlike the standard distributions, so
// only its raw output is used.
class Cases {
 public:
  explicit Cases(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Below(std::uint64_t n) { return random_() % n; }

  // A number text near 10^power: up to 17 digits with a decimal point and an
  // exponent; now and then zero, a negative value or a far-off exponent.
  std::string Text(int power) {
    const std::uint64_t kind = Below(40);
    if (kind == 0) return "0";
    std::string digits = std::to_string(1 + Below(9));
    const std::uint64_t more = Below(17);
    for (std::uint64_t i = 0; i < more; ++i) digits += static_cast<char>('0' + Below(10));
    int exponent = power + static_cast<int>(Below(7)) - 3;
    if (kind == 1) exponent = static_cast<int>(Below(1300)) - 650;
    std::string text = kind == 2 ? "-" : "";
    text += digits.substr(0, 1) + "." + digits.substr(1) + "E" + std::to_string(exponent);
    return text;
  }

 private:
  std::mt19937_64 random_;
};

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::stol(argv[1]) : 20000;
  Cases cases(20261216);
  std::string notices;
  TJointNotifications notify;
  notify.OnWarning = [&notices](const std::string& text) { notices += " W:" + text; };
  notify.OnMathError = [&notices](const std::string& text) { notices += " M:" + text; };

  for (long n = 0; n < count; ++n) {
    const int model = static_cast<int>(cases.Below(kDeviationTypeCount));
    const TJointInputs inputs{cases.Text(kTypicalPower[model][0]), cases.Text(kTypicalPower[model][1]),
                              cases.Text(kTypicalPower[model][2]), cases.Text(kTypicalPower[model][3])};
    notices.clear();
    std::string outcome;
    try {
      outcome = Hex(*JointLoss(jtConnector, model, inputs, '.', notify));
    } catch (const Exception& e) {
      outcome = e.what();
    }
    std::cout << model << ' ' << inputs.a << '|' << inputs.b << '|' << inputs.c << '|' << inputs.d << " -> " << outcome
              << notices << '\n';
  }
  return 0;
}
