// Gradients, line strips, batched lines and trails.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "render/Gradient.h"
#include "render/LineBatch.h"
#include "render/LineRenderer.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vc {
namespace {

void ExpectColor(const Color& a, const Color& b) {
  EXPECT_NEAR(a.r, b.r, 1e-4f);
  EXPECT_NEAR(a.g, b.g, 1e-4f);
  EXPECT_NEAR(a.b, b.b, 1e-4f);
  EXPECT_NEAR(a.a, b.a, 1e-4f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
  Gradient g;
  g.SetKeys({{Color(1, 0, 0), 1}, {Color(0, 0, 1), 0}},  // given out of order
            {{0, 0}, {1, 0.25f}, {0, 1}});
  struct Case {
    float t;
    Color expected;
  } cases[] = {{-1, {0, 0, 1, 0}}, {0, {0, 0, 1, 0}}, {0.125f, {0.125f, 0, 0.875f, 0.5f}},
               {0.5f, {0.5f, 0, 0.5f, 2 / 3.0f}}, {1, {1, 0, 0, 0}}, {3, {1, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ExpectColor(g.Evaluate(c.t), c.expected);
  }
  g.SetMode(Gradient::Mode::Fixed);
  ExpectColor(g.Evaluate(0.5f), {1, 0, 0, 0});
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
  std::vector<GradientColorKey> many(12, {Color(0, 1, 0), 0.5f});
  g.SetKeys(many, {});
  EXPECT_EQ(g.ColorKeys().size(), static_cast<size_t>(Gradient::kMaxKeys));
}

class StripTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
  static const Mesh& MeshOf(Renderable* r) {
    static std::vector<DrawItem> items;
    items.clear();
    r->Collect(items, CameraView{});
    EXPECT_EQ(items.size(), 1u);
    return *items.at(0).mesh;
  }
};

TEST_F(StripTest, LineWidthsAndColoursFollowTheDistanceAlongIt) {
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  // Uneven spacing: the middle point sits a quarter of the way along.
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  line->SetWidth(2, 0);
  line->SetWidthMultiplier(3);
  line->SetColors(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  const Mesh& m = MeshOf(line);
  ASSERT_EQ(m.VertexCount(), 6);
  ASSERT_EQ(m.Triangles().size(), 12u);
  // uv.y carries ± half the width; alpha the gradient.
  const float expectedHalf[] = {3, 2.25f, 0};
  const float expectedAlpha[] = {1, 0.75f, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(m.Uvs()[2 * i].y, -expectedHalf[i], 1e-4f);
    EXPECT_NEAR(m.Uvs()[2 * i + 1].y, expectedHalf[i], 1e-4f);
    EXPECT_NEAR(m.Colors()[2 * i].a, expectedAlpha[i], 1e-4f);
  }
  line->SetLoop(true);  // closing segment back to the start
  EXPECT_EQ(MeshOf(line).Triangles().size(), 18u);
  line->SetPositionCount(1);
  std::vector<DrawItem> items;
  line->Collect(items, CameraView{});
  EXPECT_TRUE(items.empty());  // one point draws nothing
}

TEST_F(StripTest, LineColourAsAGraphicKeepsTheFadeShape) {
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  Gradient g;
  g.SetKeys({{Color(1, 1, 1), 0}}, {{0, 0}, {0.8f, 0.5f}, {0, 1}});
  line->SetColorGradient(g);
  ExpectColor(line->GetColor(), {1, 1, 1, 0.8f});
  line->SetColor(Color(0, 1, 0, 0.4f));
  // The alpha keys scale with the new alpha; every colour key takes the colour.
  ExpectColor(line->ColorGradient().Evaluate(0.5f), {0, 1, 0, 0.4f});
  ExpectColor(line->ColorGradient().Evaluate(0.0f), {0, 1, 0, 0});
  ExpectColor(line->GetColor(), {0, 1, 0, 0.4f});
  line->SetAlpha(0);  // faded out completely and back: the ends still fade
  line->SetAlpha(1);
  ExpectColor(line->ColorGradient().Evaluate(0.5f), {0, 1, 0, 1});
  ExpectColor(line->ColorGradient().Evaluate(0.0f), {0, 1, 0, 0});
}

TEST_F(StripTest, BatchedLinesOfOneMaterialBecomeOneWorldSpaceItem) {
  auto glow = Material::Create("Line", "glow");
  auto other = Material::Create("Line", "other");
  glow->SetMainColor(Color(0.5f, 1, 1, 1));
  struct Spec {
    Vector3 position;
    float turn;  // degrees about z
    std::shared_ptr<Material> material;
    bool batched;
  } specs[] = {{{10, 0, 0}, 0, glow, true}, {{0, 50, 0}, 90, glow, true}, {{0, 0, 0}, 0, other, true},
               {{5, 5, 0}, 0, glow, false}};
  std::vector<LineRenderer*> lines;
  for (const Spec& sp : specs) {
    GameObject* go = GameObject::Create("arc");
    go->GetTransform()->SetPosition(sp.position);
    go->GetTransform()->SetEulerAngles({0, 0, sp.turn});
    auto* l = go->AddComponent<LineRenderer>();
    l->SetUseWorldSpace(false);
    l->SetSharedMaterial(sp.material);
    l->SetBatched(sp.batched);
    l->SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    lines.push_back(l);
  }
  std::vector<DrawItem> items;
  LineBatch::BeginPass();
  for (LineRenderer* l : lines) l->Collect(items, CameraView{});
  EXPECT_EQ(items.size(), 1u);  // only the line that is not batched drew on its own
  LineBatch::EndPass(items, CameraView{});
  ASSERT_EQ(items.size(), 3u);  // and one item per material of the batched ones
  EXPECT_EQ(LineBatch::LastPassStrips(), 3);
  const DrawItem* arcs = nullptr;
  for (const DrawItem& it : items)
    if (it.material == glow.get() && it.mesh != items[0].mesh) arcs = &it;  // items[0]: the unbatched line
  ASSERT_NE(arcs, nullptr);
  EXPECT_EQ(arcs->instance.model, Matrix4(1.0f));
  EXPECT_FLOAT_EQ(arcs->instance.color.x, 0.5f);
  const Mesh& m = *arcs->mesh;
  ASSERT_EQ(m.VertexCount(), 12);  // two strips of three points, two vertices each
  ASSERT_EQ(m.Triangles().size(), 24u);
  // The first strip moved by its object; the second also turned, tangent and all.
  EXPECT_NEAR(glm::distance(m.Positions()[0], Vector3(9, 0, 0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(m.Positions()[6], Vector3(0, 49, 0)), 0, 1e-4f);
  EXPECT_NEAR(m.Normals()[6].x, 0, 1e-4f);
  EXPECT_GT(std::abs(m.Normals()[6].y), 0.5f);
  // The second strip's triangles point at its own vertices.
  EXPECT_GE(*std::min_element(m.Triangles().begin() + 12, m.Triangles().end()), 6u);
  // With no pass open (no renderer), a batched line draws on its own.
  items.clear();
  lines[0]->Collect(items, CameraView{});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].mesh->VertexCount(), 6);
}

TEST_F(StripTest, TrailKeepsPointsForItsTimeAndForgetsTeleports) {
  GameObject* go = GameObject::Create("orb");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetMinVertexDistance(1);
  for (int i = 0; i < 10; ++i) {
    go->GetTransform()->SetPosition({i * 0.5f, 0, 0});  // 0.5 per frame: a point every other frame
    Engine::Frame(0.02);
  }
  EXPECT_GE(trail->PointCount(), 5);
  EXPECT_LE(trail->PointCount(), 7);
  const Mesh& m = MeshOf(trail);
  EXPECT_EQ(m.VertexCount(), 2 * trail->PointCount());
  // Width 1 at the head, shrinking with age.
  EXPECT_NEAR(m.Uvs()[1].y, 0.5f, 1e-3f);
  EXPECT_LT(m.Uvs().back().y, 0.5f);
  // Standing still, the points age out.
  for (int i = 0; i < 40; ++i) Engine::Frame(0.02);
  EXPECT_LE(trail->PointCount(), 2);
  // Re-enabled elsewhere: no streak across the jump.
  go->SetActive(false);
  go->GetTransform()->SetPosition({100, 0, 0});
  go->SetActive(true);
  Engine::Frame(0.02);
  Aabb b;
  ASSERT_TRUE(trail->WorldBounds(b));
  EXPECT_GT(b.min.x, 90);
}

TEST_F(StripTest, TrailRingDropsTheOldestWhenFull) {
  GameObject* go = GameObject::Create("fast");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(100);
  trail->SetMinVertexDistance(0.1f);
  for (int i = 0; i < TrailRenderer::kMaxPoints + 50; ++i) {
    go->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
    Engine::Frame(0.02);
  }
  EXPECT_EQ(trail->PointCount(), TrailRenderer::kMaxPoints);
  Aabb b;
  ASSERT_TRUE(trail->WorldBounds(b));
  EXPECT_GT(b.min.x, 40);  // the first points are gone
}

}  // namespace
}  // namespace vc
