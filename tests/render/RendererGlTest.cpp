// The renderer against a real GL context (Xvfb + Mesa in CI): read-back
// orientation, instancing, mirrored meshes, cameras, render scale, the sky,
// blending and material effects, and surviving a new context.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/Screenshot.h"
#include "render/Shader.h"
#include "render/gl/Buffer.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace vc {
namespace {

// Every window in these tests is opened at this size, and pixel coordinates below are worked out
// from it, so keep both large enough for the fixed offsets used.
constexpr int kW = 160, kH = 240;

// Shared scene helpers and pixel probes. A test builds objects, calls Draw(), then reads px_
// through At(), AtWorld() or Count(); a scene change shows in the probes only after another
// Draw().
class RendererGl : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    RenderSettings::ResetForTests();
    Renderer::SetRenderScale(1);
    VC_OPEN_TEST_WINDOW(ctx_, kW, kH)
  }
  // The scene is reset while the context is still open, and the window closes last. box_ outlives
  // both, since it goes with the fixture itself.
  void TearDown() override {
    Engine::ResetForTests();
    RenderSettings::ResetForTests();
    Renderer::SetRenderScale(1);
    ctx_.Close();
  }

  Camera* MakeCamera(CameraClear clear = CameraClear::SolidColor, Color bg = Color::Black()) {
    GameObject* go = GameObject::Create("cam");
    go->GetTransform()->SetPosition({0, 0, -10});
    auto* c = go->AddComponent<Camera>();
    c->SetClearFlags(clear);
    c->SetBackgroundColor(bg);
    c->SetFieldOfView(60);
    return c;
  }
  // Boxes differ only in material and transform because they all use box_; the single-batch test
  // depends on that sharing.
  MeshRenderer* MakeBox(const std::shared_ptr<Material>& m, Vector3 pos, Vector3 scale = {1, 1, 1}) {
    GameObject* go = GameObject::Create("box");
    go->GetTransform()->SetPosition(pos);
    go->GetTransform()->SetLocalScale(scale);
    return go->AddComponent<MeshRenderer>(box_, m);
  }
  static std::shared_ptr<Material> Unlit(const Color& c) {
    auto m = Material::Create("Unlit");
    m->SetMainColor(c);
    return m;
  }
  // Steps the engine one frame and replaces px_, w_ and h_ with the result. It returns void
  // because ASSERT_TRUE needs a function that returns nothing.
  void Draw() {
    Engine::Frame(1.0 / 60.0);
    ASSERT_TRUE(Renderer::ReadPixels(px_, w_, h_));
  }
  // Origin bottom-left, like screen points.
  Color At(int x, int y) const {
    // Flips y, since px_ starts with the top row, at four bytes a pixel. In a 160×240 picture
    // At(80, 5) reads row 234, so byte (234 * 160 + 80) * 4 = 150080. There is no bounds check: x
    // and y must lie inside the picture.
    const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
    return Color::Rgb(px_[i], px_[i + 1], px_[i + 2], px_[i + 3]);
  }
  // The point must be on a surface the camera can see, so callers pass the front face of a box (z
  // = -1 for a box of size 2), not its centre.
  Color AtWorld(const Vector3& p) const {
    const Vector3 s = Camera::Main()->WorldToScreenPoint(p);
    return At(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  // Alpha is ignored. The default tolerance is two and a half 8-bit steps, which leaves room for
  // values such as 0.5 that have no exact byte.
  static bool Near(const Color& a, const Color& b, float tol = 2.5f / 255) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
  }
  int Count(const Color& c, float tol = 2.5f / 255) const {
    int n = 0;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) n += Near(At(x, y), c, tol);
    return n;
  }

  test::TestWindow ctx_;
  std::shared_ptr<Mesh> box_ = MeshFactory::Box();  // shared, as the game shares its meshes
  std::vector<uint8_t> px_;
  int w_ = 0, h_ = 0;
};

TEST_F(RendererGl, ReadBackIsTopRowFirstAndUnlitColoursAreExact) {
  MakeCamera();
  // A wide red box filling the upper half of the view.
  MakeBox(Unlit(Color(1, 0, 0)), {0, 4, 0}, {40, 8, 1});
  Draw();
  ASSERT_EQ(w_, kW);
  ASSERT_EQ(h_, kH);
  EXPECT_TRUE(Near(At(kW / 2, kH - 5), Color(1, 0, 0)));
  EXPECT_TRUE(Near(At(kW / 2, 5), Color(0, 0, 0)));
  // Row 0 of the buffer is the top of the picture.
  EXPECT_EQ(px_[0], 255);
  // This is the red byte of the bottom-right pixel, where the black background shows.
  EXPECT_EQ(px_[px_.size() - 4], 0);
}

TEST_F(RendererGl, FourHundredRungsInOneInstancedCallKeepTheirColours) {
  Camera* cam = MakeCamera();
  cam->GetTransform()->SetPosition({0, 0, -60});
  std::vector<std::shared_ptr<Material>> keep;
  for (int i = 0; i < 400; ++i) {
    auto m = Unlit(i % 20 < 10 ? Color(1, 0, 0) : Color(0, 1, 0));  // left half red, right half green
    keep.push_back(m);
    // A 20×20 grid centred on the origin: i % 20 is the column and the integer i / 20 the row, so
    // i = 0 lands at (-19, -19) and i = 399 at (19, 19).
    MakeBox(m, {(i % 20 - 9.5f) * 2.0f, (i / 20 - 9.5f) * 2.0f, 0}, {1.6f, 1.6f, 1.6f});
  }
  Draw();
  EXPECT_EQ(Renderer::LastFrameStats().batches, 1);
  EXPECT_EQ(Renderer::DrawCalls(), 1);  // a solid-colour clear is not a draw
  EXPECT_EQ(Renderer::LastFrameStats().instances, 400);
  // Column 5, row 10 (i = 205) sits at (-9, 1), and column 14 of that row at (9, 1). Boxes of 1.6
  // have their front face at z = -0.8.
  EXPECT_TRUE(Near(AtWorld({-9, 1, -0.8f}), Color(1, 0, 0)));
  EXPECT_TRUE(Near(AtWorld({9, 1, -0.8f}), Color(0, 1, 0)));
}

TEST_F(RendererGl, AMirroredMeshIsLitAndCoveredLikeTheOriginal) {
  MakeCamera();
  auto toon = Material::Create("Toon");
  toon->SetMainColor(Color(0.9f, 0.6f, 0.3f));
  MeshRenderer* box = MakeBox(toon, {0, 0, 0}, {3, 3, 3});
  box->GetTransform()->SetEulerAngles({20, 35, 0});
  Draw();
  const std::vector<uint8_t> normal = px_;
  // A negative scale on one axis reverses the triangle winding, so unless the renderer allows for
  // it, culling would show the inside faces and the picture would change.
  box->GetTransform()->SetLocalScale({-3, 3, 3});  // a cube mirrored is the same cube
  Draw();
  int differing = 0;
  // This counts bytes, not pixels: one changed pixel can add up to four, so the limit of 40 may be
  // used up by as few as ten pixels.
  for (size_t i = 0; i < px_.size(); ++i) differing += std::abs(px_[i] - normal[i]) > 3;
  EXPECT_LT(differing, 40);  // only edge pixels may differ
  EXPECT_GT(Count(Color(0, 0, 0)), 0);
  EXPECT_LT(Count(Color(0, 0, 0)), kW * kH - 500);  // the box is there
}

TEST_F(RendererGl, CamerasDrawInDepthOrderInsideTheirRects) {
  Camera* back = MakeCamera(CameraClear::SolidColor, Color(0, 0, 1));
  Camera* front = MakeCamera(CameraClear::SolidColor, Color(1, 0, 0));
  front->SetRect({0.5f, 0, 0.5f, 1});
  front->SetDepth(1);
  Draw();
  EXPECT_TRUE(Near(At(10, kH / 2), Color(0, 0, 1)));
  EXPECT_TRUE(Near(At(kW - 10, kH / 2), Color(1, 0, 0)));
  // The camera with the greater depth draws later, and its clear covers its whole rect, so blue
  // now replaces the red half.
  back->SetDepth(2);  // now the full-screen camera draws last
  Draw();
  EXPECT_TRUE(Near(At(kW - 10, kH / 2), Color(0, 0, 1)));
}

TEST_F(RendererGl, CullingMaskHidesLayers) {
  Camera* cam = MakeCamera();
  MeshRenderer* box = MakeBox(Unlit(Color(1, 1, 1)), {0, 0, 0}, {4, 4, 4});
  box->GetGameObject()->SetLayer(5);
  cam->SetCullingMask(~(1u << 5));
  Draw();
  EXPECT_EQ(Count(Color(1, 1, 1)), 0);
  cam->SetCullingMask(1u << 5);
  Draw();
  EXPECT_GT(Count(Color(1, 1, 1)), 100);
}

TEST_F(RendererGl, SkyIsTheExactGradientOfItsMaterialAtEveryRenderScale) {
  MakeCamera(CameraClear::Sky);
  auto sky = RenderSettings::SkyMaterial();
  const Color top(0.1f, 0.2f, 0.9f), bottom(0.9f, 0.8f, 0.1f);
  sky->SetColor("ColoreInAlto", top);
  sky->SetColor("ColoreInBasso", bottom);
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    Renderer::SetRenderScale(scale);
    Draw();
    ASSERT_EQ(w_, kW);  // upscaled to the whole screen
    for (int y : {2, kH / 3, kH / 2, kH - 3}) {
      // Samples the gradient at the pixel's centre, with 0 at the bottom edge: y = 120 gives 120.5
      // / 240, about 0.502.
      const float t = (y + 0.5f) / kH;
      // At half scale one rendered row covers two screen rows, so the colour may be further from
      // the exact value and the tolerance is wider.
      EXPECT_TRUE(Near(At(kW / 2, y), Color::Lerp(bottom, top, t), scale < 1 ? 6.0f / 255 : 2.5f / 255)) << y;
    }
  }
}

TEST_F(RendererGl, AlphaBlendingAndTheDissolveAndElectrifiedEffects) {
  MakeCamera();
  auto glass = Unlit(Color(1, 1, 1, 0.5f));
  glass->SetBlend(BlendMode::Alpha);
  glass->SetRenderQueue(kQueueTransparent);
  MakeBox(glass, {-2, 0, 0}, {2, 2, 2});
  auto hand = Material::Create("Toon");
  hand->SetMainColor(Color(0.8f, 0.5f, 0.4f));
  MeshRenderer* box = MakeBox(hand, {2, 0, 0}, {2, 2, 2});
  Draw();
  // Half white over black gives 0.5. Were the back face blended in as well, the result would be
  // 0.75.
  EXPECT_TRUE(Near(AtWorld({-2, 0, -1}), Color(0.5f, 0.5f, 0.5f), 3.0f / 255));
  const Color plain = AtWorld({2, 0, -1});
  box->GetMaterial()->SetFloat("Elettrizzato", 1);
  Draw();
  const Color electric = AtWorld({2, 0, -1});
  // Comparing blue minus red makes this a test of hue; a box that merely got brighter by the same
  // amount in each channel would not pass.
  EXPECT_GT(electric.b - electric.r, plain.b - plain.r + 0.2f);  // towards electric blue
  box->GetMaterial()->SetFloat("Dissolve", 0);
  Draw();
  // Black is the camera's clear colour, so a Dissolve of 0 leaves nothing of the box here.
  EXPECT_TRUE(Near(AtWorld({2, 0, -1}), Color(0, 0, 0)));  // burnt away
}

TEST_F(RendererGl, AnOverlayUploadingIndicesCannotCorruptTheNextFramesMeshes) {
  MakeCamera();
  MakeBox(Unlit(Color(1, 1, 0)), {0, 0, 0}, {4, 4, 4});
  // An overlay that uploads an index buffer without binding a vertex array of
  // its own first (as a UI pass might).
  gl::Buffer junk(gl::Buffer::Kind::Index, gl::Buffer::Usage::Dynamic);
  // In GL the index buffer binding belongs to the bound vertex array. If a mesh's array were still
  // bound when this pass uploads, junk would become that mesh's index buffer.
  const int id = Renderer::OverlayPasses().Add([&junk] {
    // All six indices name vertex 0, so triangles made from them have no area and a box drawn with
    // them would lose pixels.
    const uint32_t garbage[6] = {0, 0, 0, 0, 0, 0};
    junk.Upload(garbage, sizeof garbage);
  });
  Draw();
  const int first = Count(Color(1, 1, 0));
  ASSERT_GT(first, 100);
  // The overlay runs within the first frame, so damage to the box's vertex array would show up in
  // this second one.
  Draw();
  EXPECT_EQ(Count(Color(1, 1, 0)), first);
  // The lambda holds junk by reference, so the pass has to be removed before junk goes out of
  // scope.
  Renderer::OverlayPasses().Remove(id);
}

TEST_F(RendererGl, MeshesPastSixtyFiveThousandVerticesUseWideIndices) {
  MakeCamera();
  // A 6×6 square facing the camera, as a 300×300 grid (90,601 vertices):
  // with 16-bit indices its far corner would wrap to the start.
  const int n = 300;
  std::vector<Vector3> pos;
  std::vector<uint32_t> tris;
  for (int y = 0; y <= n; ++y)
    for (int x = 0; x <= n; ++x) pos.push_back({-3 + 6.0f * x / n, -3 + 6.0f * y / n, 0});
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Corners of one cell: a, b along the lower row and c, d above them, with 301 vertices to a
      // row. The first cell is 0, 1, 301, 302; the largest index is 90600, well past the 16-bit
      // limit of 65535.
      const uint32_t a = y * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      tris.insert(tris.end(), {a, c, d, a, d, b});  // clockwise seen from -Z
    }
  auto grid = std::make_shared<Mesh>("Grid");
  grid->SetPositions(pos);
  grid->SetTriangles(tris);
  ASSERT_TRUE(grid->Uses32BitIndices());
  GameObject::Create("grid")->AddComponent<MeshRenderer>(grid, Unlit(Color(1, 0, 1)));
  Draw();
  const Vector3 lo = Camera::Main()->WorldToScreenPoint({-3, -3, 0});
  const Vector3 hi = Camera::Main()->WorldToScreenPoint({3, 3, 0});
  // The grid lies flat at z = 0 facing the camera, so it projects to a plain rectangle and its
  // pixel count should match this area, give or take the edges.
  const float area = (hi.x - lo.x) * (hi.y - lo.y);
  EXPECT_NEAR(Count(Color(1, 0, 1)), area, area * 0.03f);
  EXPECT_TRUE(Near(AtWorld({2.9f, 2.9f, 0}), Color(1, 0, 1)));  // the last vertices are drawn
}

TEST_F(RendererGl, AShaderThatDoesNotCompileIsLoggedOnceAndSkipped) {
  MakeCamera();
  ShaderDesc broken;
  broken.name = "Broken";
  broken.vertex = "void main() { gl_Position = vec4(0.0); }\n";
  broken.fragment = "out vec4 c; void main() { c = undefinedThing; }\n";
  // Looking the name up first lets the test run again in the same process without registering the
  // shader twice.
  const Shader* shader = Shader::Find("Broken");
  if (!shader) shader = Shader::Register(broken);
  ASSERT_TRUE(shader);
  auto bad = std::make_shared<Material>(shader);
  MakeBox(bad, {-3, 0, 0}, {2, 2, 2});
  MakeBox(bad, {-3, 3, 0}, {2, 2, 2});
  MakeBox(Unlit(Color(0, 1, 0)), {3, 0, 0}, {2, 2, 2});
  LogCapture log;
  Draw();
  Draw();
  int errors = 0;
  for (const LogEntry& e : log.Entries()) errors += e.message.find("Broken") != std::string::npos;
  // Two boxes over two frames give four chances to report the failure, yet one message is
  // expected.
  EXPECT_EQ(errors, 1);
  EXPECT_GT(Count(Color(0, 1, 0)), 100);  // the rest of the frame still draws
}

TEST_F(RendererGl, ScreenshotsWriteAPngOrSayWhyNot) {
  MakeCamera(CameraClear::SolidColor, Color(1, 0, 0));
  Draw();
  const std::string path = ::testing::TempDir() + "/verticora_shot.png";
  ASSERT_TRUE(Screenshot::Capture(path));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_TRUE(f);
  unsigned char sig[8] = {};
  EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
  std::fclose(f);
  // A PNG file opens with an eight-byte signature whose second to fourth bytes spell the format's
  // name.
  EXPECT_EQ(sig[1], 'P');
  EXPECT_EQ(sig[2], 'N');
  EXPECT_EQ(sig[3], 'G');
  std::remove(path.c_str());
  LogCapture log;
  EXPECT_FALSE(Screenshot::Capture("/nonexistent-folder/x.png"));
  EXPECT_TRUE(log.Contains("Screenshot: cannot write /nonexistent-folder/x.png"));
}

TEST_F(RendererGl, TheSceneSurvivesANewContext) {
  MakeCamera();
  MakeBox(Unlit(Color(0, 1, 1)), {0, 0, 0}, {4, 4, 4});
  Draw();
  const int before = Count(Color(0, 1, 1));
  ASSERT_GT(before, 100);
  // Only the window and its context go; the scene objects and box_ stay alive, so they must not go
  // on using GL names from the old context.
  ctx_.Close();
  ASSERT_TRUE(ctx_.Open(kW, kH));
  Draw();  // meshes, textures and programs are made again in the new context
  // Nothing in the scene moves and the window size is the same, so the count has to match exactly.
  EXPECT_EQ(Count(Color(0, 1, 1)), before);
}

}  // namespace
}  // namespace vc
