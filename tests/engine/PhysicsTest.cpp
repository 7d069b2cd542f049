/*
 * Checks overlap, ray and trigger behaviour of 3D colliders against the engine's shared physics
 * world. Box and Ball build objects in that world, and Found and RayName turn query results into
 * names, so expectations read as plain strings. Queries are made straight after a change, with no
 * frame between, because colliders must be seen at their current place and state. Trigger messages
 * differ: entering is noticed in a fixed step, so that test drives frames.
 */
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using namespace vc;

// Layer names and the console switch are global like the engine's objects, so they are put back
// after each test too.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    LayerMask::ResetNames();
  }
  void TearDown() override {
    Engine::ResetForTests();
    LayerMask::ResetNames();
    Debug::SetConsoleEnabled(true);
  }

  // The object is parented before it is placed, and position is in world space, while size is
  // local and gets multiplied by the parent's scale.
  static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3(1), int layer = 0,
                          Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->GetTransform()->SetPosition(position);
    return go->AddComponent<BoxCollider>(size);
  }
  static SphereCollider* Ball(const std::string& name, Vector3 position, float radius, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform()->SetPosition(position);
    return go->AddComponent<SphereCollider>(radius);
  }
  // Names of what a sphere finds, sorted.
  static std::string Found(Vector3 center, float radius, int mask = LayerMask::kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::Collide) {
    // A scene may put at most 16 colliders in reach of the sphere, since the query stops at the
    // buffer's size and further names would be lost.
    Collider* buffer[16];
    int n = Physics::OverlapSphereNonAlloc(center, radius, buffer, 16, mask, triggers);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(buffer[i]->Name());
    std::sort(names.begin(), names.end());
    std::string out;
    for (auto& s : names) out += (out.empty() ? "" : ",") + s;
    return out;
  }
  static std::string RayName(Vector3 origin, Vector3 dir, float maxDistance = 1000,
                             int mask = LayerMask::kDefaultRaycastLayers,
                             QueryTriggers triggers = QueryTriggers::Collide) {
    RaycastHit hit;
    // hit is read only when Raycast returns true, so a miss never touches the collider pointer.
    return Physics::Raycast(origin, dir, maxDistance, hit, mask, triggers) ? hit.collider->Name() : "";
  }
};

TEST_F(PhysicsTest, QueriesHonourLayersAndTriggers) {
  LayerMask::SetLayerName(8, "Pioli");
  LayerMask::SetLayerName(9, "Mani");
  const int pioli = LayerMask::NameToLayer("Pioli"), mani = LayerMask::NameToLayer("Mani");
  // The four unit boxes overlap around the origin, so one small sphere touches them all and only
  // mask and trigger setting decide the result. Their near faces lie at z = -0.7 for zone, -0.5
  // for rung, -0.3 for hand and -0.1 for ignored, which fixes the order in which the ray meets
  // them.
  Box("rung", {0, 0, 0}, Vector3(1), pioli);
  Box("hand", {0, 0, 0.2f}, Vector3(1), mani);
  Box("ignored", {0, 0, 0.4f}, Vector3(1), LayerMask::NameToLayer("Ignore Raycast"));
  Box("zone", {0, 0, -0.2f}, Vector3(1), pioli)->SetIsTrigger(true);

  struct Case {
    int mask;
    QueryTriggers triggers;
    const char* overlap;
    const char* ray;  // nearest along +z from z = -10
  };
  // The default mask leaves out the "Ignore Raycast" layer, so "ignored" appears only with
  // kEverything. With triggers ignored, the ray passes through zone and reports rung behind it.
  const Case cases[] = {
      {LayerMask::kDefaultRaycastLayers, QueryTriggers::Collide, "hand,rung,zone", "zone"},
      {LayerMask::kDefaultRaycastLayers, QueryTriggers::Ignore, "hand,rung", "rung"},
      {LayerMask::GetMask({"Pioli"}), QueryTriggers::Collide, "rung,zone", "zone"},
      {LayerMask::GetMask({"Mani"}), QueryTriggers::Collide, "hand", "hand"},
      {LayerMask::kEverything, QueryTriggers::Ignore, "hand,ignored,rung", "rung"},
      {0, QueryTriggers::Collide, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Found({0, 0, 0}, 0.1f, c.mask, c.triggers), c.overlap) << c.mask;
    EXPECT_EQ(RayName({0, 0, -10}, {0, 0, 1}, 1000, c.mask, c.triggers), c.ray) << c.mask;
  }
  vc::LogCapture log;
  // An unknown name is logged and adds no bit; the known names still count, leaving just bit 8.
  // Shifting by the -1 that NameToLayer gives would be undefined.
  EXPECT_EQ(LayerMask::GetMask({"Pioli", "Nessuno"}), 1 << 8);
  EXPECT_TRUE(log.Contains("LayerMask: no layer named \"Nessuno\""));
  EXPECT_EQ(LayerMask::NameToLayer("Nessuno"), -1);
}

TEST_F(PhysicsTest, RotatedAndScaledBoxesUseTheirWorldShape) {
  GameObject* parent = GameObject::Create("parent");
  parent->GetTransform()->SetPosition({100, 50, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  // The parent's scale of 2 turns the local size 5 x 0.5 x 0.5 into 10 x 1 x 1 in the world. With
  // the centre moved to y = 52, the bar covers y 47 to 57 and x 99.5 to 100.5.
  BoxCollider* bar = Box("bar", {100, 50, 0}, {5, 0.5f, 0.5f}, 0, parent->GetTransform());
  bar->GetTransform()->SetLocalEulerAngles({0, 0, 90});  // upright: 10 tall, 1 wide in the world
  bar->SetCenter({1, 0, 0});                             // local +x is world +y: centre at y = 52

  EXPECT_EQ(Found({100, 56.9f, 0}, 0.05f), "bar");
  EXPECT_EQ(Found({100, 47.1f, 0}, 0.05f), "bar");
  // The sphere reaches up to 46.95, just short of the bar's lower end at 47.
  EXPECT_EQ(Found({100, 46.9f, 0}, 0.05f), "");
  EXPECT_EQ(Found({104, 52, 0}, 0.05f), "");  // where the unrotated bar would be
  Bounds b = bar->GetBounds();
  EXPECT_NEAR(b.min.y, 47, 1e-4f);
  EXPECT_NEAR(b.max.x, 100.5f, 1e-4f);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({100, 0, 0}, {0, 2, 0}, 100, hit));  // direction need not be unit
  EXPECT_EQ(hit.collider, bar);
  // Distance is in world units, not multiples of the given direction: a direction of length 2
  // still gives 47, not 23.5.
  EXPECT_NEAR(hit.distance, 47, 1e-4f);
  EXPECT_NEAR(hit.point.y, 47, 1e-4f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-4f);
  EXPECT_EQ(hit.GetTransform(), bar->GetTransform());

  // A sphere stays a sphere under uneven scale, and the largest axis sets its radius: 0.5 * 4 = 2.
  // The probe lies along z, where the scale is only 1, so it would miss if each axis were scaled
  // on its own.
  Ball("ball", {0, 0, 0}, 0.5f)->GetTransform()->SetLocalScale({1, 4, 1});  // radius 2
  EXPECT_EQ(Found({0, 0, 1.9f}, 0.05f), "ball");
}

// Guards against stale positions: a move of the collider, a move of its parent and a change of
// size must each show in the next query, both by losing the old place and by gaining the new one.
TEST_F(PhysicsTest, MovedColliderIsFoundAtItsNewPlaceOnly) {
  GameObject* ladder = GameObject::Create("ladder");
  BoxCollider* rung = Box("rung", {0, 0, 0}, Vector3(1), 0, ladder->GetTransform());
  EXPECT_EQ(Found({0, 0, 0}, 0.1f), "rung");

  ladder->GetTransform()->SetPosition({0, 500, 0});  // moving the parent moves the child
  EXPECT_EQ(Found({0, 0, 0}, 0.1f), "");
  EXPECT_EQ(Found({0, 500, 0}, 0.1f), "rung");
  EXPECT_EQ(RayName({0, -10, 0}, {0, 1, 0}), "rung");
  EXPECT_EQ(RayName({0, 1000, 0}, {0, -1, 0}), "rung");

  // Relative to the ladder at y = 500, so the rung's centre lands at 500 - 480 = 20; a height of
  // 30 then reaches 15 each way.
  rung->GetTransform()->SetLocalPosition({0, -480, 0});  // y = 20
  rung->SetSize({1, 30, 1});                               // y 5 .. 35
  EXPECT_EQ(Found({0, 500, 0}, 0.1f), "");
  EXPECT_EQ(Found({0, 6, 0}, 0.1f), "rung");
  EXPECT_EQ(Found({0, 34, 0}, 0.1f), "rung");
  EXPECT_EQ(Found({0, 36, 0}, 0.1f), "");
}

// Disabling the component and deactivating its object both hide a collider, and both can be
// undone. Destruction is final, and hides it even before the object is deleted.
TEST_F(PhysicsTest, DestroyedDisabledAndInactiveCollidersVanish) {
  BoxCollider* a = Box("a", {0, 0, 0});
  BoxCollider* b = Box("b", {0, 0, 0.5f});
  EXPECT_EQ(Found({0, 0, 0}, 0.1f), "a,b");
  EXPECT_EQ(Physics::ColliderCount(), 2);

  b->SetEnabled(false);
  EXPECT_EQ(Found({0, 0, 0}, 0.1f), "a");
  b->SetEnabled(true);
  b->GetGameObject()->SetActive(false);
  EXPECT_EQ(Found({0, 0, 0}, 0.1f), "a");
  b->GetGameObject()->SetActive(true);
  EXPECT_EQ(Found({0, 0, 0}, 0.1f), "a,b");

  // Destroyed mid-frame: gone from queries at once, deleted at the frame's end.
  struct Destroyer : Component {
    GameObject* target = nullptr;
    std::string seen;
    void Update() override {
      // The query follows in the same Update, so seen records what others find while the target
      // still awaits deletion.
      Object::Destroy(target);
      seen = Found({0, 0, 0}, 0.1f);
    }
  };
  auto* d = GameObject::Create("destroyer")->AddComponent<Destroyer>();
  d->target = a->GetGameObject();
  Engine::Frame(0.016);
  EXPECT_EQ(d->seen, "b");
  EXPECT_EQ(Physics::ColliderCount(), 1);
  EXPECT_EQ(Found({0, 0, 0}, 0.1f), "b");
  EXPECT_EQ(RayName({0, 0, -10}, {0, 0, 1}), "b");
}

// The ladder spreads rungs 10 apart from y = 0 to 990, each half a unit tall either way, so long
// rays must pass many slabs and still return the nearest hit. A collider that contains the ray's
// origin is not reported.
TEST_F(PhysicsTest, RaysFindTheNearestHitAcrossSlabsAndSkipWhatTheyStartIn) {
  for (int i = 0; i < 100; ++i) Box("rung" + std::to_string(i), {0, 10.0f * i, 0}, {1, 1, 1});
  Box("pillar", {5, 200, 0}, {1, 1000, 1});  // taller than the bucket span

  EXPECT_EQ(RayName({0, -5, 0}, {0, 1, 0}), "rung0");
  EXPECT_EQ(RayName({0, 1500, 0}, {0, -1, 0}), "rung99");
  EXPECT_EQ(RayName({0, 2000, 0}, {0, -1, 0}), "");  // 1000 long: ends above the ladder
  EXPECT_EQ(RayName({0, 455, 0}, {0, -1, 0}), "rung45");
  EXPECT_EQ(RayName({0, 455, 0}, {0, 1, 0}), "rung46");
  EXPECT_EQ(RayName({0, 300, 0}, {0, 1, 0}), "rung31");  // starts inside rung30
  EXPECT_EQ(RayName({0, 301, 0}, {0, 1, 0}, 8.4f), "");   // rung31's face is 8.5 away
  // The limit is inclusive: 301 + 8.5 = 309.5 is exactly rung31's lower face.
  EXPECT_EQ(RayName({0, 301, 0}, {0, 1, 0}, 8.5f), "rung31");
  // A slanted ray passes the rungs and meets the pillar.
  EXPECT_EQ(RayName({0, 503, 0}, {1, 0.01f, 0}), "pillar");
  EXPECT_EQ(RayName({-20, 0, 0}, {1, 0, 0}), "rung0");
  // A box over three slabs is met at its top before a box lower down.
  Box("tall", {3, 255, 0}, {1, 25, 1});
  // low spans y 229.5 to 230.5 and tall 242.5 to 267.5. A ray from 300 meets tall at 267.5, while
  // one from 255 starts inside tall and goes on to low.
  Box("low", {3, 230, 0});
  EXPECT_EQ(RayName({3, 300, 0}, {0, -1, 0}), "tall");
  EXPECT_EQ(RayName({3, 255, 0}, {0, -1, 0}), "low");
  EXPECT_EQ(RayName({0, 0, -10}, {0, 0, 0}), "");  // no direction

  Collider* buffer[3];
  // About twenty rungs and the pillar are in reach, so the return value is the number written, not
  // the number found.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 500, 0}, 100, buffer, 3), 3);  // stops at the buffer's size
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 500, 0}, 100, buffer, 0), 0);
  EXPECT_EQ(Physics::OverlapSphere({2, 500, 0}, 3.5f).size(), 2u);  // rung50 and the pillar
}

// Records every trigger message its object receives.
struct TriggerLog : Component {
  // Shared by the loggers of a test and used unchecked, so it must be set before the first message
  // can arrive.
  std::vector<std::string>* log = nullptr;
  // Entries read receiver, sign, other: "hand+zone" means hand was told that zone entered. The
  // sign tells entering from leaving.
  void OnTriggerEnter(Collider* other) override { log->push_back(Name() + "+" + other->Name()); }
  void OnTriggerExit(Collider* other) override { log->push_back(Name() + "-" + other->Name()); }
};

// One collider of a pair being a trigger is enough for both objects to get the message, so each
// change shows up twice in the log.
TEST_F(PhysicsTest, TriggersSendEnterOnceAndExitOnLeavingDisablingOrDestruction) {
  std::vector<std::string> log;
  BoxCollider* zone = Box("zone", {0, 0, 0}, Vector3(2));
  zone->SetIsTrigger(true);
  zone->GetGameObject()->AddComponent<TriggerLog>()->log = &log;
  SphereCollider* hand = Ball("hand", {10, 0, 0}, 0.5f);
  hand->GetGameObject()->AddComponent<TriggerLog>()->log = &log;
  SphereCollider* other = Ball("other", {-10, 0, 0}, 0.5f);
  other->GetGameObject()->AddComponent<TriggerLog>()->log = &log;
  Box("wall", {0, 50, 0});  // never near: no messages

  auto step = [&] {
    log.clear();
    Engine::Frame(0.021);  // one fixed step
    std::sort(log.begin(), log.end());  // pairs come in no promised order
    std::string out;
    for (auto& s : log) out += (out.empty() ? "" : " ") + s;
    return out;
  };
  EXPECT_EQ(step(), "");
  // The zone reaches x = 1 and the ball has radius 0.5: at 1.4 its near side is at 0.9 and they
  // overlap, at 1.6 it is at 1.1 and they are apart.
  hand->GetTransform()->SetPosition({1.4f, 0, 0});
  other->GetTransform()->SetPosition({-1.4f, 0, 0});
  EXPECT_EQ(step(), "hand+zone other+zone zone+hand zone+other");
  EXPECT_EQ(step(), "");  // staying inside says nothing
  hand->GetTransform()->SetPosition({1.6f, 0, 0});
  EXPECT_EQ(step(), "hand-zone zone-hand");

  log.clear();
  other->SetEnabled(false);  // leaves at once, before any step
  // Compared unsorted, since only one pair is involved: the zone hears first, then the disabled
  // ball.
  EXPECT_EQ(log, (std::vector<std::string>{"zone-other", "other-zone"}));
  other->SetEnabled(true);
  // Enabling sends nothing by itself; the still overlapping pair enters again in the next fixed
  // step.
  EXPECT_EQ(step(), "other+zone zone+other");
  log.clear();
  Engine::DestroyImmediate(other->GetGameObject());  // the survivor hears the exit
  EXPECT_EQ(log, std::vector<std::string>{"zone-other"});
  // The exit was already sent on destruction, so the next step must not repeat it.
  EXPECT_EQ(step(), "");
}

}  // namespace
