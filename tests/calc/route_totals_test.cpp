// Fibre and route totals: the loss of a section, the sums added in their
// fixed order with each addition rounded to a double, and the faults of a
// value or a sum that does not fit and of infinities of opposite signs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "errors.h"
#include "number_text.h"
#include "route_totals.h"

namespace velarion {
namespace {

// Infinities and NaN go straight in as joint losses in the route table below.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The largest finite double: kMax + kMax overflows, while kMax - kMax + kMax comes back to kMax
// exactly.
constexpr double kMax = std::numeric_limits<double>::max();

using Sections = std::array<TFibreSection, 4>;
using Joints = std::array<double, 5>;

// What a total should come to: its text, or the overflow or invalid-operation fault.
enum class Fault { kNone, kOverflow, kInvalidOp };

// The total is passed as a callable, not as a value, so that a fault is thrown inside EXPECT_THROW
// instead of ending the test before the check. The switch takes one branch, so compute runs once
// per row.
template <typename Compute>
void ExpectTotal(Compute compute, Fault fault, const char* shown) {
  switch (fault) {
    case Fault::kNone:
      // The text carries 15 significant digits (kMax shows as 1,79769313486232E308), so a
      // difference in the last bits can pass here. The EachAdditionRoundedToADouble tests compare
      // the doubles themselves.
      EXPECT_EQ(shown, FormatNumber(compute(), ','));
      break;
    case Fault::kOverflow:
      EXPECT_THROW(compute(), EOverflow);
      break;
    case Fault::kInvalidOp:
      EXPECT_THROW(compute(), EInvalidOp);
      break;
  }
}

// 800 m at 0.5 dB/km is 800 * 0.5 / 1000 = 0.4 dB. The row 1e305 by 1e6 must give 1E308 although
// the plain product, 1e311, does not fit a double, so an intermediate overflow may not surface as
// a fault. The row 1e-200 by 1e-120 comes to 1e-323, which rounds to twice the smallest subnormal.
TEST(FibreSectionLoss, DecibelsPerKilometreTimesMetres) {
  const struct {
    TFibreSection section;
    Fault fault;
    // Compared only when fault is kNone; the overflow rows leave it empty.
    const char* shown;
  } cases[] = {
      {{800, 0.5}, Fault::kNone, "0,4"},
      {{600, 0.25}, Fault::kNone, "0,15"},
      {{1000, 1}, Fault::kNone, "1"},
      {{0, 0}, Fault::kNone, "0"},
      {{0, 0.3}, Fault::kNone, "0"},
      {{-600, 0.25}, Fault::kNone, "-0,15"},  // no range test: negative length
      {{600, -0.25}, Fault::kNone, "-0,15"},  // and negative attenuation are taken
      {{-600, -0.25}, Fault::kNone, "0,15"},
      {{1e305, 1e6}, Fault::kNone, "1E308"},
      {{1e-200, 1e-120}, Fault::kNone, "9,88131291682493E-324"},  // a subnormal, silently
      {{1e-300, 1e-300}, Fault::kNone, "0"},                      // underflow, silently
      {{1e300, 1e300}, Fault::kOverflow, ""},
      {{kMax, 1e4}, Fault::kOverflow, ""},
      {{-kMax, 1e4}, Fault::kOverflow, ""},
  };
  for (const auto& c : cases) {
    // std::to_string prints six decimals, so both underflow rows are traced as 0.000000 m at
    // 0.000000 dB/km, just like the all-zero row.
    SCOPED_TRACE(std::to_string(c.section.Length) + " m at " + std::to_string(c.section.SpecificAttenuation) +
                 " dB/km");
    ExpectTotal([&] { return FibreSectionLoss(c.section); }, c.fault, c.shown);
  }
}

TEST(TotalFibreLoss, SectionsAddedInOrder) {
  const struct {
    const char* name;
    // A section of 1e308 m at 1000 dB/km is worth 1e308 dB: it fits alone, but two of the same
    // sign do not.
    Sections sections;
    Fault fault;
    const char* shown;
  } cases[] = {
      {"all zero", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, Fault::kNone, "0"},
      {"two sections", {{{800, 0.5}, {600, 0.25}, {0, 0}, {0, 0}}}, Fault::kNone, "0,55"},
      {"same in the last two", {{{0, 0}, {0, 0}, {800, 0.5}, {600, 0.25}}}, Fault::kNone, "0,55"},
      {"negative section lowers the sum", {{{800, 0.5}, {-600, 0.25}, {0, 0}, {0, 0}}}, Fault::kNone, "0,25"},
      {"section overflows", {{{0, 0}, {0, 0}, {1e300, 1e300}, {0, 0}}}, Fault::kOverflow, ""},
      {"sum overflows", {{{1e308, 1000}, {1e308, 1000}, {0, 0}, {0, 0}}}, Fault::kOverflow, ""},
      // Added in order, each sum a double: 1E308 - 1E308 + 1E308 fits, while
      // 1E308 + 1E308 overflows before the third section could bring it back.
      {"opposite sections cancel first",
       {{{1e308, 1000}, {-1e308, 1000}, {1e308, 1000}, {0, 0}}},
       Fault::kNone,
       "1E308"},
      {"overflow before cancelling", {{{1e308, 1000}, {1e308, 1000}, {-1e308, 1000}, {0, 0}}}, Fault::kOverflow, ""},
      {"negative overflow", {{{-1e308, 1000}, {-1e308, 1000}, {0, 0}, {0, 0}}}, Fault::kOverflow, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTotal([&] { return TotalFibreLoss(c.sections); }, c.fault, c.shown);
  }
}

// ((1E16 + 1) + 1) rounds to 1E16 at each step; 1E16 + (1 + 1) would not.
TEST(TotalFibreLoss, EachAdditionRoundedToADouble) {
  // 1e19 m at 1 dB/km is 1e16 dB, and 1000 m is 1 dB. Doubles near 1e16 lie 2 apart, so 1e16 + 1
  // is a tie that rounds back to 1e16, twice over.
  EXPECT_EQ(1e16, TotalFibreLoss({{{1e19, 1}, {1000, 1}, {1000, 1}, {0, 0}}}));
  // With the small sections first, 1 + 1 = 2 is exact and survives the addition to 1e16.
  // Reordering the sum would break one of these two checks.
  EXPECT_EQ(1e16 + 2, TotalFibreLoss({{{1000, 1}, {1000, 1}, {1e19, 1}, {0, 0}}}));
}

// Overflow is a fault only when finite values exceed the range: an infinite joint plus -kMax stays
// INF. Opposite infinities fault when they meet in the running sum, but after a NaN the sum is
// already NaN and they pass quietly.
TEST(TotalRouteLoss, JointsThenFibreAddedInOrder) {
  const struct {
    const char* name;
    Joints joints;
    double fibre;
    Fault fault;
    const char* shown;
  } cases[] = {
      {"nothing chosen", {0, 0, 0, 0, 0}, 0, Fault::kNone, "0"},
      {"two splices and two sections", {0.01, 0.1, 0, 0, 0}, 0.55, Fault::kNone, "0,66"},
      {"negative joint", {-0.01, 0, 0, 0, 0}, 0.55, Fault::kNone, "0,54"},
      {"negative fibre", {0.01, 0.1, 0, 0, 0}, -0.5, Fault::kNone, "-0,39"},
      {"infinite joint", {0.01, kInf, 0.1, 0, 0}, 0.55, Fault::kNone, "INF"},
      {"minus infinite joint", {0.01, 0, 0, -kInf, 0}, 0.55, Fault::kNone, "-INF"},
      {"two infinite joints", {kInf, 0, kInf, 0, 0}, 0.55, Fault::kNone, "INF"},
      {"NaN joint", {0.01, 0.1, kNaN, 0, 0}, 0.55, Fault::kNone, "NAN"},
      {"NaN after infinity", {kInf, kNaN, 0, 0, 0}, 0, Fault::kNone, "NAN"},
      {"NaN then opposite infinities", {kNaN, kInf, -kInf, 0, 0}, 0, Fault::kNone, "NAN"},
      {"infinity and huge fibre", {kInf, 0, 0, 0, 0}, -kMax, Fault::kNone, "INF"},
      {"opposite infinities", {kInf, 0, 0, 0, -kInf}, 0.55, Fault::kInvalidOp, ""},
      {"opposite infinities adjacent", {0, -kInf, kInf, 0, 0}, 0, Fault::kInvalidOp, ""},
      {"joints overflow", {kMax, kMax, 0, 0, 0}, 0, Fault::kOverflow, ""},
      {"fibre overflows the sum", {kMax, 0, 0, 0, 0}, kMax, Fault::kOverflow, ""},
      {"negative overflow", {-kMax, 0, 0, 0, -kMax}, 0, Fault::kOverflow, ""},
      {"cancel before overflow", {kMax, -kMax, kMax, 0, 0}, 0, Fault::kNone, "1,79769313486232E308"},
      {"overflow before cancel", {kMax, kMax, -kMax, 0, 0}, 0, Fault::kOverflow, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTotal([&] { return TotalRouteLoss(c.joints, c.fibre); }, c.fault, c.shown);
  }
}

TEST(TotalRouteLoss, EachAdditionRoundedToADouble) {
  EXPECT_EQ(1e16, TotalRouteLoss({1e16, 1, 1, 0, 0}, 0));
  EXPECT_EQ(1e16 + 2, TotalRouteLoss({1, 1, 1e16, 0, 0}, 0));
  // The fifth joint and the fibre total are each added to 1e16 separately and each rounded away;
  // adding the two together first would give 1e16 + 2.
  EXPECT_EQ(1e16, TotalRouteLoss({1e16, 0, 0, 0, 1}, 1));
}

}  // namespace
}  // namespace velarion
