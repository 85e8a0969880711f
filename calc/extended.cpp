#include "extended.h"

#include <limits>
#include <string>

namespace velarion {
namespace {

// The format in MPFR's terms, where a value is 0.1b2b3... * 2^e: the largest
// finite value is (1 - 2^-64) * 2^16384, the smallest normal one 2^-16382 and
// the smallest subnormal one 2^-16445 = 0.1 * 2^-16444.
constexpr mpfr_prec_t kPrecision = 64;
constexpr mpfr_exp_t kMaxExponent = 16384;
constexpr mpfr_exp_t kMinSubnormalExponent = -16444;

// MPFR's exponent range is per-thread state; each operation narrows it to
// the extended format's range and gives the caller's back afterwards.
class ExtendedRange {
 public:
  ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(kMinSubnormalExponent);
    mpfr_set_emax(kMaxExponent);
  }
  ~ExtendedRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  ExtendedRange(const ExtendedRange&) = delete;
  ExtendedRange& operator=(const ExtendedRange&) = delete;

 private:
  mpfr_exp_t emin_;
  mpfr_exp_t emax_;
};

}  // namespace

// A result below the normal range is rounded once more, to the precision
// that a subnormal has there; the ternary value of the first rounding lets
// MPFR do that without a double rounding error.
template <class Operation>
Extended Extended::Rounded(Operation operation) {
  Extended result;
  const ExtendedRange range;
  const int ternary = operation(result.value_);
  mpfr_subnormalize(result.value_, ternary, MPFR_RNDN);
  return result;
}

Extended::Extended() {
  mpfr_init2(value_, kPrecision);
  mpfr_set_zero(value_, 1);
}

Extended::Extended(double value) {
  mpfr_init2(value_, kPrecision);
  mpfr_set_d(value_, value, MPFR_RNDN);  // exact
}

Extended::Extended(const Extended& other) {
  mpfr_init2(value_, kPrecision);
  mpfr_set(value_, other.value_, MPFR_RNDN);
}

Extended& Extended::operator=(const Extended& other) {
  mpfr_set(value_, other.value_, MPFR_RNDN);
  return *this;
}

Extended::~Extended() { mpfr_clear(value_); }

Extended Extended::Infinity(bool negative) {
  Extended result;
  mpfr_set_inf(result.value_, negative ? -1 : 1);
  return result;
}

Extended Extended::NaN() {
  Extended result;
  mpfr_set_nan(result.value_);
  return result;
}

std::optional<Extended> Extended::FromDecimal(std::string_view digits, long exponent) {
  // Digits and a decimal exponent only: MPFR would read a decimal point
  // through the C library's locale.
  std::string text;
  text.reserve(digits.size() + 24);
  text.append(digits).append(1, 'e').append(std::to_string(exponent));
  Extended result =
      Rounded([&text](mpfr_ptr target) { return mpfr_strtofr(target, text.c_str(), nullptr, 10, MPFR_RNDN); });
  if (mpfr_inf_p(result.value_)) return std::nullopt;
  return result;
}

double Extended::ToDouble() const {
  // One NaN for every platform: the sign of a NaN made by the processor
  // differs between them.
  if (mpfr_nan_p(value_)) return std::numeric_limits<double>::quiet_NaN();
  return mpfr_get_d(value_, MPFR_RNDN);
}

bool Extended::IsZero() const { return mpfr_zero_p(value_) != 0; }
bool Extended::IsFinite() const { return mpfr_number_p(value_) != 0; }
bool Extended::IsNaN() const { return mpfr_nan_p(value_) != 0; }

Extended operator+(const Extended& a, const Extended& b) {
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_add(r, a.value_, b.value_, MPFR_RNDN); });
}

Extended operator-(const Extended& a, const Extended& b) {
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_sub(r, a.value_, b.value_, MPFR_RNDN); });
}

Extended operator*(const Extended& a, const Extended& b) {
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_mul(r, a.value_, b.value_, MPFR_RNDN); });
}

Extended operator/(const Extended& a, const Extended& b) {
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_div(r, a.value_, b.value_, MPFR_RNDN); });
}

Extended operator-(const Extended& a) {
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_neg(r, a.value_, MPFR_RNDN); });
}

Extended Extended::Exp(const Extended& x) {
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_exp(r, x.value_, MPFR_RNDN); });
}

Extended Extended::Sin(const Extended& x) {
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_sin(r, x.value_, MPFR_RNDN); });
}

Extended Extended::Log10(const Extended& x) {
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_log10(r, x.value_, MPFR_RNDN); });
}

}  // namespace velarion
