/*
 * Checks ray queries against flat box colliders that face along z. Tests place cards with Card,
 * then fire a ray from z = -10 through Hit and compare the name of the collider it meets, with an
 * empty name for a miss. Colliders live in engine-wide state, so the fixture resets the engine
 * before and after each test.
 */
#include "engine/BoxCollider.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"

#include <gtest/gtest.h>

namespace {
using namespace vc;

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
  static BoxCollider2D* Card(const char* name, Vector3 position, Vector2 size, float zDegrees = 0, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform()->SetPosition(position);
    go->GetTransform()->SetEulerAngles({0, 0, zDegrees});
    return go->AddComponent<BoxCollider2D>(size);
  }
  // What a camera ray from z = -10 straight ahead through (x, y) meets.
  static std::string Hit(float x, float y, int mask = LayerMask::kDefaultRaycastLayers, float maxDistance = 100) {
    RaycastHit2D hit = Physics2D::GetRayIntersection({x, y, -10}, {0, 0, 1}, maxDistance, mask);
    return hit ? hit.collider->Name() : "";
  }
};

TEST_F(Physics2DTest, TheNearestOutlineOnTheRayWinsWithinLayersAndDistance) {
  Card("front", {0, 0, 0}, {2, 2});
  Card("back", {0, 0, 5}, {10, 10}, 0, 3);
  Card("diamond", {20, 0, 0}, {2, 2}, 45);
  GameObject::Create("solid")->AddComponent<BoxCollider>();  // 3D colliders are another world

  EXPECT_EQ(Hit(0.9f, 0.9f), "front");
  // x = 1.1 is past the front card's half width of 1 but within the back card's 5.
  EXPECT_EQ(Hit(1.1f, 0), "back");
  EXPECT_EQ(Hit(0, 0, LayerMask::Bit(3)), "back");
  EXPECT_EQ(Hit(4, 4, LayerMask::Bit(0)), "");
  EXPECT_EQ(Hit(4, 4, LayerMask::kEverything, 14.9f), "");  // the back card is 15 away
  // Turned 45 degrees: the corners now point along the axes.
  EXPECT_EQ(Hit(21.35f, 0), "diamond");
  // Inside the unturned square, but 0.9 + 0.9 = 1.8 exceeds the diamond's half diagonal of about
  // 1.41.
  EXPECT_EQ(Hit(20.9f, 0.9f), "");

  RaycastHit2D slanted = Physics2D::GetRayIntersection({0, 0, -10}, {0.1f, 0, 1}, 100);
  ASSERT_TRUE(slanted);
  EXPECT_EQ(slanted.collider->Name(), "front");
  EXPECT_NEAR(slanted.point.x, 1.0f, 1e-5f);  // crosses z = 0 at x = 1
  EXPECT_NEAR(slanted.distance, std::sqrt(100.0f + 1.0f), 1e-4f);
  EXPECT_FALSE(Physics2D::GetRayIntersection({0, 0, -10}, {1, 0, 0}, 100));  // parallel to the cards
}

TEST_F(Physics2DTest, DisabledAndDestroyedCardsAreNotHit) {
  BoxCollider2D* card = Card("card", {0, 0, 0}, {2, 2});
  card->SetEnabled(false);
  EXPECT_EQ(Hit(0, 0), "");
  card->SetEnabled(true);
  EXPECT_EQ(Hit(0, 0), "card");
  Engine::DestroyImmediate(card->GetGameObject());
  // Immediate destruction must drop the collider from the count without a frame running.
  EXPECT_EQ(Physics2D::ColliderCount(), 0);
  EXPECT_EQ(Hit(0, 0), "");
}

}  // namespace
