// Animator parameters as pose code reads them.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "render/Animator.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// Each test gets a freshly reset engine and one Animator on its own GameObject; the reset on both
// sides keeps a pose driver or object from one test out of the next.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    anim_ = GameObject::Create("hand")->AddComponent<Animator>();
  }
  void TearDown() override { Engine::ResetForTests(); }
  Animator* anim_ = nullptr;
};

TEST_F(AnimatorTest, ParametersReadBackAndUnknownOnesAreNeutral) {
  // Names that were never set read as false and 0, and reading them does not declare them:
  // HasParameter is still false after both reads.
  EXPECT_FALSE(anim_->GetBool("IsSalendo"));
  EXPECT_FLOAT_EQ(anim_->GetFloat("Velocita"), 0);
  EXPECT_FALSE(anim_->HasParameter("IsSalendo"));
  anim_->SetBool("IsSalendo", true);
  anim_->SetFloat("Velocita", 2.5f);
  anim_->SetInteger("Livello", 3);
  EXPECT_TRUE(anim_->GetBool("IsSalendo"));
  EXPECT_FLOAT_EQ(anim_->GetFloat("Velocita"), 2.5f);
  EXPECT_EQ(anim_->GetInteger("Livello"), 3);
  anim_->Declare("IsShimmy", AnimatorParameterType::Bool, 1);
  anim_->Declare("IsSalendo", AnimatorParameterType::Bool, 0);  // existing: unchanged
  EXPECT_TRUE(anim_->GetBool("IsShimmy"));
  EXPECT_TRUE(anim_->GetBool("IsSalendo"));
  // Only the bools go back to false; the float set earlier survives.
  anim_->ResetBools();
  EXPECT_FALSE(anim_->GetBool("IsSalendo"));
  EXPECT_FLOAT_EQ(anim_->GetFloat("Velocita"), 2.5f);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsReaderAndIsReadOnce) {
  anim_->SetTrigger("Salta");
  Engine::Frame(0.02);
  Engine::Frame(0.02);  // nobody read it yet: still set
  EXPECT_TRUE(anim_->IsTriggerSet("Salta"));
  // Reading through ConsumeTrigger clears the trigger, so the second call returns false, whereas
  // IsTriggerSet above only looks.
  EXPECT_TRUE(anim_->ConsumeTrigger("Salta"));
  EXPECT_FALSE(anim_->ConsumeTrigger("Salta"));
  anim_->SetTrigger("SetIdle");
  anim_->ResetTrigger("SetIdle");
  EXPECT_FALSE(anim_->ConsumeTrigger("SetIdle"));
  EXPECT_FALSE(anim_->ConsumeTrigger("Never"));
}

TEST_F(AnimatorTest, PoseDriverRunsWithTheScaledFrameTime) {
  float seen = 0;
  int calls = 0;
  // The driver holds references to the locals seen and calls, so no frame may run it after this
  // test body returns.
  anim_->SetPoseDriver([&](Animator&, float dt) {
    seen += dt;
    ++calls;
  });
  anim_->SetSpeed(0.5f);
  // Ten frames of 0.02 at half speed add up to 10 × 0.02 × 0.5 = 0.1; unscaled time would give
  // 0.2.
  for (int i = 0; i < 10; ++i) Engine::Frame(0.02);
  EXPECT_EQ(calls, 10);
  EXPECT_NEAR(seen, 0.1f, 1e-5f);
  EXPECT_NEAR(anim_->TimeInState(), 0.1f, 1e-5f);
  anim_->SetBool("IsSaltando", false);  // no change: the pose keeps its time
  EXPECT_NEAR(anim_->TimeInState(), 0.1f, 1e-5f);
  // A real change from false to true restarts the time in state at once, without waiting for a
  // frame.
  anim_->SetBool("IsSaltando", true);
  EXPECT_FLOAT_EQ(anim_->TimeInState(), 0);
}

}  // namespace
}  // namespace vc
