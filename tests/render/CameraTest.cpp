// Camera projection and conversions between world, screen and viewport.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "render/Camera.h"
#include "render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vc {
namespace {

// The pixel expectations below rest on this fixed 720×1280 screen: its centre is (360, 640) and
// its aspect 0.5625. Screen keeps its size outside the engine, so it has a reset of its own.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Screen::ResetForTests();
    Screen::SetSize(720, 1280);
    go_ = GameObject::Create("cam");
    cam_ = go_->AddComponent<Camera>();
  }
  void TearDown() override {
    Engine::ResetForTests();
    Screen::ResetForTests();
  }
  GameObject* go_ = nullptr;
  Camera* cam_ = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, AxisPointsLandOnTheScreenCentreAndEdges) {
  cam_->SetFieldOfView(90);  // tan(45°) = 1: the top edge at z is y = z
  // From z = -10 a point at z = 10 lies 20 in front, and at 90° the view reaches 20 × tan(45°) =
  // 20 above its axis there, hence y = 20 for the top edge.
  go_->GetTransform()->SetPosition({0, 0, -10});
  // Straight ahead: centre of the screen; z is the distance in front.
  ExpectNear(cam_->WorldToScreenPoint({0, 0, 10}), {360, 640, 20}, 1e-3f);
  // At the top edge of the view.
  ExpectNear(cam_->WorldToViewportPoint({0, 20, 10}), {0.5f, 1.0f, 20}, 1e-4f);
  // Right is +X: the horizontal half-angle follows the aspect (720/1280).
  ExpectNear(cam_->WorldToViewportPoint({20 * 0.5625f, 0, 10}), {1.0f, 0.5f, 20}, 1e-4f);
}

TEST_F(CameraTest, ConversionsRoundTripUnderRotation) {
  go_->GetTransform()->SetPosition({3, 12, -40});
  go_->GetTransform()->SetEulerAngles({-15, 20, 5});
  cam_->SetFieldOfView(55);
  // The last point is just one unit from the camera at (3, 12, -40), so the round trip also covers
  // a small depth.
  const Vector3 points[] = {{0, 0, 0}, {10, 30, 5}, {-25, 4, 60}, {3, 12, -39}};
  for (const Vector3& p : points) {
    // The z of a screen or viewport point carries the distance in front of the camera; without it
    // the conversion back could not tell which point along the ray was meant.
    const Vector3 s = cam_->WorldToScreenPoint(p);
    ExpectNear(cam_->ScreenToWorldPoint(s), p, 2e-3f);
    const Vector3 v = cam_->ScreenToViewportPoint(s);
    ExpectNear(cam_->ViewportToWorldPoint(v), p, 2e-3f);
    ExpectNear(cam_->ViewportToScreenPoint(v), s, 1e-3f);
  }
}

TEST_F(CameraTest, RectMapsViewportToItsPartOfTheScreen) {
  // The rect is x, y, width and height as fractions of the screen: it starts at 0.5 × 720 = 360
  // and is 360×640 pixels, so viewport (1, 1) lands on (720, 640).
  cam_->SetRect({0.5f, 0, 0.5f, 0.5f});
  ExpectNear(cam_->ViewportToScreenPoint({0, 0, 1}), {360, 0, 1}, 1e-4f);
  ExpectNear(cam_->ViewportToScreenPoint({1, 1, 1}), {720, 640, 1}, 1e-4f);
  EXPECT_FLOAT_EQ(cam_->Aspect(), 360.0f / 640.0f);
  // Starting at 0.8, a width or height of 1 would end at 1.8, so each is cut to 1 - 0.8 = 0.2.
  cam_->SetRect({0.8f, 0.8f, 1, 1});  // clipped to the screen
  EXPECT_FLOAT_EQ(cam_->Rect().z, 0.2f);
  EXPECT_FLOAT_EQ(cam_->Rect().w, 0.2f);
}

TEST_F(CameraTest, FocalLengthAndFieldOfViewAreOneQuantity) {
  cam_->SetUsePhysicalProperties(true);
  cam_->SetSensorSize({36, 24});
  // The expected angles are vertical, 2·atan(sensor height / (2 × focal length)): with height 24,
  // focal length 12 gives 2·atan(1) = 90° and 24 gives 2·atan(0.5) = 53.13°.
  struct Case {
    float focal, fov;
  } cases[] = {{12, 90}, {24, 53.1301f}, {50, 26.9915f}};
  for (const Case& c : cases) {
    cam_->SetFocalLength(c.focal);
    EXPECT_NEAR(cam_->FieldOfView(), c.fov, 1e-3f) << c.focal;
    cam_->SetFieldOfView(c.fov);
    EXPECT_NEAR(cam_->FocalLength(), c.focal, 1e-3f) << c.fov;
  }
  // A new sensor keeps the lens; the view narrows or widens.
  cam_->SetFocalLength(24);
  // Only the height changes, so the angle becomes 2·atan(12 / 48) = 28.07° at the same focal
  // length of 24.
  cam_->SetSensorSize({36, 12});
  EXPECT_NEAR(cam_->FocalLength(), 24, 1e-3f);
  EXPECT_NEAR(cam_->FieldOfView(), 28.0725f, 1e-3f);
  cam_->SetFocalLength(0);  // ignored
  EXPECT_NEAR(cam_->FocalLength(), 24, 1e-3f);
}

TEST_F(CameraTest, RayThroughAPixelHitsWhatThePixelShows) {
  go_->GetTransform()->SetPosition({0, 5, -30});
  go_->GetTransform()->LookAt({0, 20, 0});
  const Vector3 target(7, 14, 3);
  const Vector3 s = cam_->WorldToScreenPoint(target);
  Vector3 origin, dir;
  // Only x and y go in, so the depth is lost and the target can be checked by direction alone. The
  // comparison starts from the returned origin, which need not be the camera's position.
  cam_->ScreenPointToRay({s.x, s.y}, origin, dir);
  EXPECT_NEAR(glm::length(dir), 1, 1e-5f);
  const Vector3 toTarget = glm::normalize(target - origin);
  // A dot product of 0.99999 allows about a quarter of a degree between the two directions.
  EXPECT_GT(glm::dot(dir, toTarget), 0.99999f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheLowestDepth) {
  auto* other = GameObject::Create("other")->AddComponent<Camera>();
  other->SetDepth(-1);
  cam_->SetDepth(3);
  // Neither camera is tagged yet, so depth decides: -1 wins over 3.
  EXPECT_EQ(Camera::Main(), other);
  go_->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), cam_);
  // Deactivating the tagged camera takes it out of both Main and AllCameras, and the untagged one
  // steps in.
  go_->SetActive(false);
  EXPECT_EQ(Camera::Main(), other);
  const auto& all = Camera::AllCameras();
  ASSERT_EQ(all.size(), 1u);
  go_->SetActive(true);
  ASSERT_EQ(Camera::AllCameras().size(), 2u);
  EXPECT_EQ(Camera::AllCameras()[0], other);  // ascending depth
}

}  // namespace
}  // namespace vc
