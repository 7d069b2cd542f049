// Particle emission, lifetime and the play/stop/clear contract.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
  // A system that does nothing until a test configures and plays it.
  ParticleSystem* Make(const char* name = "fx", Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Main().playOnAwake = false;
    ps->Emission().rateOverTime = 0;
    go->SetActive(true);
    return ps;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(0.02);
  }
};

TEST_F(ParticleTest, RateAndBurstsEmitTheirCounts) {
  auto* ps = Make();
  ps->Main().startLifetime = 100;
  ps->Main().duration = 1;
  ps->Main().loop = true;
  ps->Emission().rateOverTime = 50;
  ps->Emission().bursts = {{0, 7, 1, 0.01f}, {0.5f, 3, 2, 0.1f}};
  ps->Play();
  ps->Simulate(0.99f);  // one cycle: 49.5 from the rate, 7 + 2×3 from the bursts
  EXPECT_NEAR(ps->ParticleCount(), 49 + 13, 1);
  ps->Simulate(1.0f);  // the loop fires the bursts again
  EXPECT_NEAR(ps->ParticleCount(), 99 + 26, 1);
}

// Scene code adds the component to a live object and only then configures it: the burst of an
// effect switched to "not on awake" must not go off when the scene starts, and one left on must.
TEST_F(ParticleTest, PlayOnAwakeFollowsTheSettingsGivenAfterAddComponent) {
  for (bool suSveglia : {false, true}) {
    SCOPED_TRACE(suSveglia ? "play on awake" : "not on awake");
    Engine::ResetForTests();
    auto* ps = GameObject::Create("effetto")->AddComponent<ParticleSystem>();
    ps->Main().playOnAwake = suSveglia;
    ps->Main().startLifetime = 100;
    ps->Main().loop = false;
    ps->Emission().rateOverTime = 0;
    ps->Emission().bursts = {{0, 12}};
    Frames(3);
    EXPECT_EQ(ps->ParticleCount(), suSveglia ? 12 : 0);
    // An explicit play fires the quiet one's burst, and does not restart the running one.
    ps->Play();
    Frames(2);
    EXPECT_EQ(ps->ParticleCount(), 12);
  }
}

// A stop given before the first frame wins over play-on-awake.
TEST_F(ParticleTest, AStopBeforeTheFirstFrameKeepsAnAwakeSystemQuiet) {
  auto* ps = GameObject::Create("effetto")->AddComponent<ParticleSystem>();
  ps->Emission().rateOverTime = 50;
  ps->Stop();
  Frames(5);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleTest, MaxParticlesCapsTheLivePool) {
  auto* ps = Make();
  ps->Main().maxParticles = 20;
  ps->Main().startLifetime = 100;
  ps->Emit(15);
  ps->Emit(15);
  EXPECT_EQ(ps->ParticleCount(), 20);
  ps->Main().maxParticles = 5;  // shrinking drops the excess at the next step
  ps->Simulate(0.01f);
  EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(ParticleTest, StopLetsParticlesDieWhileClearRemovesThem) {
  auto* ps = Make();
  ps->Main().startLifetime = {0.3f, 0.3f};
  ps->Emission().rateOverTime = 100;
  ps->Play();
  Frames(5);
  ASSERT_GT(ps->ParticleCount(), 0);
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsAlive());
  const int before = ps->ParticleCount();
  Frames(2);
  EXPECT_LE(ps->ParticleCount(), before);  // nothing new
  Frames(20);                              // past the lifetime
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());

  ps->Play();
  Frames(5);
  ps->Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Play();
  Frames(5);
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsPlaying());  // Clear keeps it emitting
}

TEST_F(ParticleTest, AOneShotEndsAfterItsDuration) {
  auto* ps = Make();
  ps->Main().loop = false;
  ps->Main().duration = 0.2f;
  ps->Main().startLifetime = 0.1f;
  ps->Emission().bursts = {{0, 10, 1, 0.01f}};
  ps->Play();
  Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 10);
  Frames(30);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  ps->Play();  // plays again from the start
  Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 10);
}

TEST_F(ParticleTest, PlayAndStopReachChildSystemsUnlessAskedNotTo) {
  auto* parent = Make("parent");
  auto* child = Make("child", parent->GetTransform());
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  parent->Stop(false);
  EXPECT_TRUE(child->IsPlaying());
  parent->Stop();
  EXPECT_FALSE(child->IsPlaying());
  parent->Play(false);
  EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleTest, StartDelayHoldsEmission) {
  auto* ps = Make();
  ps->Main().startDelay = 0.5f;
  ps->Main().startLifetime = 100;
  ps->Emission().rateOverTime = 100;
  ps->Play();
  ps->Simulate(0.4f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Simulate(0.2f);
  EXPECT_NEAR(ps->ParticleCount(), 10, 1);
}

TEST_F(ParticleTest, GravityAndSimulationSpace) {
  // A world-space particle stays where it was born when its emitter moves; a
  // local one moves with it. Gravity pulls both down.
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    SCOPED_TRACE(space == SimulationSpace::World ? "world" : "local");
    auto* ps = Make();
    ps->Main().space = space;
    ps->Main().startSpeed = 0;
    ps->Main().startLifetime = 100;
    ps->Main().gravityModifier = 1;
    ps->Shape().radius = 0;
    ps->Emit(1);
    ps->GetTransform()->SetPosition({100, 0, 0});
    ps->Simulate(1.0f);
    Aabb b;
    ASSERT_TRUE(ps->WorldBounds(b));
    const Vector3 c = b.Center();
    EXPECT_NEAR(c.x, space == SimulationSpace::World ? 0 : 100, 1e-3f);
    EXPECT_LT(c.y, -4.0f);  // about ½·9.81·1² (in frame-sized steps)
    EXPECT_GT(c.y, -6.0f);
  }
}

TEST_F(ParticleTest, ShapesEmitWithinTheirVolume) {
  struct Case {
    ParticleShape shape;
    bool onRim;       // every particle at exactly the radius
    bool flat;        // all in the XY plane
    bool frontHalf;   // z >= 0
  } cases[] = {{ParticleShape::Sphere, false, false, false},
               {ParticleShape::Hemisphere, false, false, true},
               {ParticleShape::Circle, true, true, true},
               {ParticleShape::Cone, false, true, true}};
  std::vector<Vector3> pos;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    auto* ps = Make();
    ps->GetTransform()->SetPosition({0, 10, 0});
    ps->Main().startSpeed = 0;
    ps->Main().startLifetime = 100;
    ps->Shape().shape = c.shape;
    ps->Shape().radius = 2;
    ps->Shape().position = {0, 0, 0};
    ps->Emit(300);
    ps->GetPositions(pos);
    ASSERT_EQ(pos.size(), 300u);
    float farthest = 0;
    for (const Vector3& p : pos) {
      const Vector3 d = p - Vector3(0, 10, 0);
      const float r = glm::length(d);
      farthest = std::max(farthest, r);
      EXPECT_LE(r, 2.0001f);
      if (c.onRim) {
        EXPECT_NEAR(r, 2, 1e-4f);
      }
      if (c.flat) {
        EXPECT_NEAR(d.z, 0, 1e-5f);
      }
      if (c.frontHalf) {
        EXPECT_GE(d.z, -1e-5f);
      }
    }
    EXPECT_GT(farthest, 1.7f);  // the volume is used, not just its centre
  }
}

TEST_F(ParticleTest, EffectsDoNotDrawFromTheGamesRandomSource) {
  Random::Seed(1234);
  const int expected = Random::Range(0, 1000000);
  Random::Seed(1234);
  auto* ps = Make();
  ps->Main().startSpeed = {1, 9};
  ps->Emit(100);
  ps->Simulate(0.1f);
  EXPECT_EQ(Random::Range(0, 1000000), expected);
}

}  // namespace
}  // namespace vc
