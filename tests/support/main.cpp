/*
 * Runs all the tests with a listener that compares the number of logged errors before and after
 * each one, and fails the test when they differ.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace {

// Fails every test that logs an error outside a log::Capture.
class UnexpectedErrors : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { _before = morvane::log::ErrorCount(); }
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_EQ(morvane::log::ErrorCount(), _before) << "The test logged an error that it did not expect.";
  }

  int _before = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // The list of listeners takes ownership and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrors);
  return RUN_ALL_TESTS();
}
