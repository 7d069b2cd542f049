/*
 * Draws the UI of a frame in one overlay pass. Install hooks Draw into the renderer; Draw has
 * BuildMesh settle the layouts and gather the quads, uploads vertices and indices once, then
 * issues one indexed draw per batch. A single static State keeps the mesh, the GL objects and the
 * counters between frames. BuildMesh makes no GL calls itself, while Prepare creates the GL
 * objects the first time there is something to draw.
 */
#include "render/ui/UiRenderer.h"

#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/Texture.h"
#include "render/gl/Buffer.h"
#include "render/gl/Device.h"
#include "render/gl/GlApi.h"
#include "render/gl/Program.h"
#include "render/gl/VertexArray.h"
#include "render/ui/Canvas.h"

#include <cstddef>
#include <memory>

namespace vc {

namespace {

// Positions arrive in screen pixels; the fragment stage picks the quad's kind
// from params.x. Derivatives are taken outside any branch.
const char* const kVertex = R"(
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
in vec4 aNormal;       // params
in vec4 aBoneWeights;  // extra
in vec4 iExtra;        // clip rectangle
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec4 vExtra;
out vec4 vClip;
void main() {
  vUv = aUv;
  vColor = aColor;
  vParams = aNormal;
  vExtra = aBoneWeights;
  vClip = iExtra;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
in vec4 vExtra;
in vec4 vClip;
uniform sampler2D uImage;
uniform sampler2D uAtlas;
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  vec2 frag = gl_FragCoord.xy;
  if (frag.x < vClip.x || frag.y < vClip.y || frag.x > vClip.z || frag.y > vClip.w) discard;
  float box = RoundedBox(vUv, vExtra.xy, vParams.y);
  float boxAa = max(fwidth(box) * 0.5, 1e-4);
  float field = texture(uAtlas, vUv).a;
  float fieldAa = max(fwidth(field) * 0.75, 1e-4);
  vec4 image = texture(uImage, vUv);
  vec4 c = vColor;
  if (vParams.x < 0.5) {
    float a = 1.0 - smoothstep(-boxAa, boxAa, box);
    if (vParams.z > 0.0) a *= smoothstep(-boxAa, boxAa, box + vParams.z);
    c.a *= a;
  } else if (vParams.x < 1.5) {
    c *= image;
  } else {
    float fill = smoothstep(0.5 - fieldAa, 0.5 + fieldAa, field);
    if (vParams.y > 0.0) {
      float edge = smoothstep(0.5 - vParams.y - fieldAa, 0.5 - vParams.y + fieldAa, field);
      c = vec4(mix(vExtra.rgb, vColor.rgb, fill), mix(vExtra.a, vColor.a, fill) * edge);
    } else {
      c.a *= fill;
    }
  }
  if (c.a <= 0.002) discard;
  fragColor = c;
}
)";

struct Gpu {
  gl::Program program;
  int screen = -1, image = -1, atlas = -1;
  std::unique_ptr<gl::Buffer> vertices, indices;
  std::unique_ptr<gl::VertexArray> layout;
  uint32_t failedContext = 0;  // a context the program would not build in (logged once)
};

struct State {
  bool installed = false;
  UiMesh mesh;
  Gpu gpu;
  int drawCalls = 0;
  int quads = 0;
};

State& S() {
  static State s;
  return s;
}

bool Prepare(Gpu& g) {
  // The buffers and the layout are created before the program is built, so a valid program means
  // they exist too.
  if (g.program.Valid()) return true;
  // After a failed build there is no new attempt until the context generation changes; otherwise
  // the shaders would be compiled again on each frame with UI.
  if (g.failedContext == gl::ContextGeneration()) return false;
  g.vertices = std::make_unique<gl::Buffer>(gl::Buffer::Kind::Vertex, gl::Buffer::Usage::Dynamic);
  g.indices = std::make_unique<gl::Buffer>(gl::Buffer::Kind::Index, gl::Buffer::Usage::Dynamic);
  g.layout = std::make_unique<gl::VertexArray>();
  if (!g.program.Build("UI", kVertex, kFragment)) {
    g.failedContext = gl::ContextGeneration();
    return false;
  }
  g.screen = g.program.Location("uScreen");
  g.image = g.program.Location("uImage");
  g.atlas = g.program.Location("uAtlas");
  return true;
}

}  // namespace

void UiRenderer::Install() {
  State& s = S();
  // The listener is persistent, so a second registration would draw the whole UI twice per frame.
  if (s.installed) return;
  s.installed = true;
  Renderer::OverlayPasses().AddPersistent([] { Draw(); });
}

void UiRenderer::BuildMesh(UiMesh& mesh) {
  // Shared by all calls, so a Populate override must not call BuildMesh: the loop below would be
  // walking a list that changes under it.
  static std::vector<CanvasItem> items;
  Canvas::UpdateAllLayouts();
  Canvas::CollectAll(items);
  mesh.Clear();
  for (const CanvasItem& item : items)
    if (item.state.alpha > 0) item.graphic->Populate(mesh, item.state);
}

void UiRenderer::Draw() {
  State& s = S();
  s.drawCalls = 0;
  BuildMesh(s.mesh);
  // Set before the early return, so the quad count is right even when nothing can be drawn, while
  // the draw count stays 0.
  s.quads = s.mesh.QuadCount();
  if (s.mesh.Batches().empty() || !Prepare(s.gpu)) return;
  Gpu& g = s.gpu;
  const int before = gl::Device::DrawCalls();
  g.vertices->Upload(s.mesh.Vertices().data(), s.mesh.Vertices().size() * sizeof(UiVertex));
  g.indices->Upload(s.mesh.Indices().data(), s.mesh.Indices().size() * sizeof(uint32_t));
  g.layout->Bind();
  using Type = gl::VertexArray::Type;
  constexpr int stride = sizeof(UiVertex);
  g.layout->Attribute(gl::kPosition, *g.vertices, 2, Type::Float, false, stride, offsetof(UiVertex, position));
  g.layout->Attribute(gl::kUv, *g.vertices, 2, Type::Float, false, stride, offsetof(UiVertex, uv));
  // Normalized, so the bytes 0 to 255 written by PackColor reach the shader as 0 to 1.
  g.layout->Attribute(gl::kColor, *g.vertices, 4, Type::UnsignedByte, true, stride, offsetof(UiVertex, color));
  // The next three attributes use slots named for other data; the shader reads them as aNormal,
  // aBoneWeights and iExtra, so both sides must change together.
  g.layout->Attribute(gl::kNormal, *g.vertices, 4, Type::Float, false, stride, offsetof(UiVertex, params));
  g.layout->Attribute(gl::kBoneWeights, *g.vertices, 4, Type::Float, false, stride, offsetof(UiVertex, extra));
  g.layout->Attribute(gl::kInstanceExtra, *g.vertices, 4, Type::Float, false, stride, offsetof(UiVertex, clip));
  g.layout->Indices(*g.indices);

  gl::RenderState state;
  state.blend = gl::Blend::Alpha;
  state.cull = gl::Cull::Off;
  // With no depth test, quads cover each other purely in index order, which is the order the
  // canvases were collected in.
  state.depthTest = false;
  state.depthWrite = false;
  gl::Device::SetState(state);
  gl::Device::SetViewport(0, 0, Screen::Width(), Screen::Height());
  g.program.Use();
  // Must match the viewport: on a 1920-pixel-wide screen, x = 960 maps to 0, the centre of clip
  // space.
  gl::Program::SetVec2(g.screen, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  gl::Program::SetInt(g.image, 0);
  gl::Program::SetInt(g.atlas, 1);
  // The shader samples both textures for every quad whatever its kind, so a batch lacking one gets
  // white bound in that slot.
  Texture* white = Texture::White().get();
  for (const UiBatch& b : s.mesh.Batches()) {
    (b.image ? b.image : white)->Bind(0);
    (b.atlas ? b.atlas : white)->Bind(1);
    gl::Device::DrawIndexed(gl::Primitive::Triangles, b.indexCount, b.firstIndex, true, 1);
  }
  gl::VertexArray::Unbind();
  s.drawCalls = gl::Device::DrawCalls() - before;
}

// Both counters describe the latest Draw; calling BuildMesh directly leaves them unchanged.
int UiRenderer::LastDrawCalls() { return S().drawCalls; }
int UiRenderer::LastQuadCount() { return S().quads; }

}  // namespace vc
