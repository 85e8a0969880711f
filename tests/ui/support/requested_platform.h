#pragma once

// What a test run asked its window platform to be, checked against what the
// program got: a rerun that meant to drive Windows's own platform, or a
// given code page, must not pass on another one unnoticed.

#include <string>

namespace velarion::testing {

// The platform the run asked for: VELARION_QPA_PLATFORM when a script hands
// one on, otherwise the platform part of the tests' own setting.
std::string RequestedPlatform();

// Empty when the application object's platform is the requested one and,
// on Windows, the system code page is the one VELARION_EXPECTED_CODE_PAGE
// names (if set); otherwise what differs, for a failure message. Call it
// after the application object exists.
std::string PlatformMismatch();

// Ends the test program with a failure, saying what differs, unless it
// runs as requested. It ends at once rather than failing in googletest's
// set-up, which would report the program's tests as skipped, and CTest
// counts a skipped test as no failure.
void ExitUnlessOnRequestedPlatform();

}  // namespace velarion::testing
