// Awaited routines, in the depths and orders where resuming by plain calls
// (the web build, without WebAssembly tail calls) and by symmetric transfer
// (native) could differ. The same expectations hold for both.
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

class Nest : public Component {
 public:
  std::vector<std::string> log;

  Routine Leaf(std::string name, int frames) {
    log.push_back(name + "+");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    log.push_back(name + "-");
  }
  Routine Middle(int leafFrames) {
    log.push_back("m+");
    co_await Leaf("a", 0);  // ends while being started
    co_await Leaf("b", leafFrames);
    log.push_back("m-");
  }
  Routine Top(int leafFrames) {
    log.push_back("t+");
    co_await Middle(leafFrames);
    co_await Middle(0);
    log.push_back("t-");
  }
  Routine Deep(int depth) {
    if (depth == 0) {
      co_await NextFrame{};
      log.push_back("bottom");
      co_return;
    }
    co_await Deep(depth - 1);
    if (depth == 64) log.push_back("top");
  }
};

class RoutineNestingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    nest_ = GameObject::Create("Nest")->AddComponent<Nest>();
  }
  void TearDown() override { Engine::ResetForTests(); }
  Nest* nest_ = nullptr;
};

TEST_F(RoutineNestingTest, ChildrenThatEndAtOnceOrLaterHandControlBackInOrder) {
  struct Case { int leafFrames; int framesToEnd; };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
    nest_->log.clear();
    nest_->StartRoutine(nest_->Top(c.leafFrames));
    int frames = 0;
    while (nest_->log.empty() || nest_->log.back() != "t-") {
      ASSERT_LT(frames, 10) << "leaf frames " << c.leafFrames;
      Engine::Frame(0.016);
      ++frames;
    }
    // A started routine runs at once up to its first wait.
    EXPECT_EQ(frames, c.framesToEnd) << "leaf frames " << c.leafFrames;
    EXPECT_EQ(nest_->log, (std::vector<std::string>{"t+", "m+", "a+", "a-", "b+", "b-", "m-", "m+", "a+", "a-",
                                                    "b+", "b-", "m-", "t-"}));
  }
}

TEST_F(RoutineNestingTest, ADeepChainUnwindsAndStoppingMidwayFreesEveryFrame) {
  nest_->StartRoutine(nest_->Deep(64));
  EXPECT_TRUE(nest_->log.empty());
  Engine::Frame(0.016);
  EXPECT_EQ(nest_->log, (std::vector<std::string>{"bottom", "top"}));

  // Stopped while 64 routines wait on one another: the sanitizer build checks nothing leaks.
  nest_->log.clear();
  RoutineHandle h = nest_->StartRoutine(nest_->Deep(64));
  nest_->StopRoutine(h);
  Engine::Frame(0.016);
  EXPECT_TRUE(nest_->log.empty());
  nest_->StartRoutine(nest_->Middle(5));
  Engine::Frame(0.016);
  Object::Destroy(nest_->GetGameObject());
  Engine::Frame(0.016);
}

}  // namespace
}  // namespace vc
