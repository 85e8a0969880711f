#include "room_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "requested_platform.h"

namespace velarion::testing {
namespace {

// One QApplication for the whole test program; headless unless the caller
// chose a platform.
class PlainApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Started by hand rather than by CTest: the same large offscreen screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", VELARION_TEST_PLATFORM);
    application_ = std::make_unique<QApplication>(argc_, argv_);
    ExitUnlessOnRequestedPlatform();
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "room_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kPlainApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new PlainApplicationEnvironment);

}  // namespace
}  // namespace velarion::testing
