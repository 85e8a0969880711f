#include "RunningMark.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace velarion {

#ifdef _WIN32
namespace {

// The installer script looks for these names (packaging/windows/velarion.nsi).
constexpr const wchar_t* kMarkNames[] = {L"VelarionRunning", L"Global\\VelarionRunning"};

}  // namespace

TRunningMark::TRunningMark() {
  // A mark that cannot be made (a restricted session may not name global
  // objects) leaves the other one; the program runs either way.
  for (std::size_t i = 0; i < handles_.size(); ++i) handles_[i] = CreateMutexW(nullptr, FALSE, kMarkNames[i]);
}

TRunningMark::~TRunningMark() {
  for (void* handle : handles_)
    if (handle != nullptr) CloseHandle(handle);
}
#else
TRunningMark::TRunningMark() = default;
TRunningMark::~TRunningMark() = default;
#endif

}  // namespace velarion
