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

}  // namespace velarion::testing
