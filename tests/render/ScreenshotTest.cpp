// Renders the demo scene in a real window (Xvfb + Mesa in CI) and checks the
// picture: exact sky gradient, the colours of poles, rungs, special rungs and
// hands at the points the camera projects them to, the highlight on the hand
// it is meant for, and that particles, the trail and the 3D text add pixels
// where they are (each hidden in turn with time frozen).
// ci: san (the renderer's own read-back, kept in the sanitizer run)
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/Screenshot.h"
#include "render/Mesh.h"
#include "render/SkinnedMeshRenderer.h"
#include "render/TextMesh.h"
#include "render/TrailRenderer.h"
#include "demo/RenderDemo.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vc {
namespace {

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::ResetForTests();
    VC_OPEN_TEST_WINDOW(ctx_, 720, 1280)
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Engine::ResetForTests();
    ctx_.Close();
  }
  void Frame() {
    Engine::Frame(1.0 / 60.0);
    ASSERT_TRUE(Renderer::ReadPixels(px_, w_, h_));
  }
  Color At(int x, int y) const {  // origin bottom-left
    x = std::clamp(x, 0, w_ - 1);
    y = std::clamp(y, 0, h_ - 1);
    const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
    return Color::Rgb(px_[i], px_[i + 1], px_[i + 2]);
  }
  Vector2 Project(const Vector3& world) const {
    const Vector3 s = Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The median colour of a small patch around a world point: a thin
  // highlight or an edge does not decide it.
  Color AtWorld(const Vector3& world, int radius = 4) const {
    const Vector2 s = Project(world);
    std::vector<float> ch[3];
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const Color c = At(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy);
        ch[0].push_back(c.r), ch[1].push_back(c.g), ch[2].push_back(c.b);
      }
    float m[3];
    for (int k = 0; k < 3; ++k) {
      std::nth_element(ch[k].begin(), ch[k].begin() + ch[k].size() / 2, ch[k].end());
      m[k] = ch[k][ch[k].size() / 2];
    }
    return {m[0], m[1], m[2]};
  }
  // Pixels that differ from `other` by more than a few levels inside a box.
  int Changed(const std::vector<uint8_t>& other, Vector2 lo, Vector2 hi) const {
    int n = 0;
    for (int y = std::max(0, int(lo.y)); y < std::min(h_, int(hi.y)); ++y)
      for (int x = std::max(0, int(lo.x)); x < std::min(w_, int(hi.x)); ++x) {
        const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
        n += std::abs(px_[i] - other[i]) + std::abs(px_[i + 1] - other[i + 1]) + std::abs(px_[i + 2] - other[i + 2]) > 24;
      }
    return n;
  }
  // The screen rectangle of a hand (its bind-pose bounds through its transform).
  std::pair<Vector2, Vector2> ScreenBox(GameObject* hand) const {
    const Aabb b = hand->GetComponent<SkinnedMeshRenderer>()->SharedMesh()->Bounds();
    Vector2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
      const Vector2 s = Project(hand->GetTransform()->TransformPoint(corner));
      lo = glm::min(lo, s);
      hi = glm::max(hi, s);
    }
    return {lo, hi};
  }

  test::TestWindow ctx_;
  std::vector<uint8_t> px_;
  int w_ = 0, h_ = 0;
};

TEST_F(ScreenshotTest, DemoSceneShowsEveryDrawableWhereItIs) {
  RenderDemo::Build();
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_TRUE(test::SavePicture("", "render_demo.png", w_, h_, px_));
  ASSERT_EQ(w_, 720);
  ASSERT_EQ(h_, 1280);

  // The sky in the corners, clear of the poles and the overlay: exactly the
  // material's gradient.
  for (Vector2 p : {Vector2(4, 8), Vector2(4, 120), Vector2(4, 1272), Vector2(712, 1272)}) {
    const Color expected = Color::Lerp(RenderDemo::kSkyBottom, RenderDemo::kSkyTop, (p.y + 0.5f) / h_);
    const Color got = At(int(p.x), int(p.y));
    EXPECT_NEAR(got.r, expected.r, 3 / 255.0f) << p.x << "," << p.y;
    EXPECT_NEAR(got.g, expected.g, 3 / 255.0f) << p.x << "," << p.y;
    EXPECT_NEAR(got.b, expected.b, 3 / 255.0f) << p.x << "," << p.y;
  }

  // Ladder parts read by colour: red poles, yellow-orange rungs, a red-hot
  // rung redder than the rest, a blue ice rung, a dark electric one.
  const Color pole = AtWorld({-20, 60, -1.3f}, 3);
  EXPECT_GT(pole.r, 0.7f);
  EXPECT_LT(pole.g, 0.5f);
  EXPECT_LT(pole.b, 0.35f);
  const Color rung = AtWorld({10, 80, -0.95f});
  EXPECT_GT(rung.r, 0.8f);
  EXPECT_GT(rung.g, 0.5f);
  EXPECT_LT(rung.b, 0.45f);
  const Color hot = AtWorld({8, 40, -0.95f});
  EXPECT_GT(hot.r, 0.85f);
  EXPECT_LT(hot.g, rung.g - 0.15f);
  const Color ice = AtWorld({16, 70, -0.95f});
  EXPECT_GT(ice.b, ice.r + 0.15f);
  const Color electric = AtWorld({-3, 50, -0.95f});
  EXPECT_GT(electric.b, electric.r);

  // Hands: skin tone on the back of each palm; the left one (next to move)
  // glows, the right one does not, though they share one material.
  GameObject* left = GameObject::Find("LeftHand");
  GameObject* right = GameObject::Find("RightHand");
  ASSERT_TRUE(left && right);
  const Vector3 palmBack(0, 3.6f, -1.6f);
  const Color rightPalm = AtWorld(right->GetTransform()->TransformPoint(palmBack));
  const Color leftPalm = AtWorld(left->GetTransform()->TransformPoint(palmBack));
  for (const Color& c : {rightPalm, leftPalm}) {
    EXPECT_GT(c.r, 0.75f);
    EXPECT_GT(c.r, c.g);
    EXPECT_GT(c.g, c.b);
  }

  // Freeze time so the differences below come only from what is hidden.
  Time::SetTimeScale(0);
  Frame();
  const std::vector<uint8_t> full = px_;
  const auto leftBox = ScreenBox(left), rightBox = ScreenBox(right);
  auto mat = right->GetComponent<SkinnedMeshRenderer>()->SharedMaterial();
  mat->SetFloat("ManoEvidenziata", 0);
  Frame();
  EXPECT_GT(Changed(full, leftBox.first, leftBox.second), 4000);
  EXPECT_LT(Changed(full, rightBox.first, rightBox.second), 50);
  mat->SetFloat("ManoEvidenziata", -1);

  // The 3D text: its box holds the text colour, and hiding it changes that box.
  auto* text = GameObject::FindObjectOfType<TextMesh>();
  ASSERT_TRUE(text);
  const Vector3 tc = text->GetTransform()->Position();
  const Vector2 tlo = Project(tc + Vector3(-text->Size().x / 2, -text->Size().y / 2, 0));
  const Vector2 thi = Project(tc + Vector3(text->Size().x / 2, text->Size().y / 2, 0));
  int yellow = 0;
  for (int y = int(tlo.y); y < int(thi.y); ++y)
    for (int x = int(tlo.x); x < int(thi.x); ++x) {
      const Color c = At(x, y);
      yellow += std::fabs(c.r - RenderDemo::kText.r) < 0.1f && std::fabs(c.g - RenderDemo::kText.g) < 0.1f &&
                std::fabs(c.b - RenderDemo::kText.b) < 0.15f;
    }
  EXPECT_GT(yellow, 1500);
  text->GetGameObject()->SetActive(false);
  Frame();
  EXPECT_GT(Changed(full, tlo, thi), 2000);
  text->GetGameObject()->SetActive(true);

  // The trail and the particles, each hidden in turn.
  auto* trail = GameObject::FindObjectOfType<TrailRenderer>();
  ASSERT_TRUE(trail);
  Aabb box;
  ASSERT_TRUE(trail->WorldBounds(box));
  trail->SetEnabled(false);
  Frame();
  EXPECT_GT(Changed(full, Project(box.min) - Vector2(20), Project(box.max) + Vector2(20)), 150);
  trail->SetEnabled(true);

  auto* sparks = GameObject::FindObjectOfType<ParticleSystem>();
  ASSERT_TRUE(sparks);
  ASSERT_GT(sparks->ParticleCount(), 10);
  ASSERT_TRUE(sparks->WorldBounds(box));
  sparks->SetEnabled(false);
  Frame();
  EXPECT_GT(Changed(full, Project(box.min) - Vector2(10), Project(box.max) + Vector2(10)), 150);
}

TEST_F(ScreenshotTest, DemoDrawsInAFewCalls) {
  RenderDemo::Build();
  Frame();
  // Ladder, hands, sparks, trail, text and the UI overlay: far below the
  // 40-call budget thanks to instancing.
  EXPECT_LE(Renderer::DrawCalls(), 20);
  EXPECT_GT(Renderer::LastFrameStats().culled, 0);  // rungs above the view are skipped
}

}  // namespace
}  // namespace vc
