#pragma once

// An MPFR number of a given precision for the length of a scope: the tests'
// independent reference for the extended format and for number reading.

#include <mpfr.h>

namespace velarion::testing {

class Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~Mpfr() { mpfr_clear(value_); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

}  // namespace velarion::testing
