/*
 * Checks the geometry built for the UI by reading vertices, indices and batches instead of drawn
 * pixels. Each test adds images or text to a canvas, calls the fixture's build step and inspects
 * the mesh. A quad takes four consecutive vertices: the first is its lower-left corner and the
 * third its upper-right, so quad q starts at vertex 4 * q. The mesh is one shared object refilled
 * by each build, so counts and positions refer to the latest build.
 */
#include "UiTestSupport.h"

#include "render/Sprite.h"
#include "render/Texture.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/Image.h"
#include "render/ui/RawImage.h"
#include "render/ui/Text.h"
#include "render/ui/UiRenderer.h"

namespace vc::uitest {
namespace {

class UiMeshBuild : public UiTest {
 protected:
  void SetUp() override {
    // The base set-up resets the engine, so it has to run before the canvas is created.
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  // With anchors and pivot all at zero, the position is the lower-left corner relative to the
  // parent and the size delta is the size. Position {100, 0} with size {10, 10} covers x 100 to
  // 110.
  template <typename T>
  T* Add(const char* name, Component* parent, Vector2 position, Vector2 size) {
    return MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, position, size)->GetGameObject()->AddComponent<T>();
  }
  // Returns the fixture's own mesh, not a copy: a reference or vertex pointer kept from an earlier
  // call must not be used as a snapshot after the next one.
  const UiMesh& Build() {
    UiRenderer::BuildMesh(mesh);
    return mesh;
  }
  // Alpha is the top byte of the packed colour and red the lowest.
  static float Alpha(const UiVertex& v) { return (v.color >> 24) / 255.0f; }
  Canvas* canvas = nullptr;
  UiMesh mesh;
};

TEST_F(UiMeshBuild, ShapesAndTextShareABatchUntilATextureChanges) {
  // Each shape gets a different radius, yet one batch is expected, so a radius must not split
  // batches.
  for (int i = 0; i < 10; ++i) Add<Image>("shape", canvas, {10.0f * i, 0}, {50, 50})->SetCornerRadius(i);
  for (int i = 0; i < 3; ++i) Add<Text>("label", canvas, {0, 100.0f * i}, {300, 80})->SetText("Ciao");
  EXPECT_EQ(Build().Batches().size(), 1u);
  EXPECT_EQ(mesh.QuadCount(), 10 + 3 * 4);

  auto a = Sprite::Create(std::make_shared<Texture>(4, 4));
  auto b = Sprite::Create(std::make_shared<Texture>(4, 4));
  Add<Image>("a", canvas, {0, 500}, {50, 50})->SetSprite(a);
  Add<Image>("shape after a", canvas, {0, 600}, {50, 50});
  Add<Image>("a again", canvas, {0, 700}, {50, 50})->SetSprite(a);
  EXPECT_EQ(Build().Batches().size(), 1u) << "one texture besides the atlas still fits";
  Add<Image>("b", canvas, {0, 800}, {50, 50})->SetSprite(b);
  Add<Text>("text after b", canvas, {0, 900}, {300, 80})->SetText("x");
  // Draw order must hold, so this image cannot go back into the first batch. The three batches are
  // those of a, of b with the text, and of a again.
  Add<Image>("a once more", canvas, {0, 1000}, {50, 50})->SetSprite(a);
  const UiMesh& m = Build();
  ASSERT_EQ(m.Batches().size(), 3u);
  EXPECT_EQ(m.Batches()[1].image, b->texture.get());
  EXPECT_NE(m.Batches()[1].atlas, nullptr) << "the text joined b's batch";
  int indices = 0;
  // The batches together must account for the whole index buffer.
  for (const UiBatch& batch : m.Batches()) indices += batch.indexCount;
  EXPECT_EQ(indices, static_cast<int>(m.Indices().size()));
}

TEST_F(UiMeshBuild, DrawsInHierarchyAndSortingOrderWithGroupAlphaAndNothingHidden) {
  Image* first = Add<Image>("first", canvas, {0, 0}, {10, 10});
  Image* parent = Add<Image>("parent", canvas, {100, 0}, {10, 10});
  Add<Image>("child", parent, {5, 0}, {10, 10});
  Canvas* top = MakeCanvas("top");
  top->SetSortingOrder(1);
  Add<Image>("on top", top, {300, 0}, {10, 10});
  Canvas* bottom = MakeCanvas("bottom");
  bottom->SetSortingOrder(-1);
  Add<Image>("underneath", bottom, {400, 0}, {10, 10});
  const UiMesh& m = Build();
  ASSERT_EQ(m.QuadCount(), 5);
  std::vector<float> xs;
  for (int q = 0; q < 5; ++q) xs.push_back(m.Vertices()[q * 4].position.x);
  // Canvases go by sorting order -1, default, 1; within one, a parent comes before its child. The
  // child's x is 100 + 5 = 105.
  EXPECT_EQ(xs, (std::vector<float>{400, 0, 100, 105, 300}));

  // Groups multiply into the vertex alpha; hidden things draw nothing.
  first->SetColor({1, 0, 0, 0.5f});
  canvas->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  parent->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
  top->GetGameObject()->SetActive(false);
  Build();
  ASSERT_EQ(mesh.QuadCount(), 2) << "the faded-out parent and child and the inactive canvas are skipped";
  // Vertex 4 starts the second quad, which is "first", since the lower canvas still draws before
  // it. Its alpha is 0.5 from the colour times 0.5 from the group; the tolerance of one byte step
  // covers rounding, as 0.25 * 255 is 63.75.
  EXPECT_NEAR(Alpha(mesh.Vertices()[4]), 0.25f, 1.0f / 255);
  EXPECT_EQ(mesh.Vertices()[4].color & 0xFF, 255u) << "red kept";
  first->SetEnabled(false);
  EXPECT_EQ(Build().QuadCount(), 1);
}

TEST_F(UiMeshBuild, FilledAndSlicedImagesCutAndKeepTheirBorders) {
  Image* bar = Add<Image>("bar", canvas, {100, 100}, {400, 40});
  bar->SetCornerRadius(20);
  bar->SetType(Image::Type::Filled);
  bar->SetFillAmount(0.25f);
  // The bar spans x 100 to 500, so a quarter filled from the right leaves 400 to 500. The shape
  // data still describes the whole bar: half size (200, 20), and the cut edge lies 400 - 300 = 100
  // from the centre. This keeps the rounded corners in place as the fill changes.
  bar->SetFillOrigin(1);  // from the right
  Build();
  ASSERT_EQ(mesh.QuadCount(), 1);
  const UiVertex* v = mesh.Vertices().data();
  EXPECT_FLOAT_EQ(v[0].position.x, 400);
  EXPECT_FLOAT_EQ(v[2].position.x, 500);
  EXPECT_EQ(Vector2(v[0].extra.x, v[0].extra.y), Vector2(200, 20)) << "rounded over the full bar";
  EXPECT_FLOAT_EQ(v[0].uv.x, 100) << "measured from the full bar's centre";
  bar->SetFillAmount(0);
  EXPECT_EQ(Build().QuadCount(), 0);

  auto sprite = Sprite::Create(std::make_shared<Texture>(64, 64));
  sprite->border = {16, 16, 16, 16};
  for (Vector2 size : {Vector2(300, 200), Vector2(40, 200)}) {
    // Earlier images must be inactive, or the count would exceed nine and vertex 0 might not
    // belong to this panel.
    bar->GetGameObject()->SetActive(false);
    Engine::FlushDestroyed();
    Image* panel = Add<Image>("panel", canvas, {0, 0}, size);
    panel->SetSprite(sprite);
    panel->SetType(Image::Type::Sliced);
    Build();
    ASSERT_EQ(mesh.QuadCount(), 9) << size.x;
    const UiVertex* corner = mesh.Vertices().data();  // lower-left slice
    const float w = corner[2].position.x - corner[0].position.x;
    EXPECT_FLOAT_EQ(w, std::min(16.0f, size.x / 2)) << "border keeps its size unless the panel is too small";
    EXPECT_FLOAT_EQ(corner[2].uv.x, 16.0f / 64);
    panel->GetGameObject()->SetActive(false);
  }
}

TEST_F(UiMeshBuild, TextFollowsItsRectangleAndTintsTagRunsWithItsAlpha) {
  Text* text = Add<Text>("text", canvas, {0, 0}, {120, 400});
  text->SetFontSize(40);
  text->SetText("uno due tre");
  EXPECT_EQ(text->Layout().lines.size(), 3u);
  // The layout is read again without a build in between, so the new width alone must cause the
  // rewrap.
  RectTransform::Of(text->GetGameObject())->SetSizeDelta({1000, 400});
  EXPECT_EQ(text->Layout().lines.size(), 1u) << "relaid out for the new width";

  text->SetText("a<color=#00FF00>b</color>");
  text->SetColor({1, 0, 0, 0.5f});
  Build();
  ASSERT_EQ(mesh.QuadCount(), 2);
  const uint32_t plain = mesh.Vertices()[0].color, tagged = mesh.Vertices()[4].color;
  EXPECT_EQ(plain, UiMesh::PackColor({1, 0, 0, 0.5f}));
  // The tag replaces the red but not the alpha, which still comes from the text's own colour. The
  // tag's characters produce no quads.
  EXPECT_EQ(tagged, UiMesh::PackColor({0, 1, 0, 0.5f}));
  EXPECT_EQ(mesh.Vertices()[0].params.x, 2) << "drawn as text";
}

TEST_F(UiMeshBuild, RawImageWithoutATextureIsAPlainRectangle) {
  RawImage* raw = Add<RawImage>("raw", canvas, {0, 0}, {100, 50});
  // The rectangle is x, y, width, height, so the texture coordinates run from (0.5, 0) to (0.5 +
  // 0.5, 0 + 1) once a texture is set.
  raw->SetUvRect({0.5f, 0, 0.5f, 1});
  Build();
  EXPECT_EQ(mesh.Batches()[0].image, nullptr);
  EXPECT_EQ(mesh.Vertices()[0].params.x, 0);
  raw->SetTexture(std::make_shared<Texture>(2, 2));
  Build();
  EXPECT_EQ(mesh.Batches()[0].image, raw->GetTexture().get());
  EXPECT_EQ(mesh.Vertices()[0].uv, Vector2(0.5f, 0));
  EXPECT_EQ(mesh.Vertices()[2].uv, Vector2(1, 1));
}

}  // namespace
}  // namespace vc::uitest
