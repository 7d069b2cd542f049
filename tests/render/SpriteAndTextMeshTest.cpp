// Sprites and 3D text as the renderer receives them.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/RenderQueue.h"
#include "render/SpriteRenderer.h"
#include "render/TextMesh.h"
#include "render/Texture.h"
#include "render/text/Font.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// The engine is reset both before and after each test, so objects made by one test cannot reach
// the next, and none are left for other fixtures in the same program.
class DrawablesTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
  // Returns a value, so it has to use EXPECT, as ASSERT only works in void functions. With nothing
  // collected the test fails but goes on with a default DrawItem instead of reading past an empty
  // vector.
  static DrawItem CollectOne(Renderable* r) {
    std::vector<DrawItem> items;
    r->Collect(items, CameraView{});
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? DrawItem{} : items[0];
  }
};

TEST_F(DrawablesTest, SpriteQuadHasItsSizePivotUvRectAndColour) {
  auto tex = std::make_shared<Texture>(256, 128);
  auto sprite = Sprite::Create(tex, 64);
  // In pixels: x 128..256 of 256 and y 0..64 of 128, which gives the UV offset (0.5, 0) and size
  // (0.5, 0.5) expected in extra below.
  sprite->rect = {128, 0, 128, 64};  // the right half, lower half
  sprite->pivot = {0, 0};
  auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>(sprite);
  sr->GetTransform()->SetPosition({10, 0, 0});
  sr->SetColor(Color(1, 0, 0, 0.5f));
  DrawItem it = CollectOne(sr);
  // 128×64 pixels at 64 per unit: 2×1 units, its lower-left corner on the pivot.
  EXPECT_NEAR(it.instance.model[0].x, 2, 1e-5f);
  EXPECT_NEAR(it.instance.model[1].y, 1, 1e-5f);
  // The translation is the quad's centre: with the pivot at x 10, half of the 2-unit width gives
  // 11, and half of the 1-unit height gives 0.5.
  EXPECT_NEAR(it.instance.model[3].x, 11, 1e-5f);
  EXPECT_NEAR(it.instance.model[3].y, 0.5f, 1e-5f);
  EXPECT_EQ(it.instance.extra, Vector4(0.5f, 0, 0.5f, 0.5f));
  EXPECT_EQ(it.instance.color, Vector4(1, 0, 0, 0.5f));
  EXPECT_EQ(it.material->MainTexture(), tex);
  sr->SetFlipX(true);
  // Flipping starts at the right edge, u = 1, and runs back by a negative width of -0.5 to u =
  // 0.5. The v part stays as it was.
  EXPECT_EQ(CollectOne(sr).instance.extra, Vector4(1, 0, -0.5f, 0.5f));
}

TEST_F(DrawablesTest, SpritesOfOneTextureBatchAndAnotherTextureDoesNot) {
  auto a = Sprite::Create(std::make_shared<Texture>(4, 4));
  auto b = Sprite::Create(std::make_shared<Texture>(4, 4));
  RenderQueue q;
  for (int i = 0; i < 5; ++i) {
    auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>(i < 4 ? a : b);
    sr->SetColor(Color(i * 0.2f, 1, 1));  // colours differ: still one call
    sr->Collect(q.Items(), CameraView{});
  }
  q.Build();
  ASSERT_EQ(q.Batches().size(), 2u);
  // Only the sum is checked, so the test does not depend on which texture's batch comes first.
  EXPECT_EQ(q.Batches()[0].instanceCount + q.Batches()[1].instanceCount, 5);
}

TEST_F(DrawablesTest, TextMeshLaysOutAroundItsPivotAndRebuildsOnlyOnChange) {
  auto* t = GameObject::Create("t")->AddComponent<TextMesh>("VERTICORA");
  t->SetCharacterSize(2);
  const Vector2 small = t->Size();
  ASSERT_GT(small.x, 0);
  t->SetCharacterSize(4);
  const Vector2 big = t->Size();
  EXPECT_NEAR(big.x, small.x * 2, small.x * 0.01f);
  DrawItem it = CollectOne(t);
  ASSERT_TRUE(it.mesh);
  EXPECT_EQ(it.mesh->VertexCount(), 9 * 4);  // one quad per visible glyph
  const Aabb b = it.mesh->Bounds();
  EXPECT_NEAR(b.min.x + b.max.x, 0, big.x * 0.05f);  // centred on the pivot
  // The version is read again from this same mesh after the next collect, so a rebuild in place
  // would show up as a different number.
  const uint64_t version = it.mesh->Version();
  t->SetText("VERTICORA");  // same text: no rebuild
  CollectOne(t);
  EXPECT_EQ(it.mesh->Version(), version);
  t->SetText("A <color=#FF0000>B</color>");
  DrawItem tagged = CollectOne(t);
  // A and B give four vertices each. The space and the tags give none.
  ASSERT_EQ(tagged.mesh->VertexCount(), 8);
  EXPECT_EQ(tagged.mesh->Colors().back(), Color(1, 0, 0));  // the tag's colour on B
  EXPECT_EQ(tagged.material->MainTexture(), Font::Default()->AtlasTexture());
}

}  // namespace
}  // namespace vc
