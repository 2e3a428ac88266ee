#include <gtest/gtest.h>

#include "app/static_state.h"

namespace {

// One process runs many tests when the binary is started by hand or under a
// filter: each test starts from, and leaves behind, what a fresh process has,
// so none passes or fails by the order it runs in.
class FreshStaticState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { app::ResetStaticState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { app::ResetStaticState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStaticState);
  return RUN_ALL_TESTS();
}
