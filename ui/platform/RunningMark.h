#pragma once

#include <array>

namespace velarion {

// While the program runs it holds two named mutexes, one in the user's
// session and one seen from every session, so that the installer and the
// uninstaller can tell that files they would replace are in use and ask for
// the program to be closed first. The names are shared with the installer
// script. Holds nothing on other platforms.
class TRunningMark {
 public:
  TRunningMark();
  ~TRunningMark();
  TRunningMark(const TRunningMark&) = delete;
  TRunningMark& operator=(const TRunningMark&) = delete;

 private:
  std::array<void*, 2> handles_{};
};

}  // namespace velarion
