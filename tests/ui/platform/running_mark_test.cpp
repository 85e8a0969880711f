#include "RunningMark.h"

#include <gtest/gtest.h>

#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velarion {
namespace {

#ifdef _WIN32
// Whether a mark of that name exists, asked as the installer asks.
bool MarkExists(const wchar_t* name) {
  HANDLE handle = OpenMutexW(SYNCHRONIZE, FALSE, name);
  if (handle == nullptr) return false;
  CloseHandle(handle);
  return true;
}

constexpr const wchar_t* kNames[] = {L"VelarionRunning", L"Global\\VelarionRunning"};

TEST(RunningMark, ExistsExactlyWhileAProgramHoldsIt) {
  for (const wchar_t* name : kNames) ASSERT_FALSE(MarkExists(name)) << "a mark is left from elsewhere";
  auto first = std::make_unique<TRunningMark>();
  for (const wchar_t* name : kNames) EXPECT_TRUE(MarkExists(name));
  // A second program running beside the first holds the same marks; the
  // first ending leaves them while the second runs.
  auto second = std::make_unique<TRunningMark>();
  first.reset();
  for (const wchar_t* name : kNames) EXPECT_TRUE(MarkExists(name));
  second.reset();
  for (const wchar_t* name : kNames) EXPECT_FALSE(MarkExists(name));
}
#else
TEST(RunningMark, ExistsExactlyWhileAProgramHoldsIt) {
  GTEST_SKIP() << "the running mark is a named Windows mutex; other platforms hold none";
}
#endif

}  // namespace
}  // namespace velarion
