/*
 * Keeps one file-wide record of the GL context and gates the calls on it: until Init succeeds, and
 * again after Shutdown, drawing and state changes return without touching GL. A requested
 * RenderState is compared with the last one applied, and just the parts that differ are sent. The
 * cache is right only while other code leaves those settings alone; after such code has run,
 * ResetStateCache sends them all again.
 */
#include "render/gl/Device.h"

#include "engine/Log.h"

namespace vc::gl {

namespace {

struct DeviceState {
  bool ready = false;
  bool es = false;
  std::string prefix;
  std::string version;
  RenderState state;
  bool stateKnown = false;
  int drawCalls = 0;
  uint32_t emptyVao = 0;
};

DeviceState g;

GLenum Mode(Primitive p) {
  switch (p) {
    case Primitive::Lines: return GL_LINES;
    case Primitive::TriangleStrip: return GL_TRIANGLE_STRIP;
    default: return GL_TRIANGLES;
  }
}

// Sends the differing parts of s, or all of them with force, then records s as current. Callers
// that change one field must pass a copy, because o refers to the cached state itself.
void Apply(const RenderState& s, bool force) {
  const RenderState& o = g.state;
  if (force || s.blend != o.blend) {
    if (s.blend == Blend::Opaque) {
      fn.Disable(GL_BLEND);
    } else {
      fn.Enable(GL_BLEND);
      switch (s.blend) {
        // Alpha has its own factors so that coverage builds up properly: source alpha 0.5 over
        // destination alpha 1 gives 0.5 + 1 * 0.5 = 1, not 0.75.
        case Blend::Alpha: fn.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The ZERO, ONE pair leaves the destination alpha as it was while the colour adds up.
        case Blend::Additive: fn.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Premultiplied: fn.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        default: break;
      }
    }
  }
  if (force || s.cull != o.cull) {
    if (s.cull == Cull::Off) {
      fn.Disable(GL_CULL_FACE);
    } else {
      fn.Enable(GL_CULL_FACE);
      fn.CullFace(s.cull == Cull::Back ? GL_BACK : GL_FRONT);
    }
  }
  if (force || s.depthTest != o.depthTest) {
    if (s.depthTest) fn.Enable(GL_DEPTH_TEST);
    else fn.Disable(GL_DEPTH_TEST);
  }
  if (force || s.depthWrite != o.depthWrite) fn.DepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  // Meshes are clockwise-front (left-handed world, unmirrored view).
  if (force || s.mirrored != o.mirrored) fn.FrontFace(s.mirrored ? GL_CCW : GL_CW);
  g.state = s;
  g.stateKnown = true;
}

}  // namespace

bool Device::Init(ProcLoader loader) {
  // Starting from a clean record also lets Init be called again; the Load that follows bumps the
  // generation, so objects from before forget their names.
  Shutdown();
  if (!Load(loader)) return false;
  const char* v = reinterpret_cast<const char*>(fn.GetString(GL_VERSION));
  g.version = v ? v : "";
  g.es = g.version.find("OpenGL ES") != std::string::npos;
  int major = 0;
  if (g.es) {
    // "OpenGL ES 3.2 Mesa ..." / WebGL2 reports "OpenGL ES 3.0 (WebGL 2.0)".
    auto pos = g.version.find("ES ");
    // Reads a single digit: "OpenGL ES 3.2" gives '3' - '0' = 3. If "ES " is not found, major
    // stays 0 and the context is refused below.
    if (pos != std::string::npos) major = g.version[pos + 3] - '0';
  } else if (!g.version.empty()) {
    major = g.version[0] - '0';
  }
  if (major < 3) {
    Debug::LogError("GL: the context is \"" + g.version + "\"; ES 3.0 or GL 3.3 is needed");
    Unload();
    return false;
  }
  g.prefix = g.es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  fn.DepthFunc(GL_LEQUAL);
  // Forced because a new context does not match RenderState's defaults: GL starts with culling and
  // depth testing off.
  Apply(RenderState{}, true);
  g.ready = true;
  return true;
}

void Device::Shutdown() {
  // The delete must come before Unload empties the function table.
  if (g.ready && g.emptyVao) fn.DeleteVertexArrays(1, &g.emptyVao);
  g = DeviceState{};
  Unload();
}

bool Device::IsReady() { return g.ready; }
bool Device::IsEs() { return g.es; }
const std::string& Device::ShaderPrefix() { return g.prefix; }
const std::string& Device::VersionString() { return g.version; }

void Device::SetState(const RenderState& s) {
  if (!g.ready) return;
  if (g.stateKnown && s == g.state) return;
  Apply(s, !g.stateKnown);
}

void Device::SetViewport(int x, int y, int w, int h) {
  if (g.ready) fn.Viewport(x, y, w, h);
}

void Device::SetScissor(bool enabled, int x, int y, int w, int h) {
  if (!g.ready) return;
  if (enabled) {
    fn.Enable(GL_SCISSOR_TEST);
    fn.Scissor(x, y, w, h);
  } else {
    fn.Disable(GL_SCISSOR_TEST);
  }
}

void Device::DrawFullScreenTriangle() {
  if (!g.ready) return;
  // Made on first use. A core profile context refuses to draw without a vertex array bound, even
  // when no attribute is read.
  if (!g.emptyVao) fn.GenVertexArrays(1, &g.emptyVao);
  fn.BindVertexArray(g.emptyVao);
  fn.DrawArrays(GL_TRIANGLES, 0, 3);
  ++g.drawCalls;
}

void Device::ClearColorAndDepth(float r, float gr, float b, float a) {
  if (!g.ready) return;
  // Clearing honours the masks: make sure depth can be written.
  if (!g.state.depthWrite) {
    // The change goes through Apply so the cache knows depth writes are now on. They stay on after
    // the clear, and the next SetState that wants them off sees a difference and sends it.
    RenderState s = g.state;
    s.depthWrite = true;
    Apply(s, false);
  }
  fn.ClearColor(r, gr, b, a);
  fn.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Device::ClearDepth() {
  if (!g.ready) return;
  if (!g.state.depthWrite) {
    RenderState s = g.state;
    s.depthWrite = true;
    Apply(s, false);
  }
  fn.Clear(GL_DEPTH_BUFFER_BIT);
}

void Device::DrawIndexed(Primitive p, int indexCount, int firstIndex, bool indices32, int instanceCount) {
  if (!g.ready || indexCount <= 0 || instanceCount <= 0) return;
  // GL takes a byte offset into the bound index buffer, not an index: firstIndex 6 is byte 24 with
  // 32-bit indices and byte 12 with 16-bit ones.
  const size_t offset = static_cast<size_t>(firstIndex) * (indices32 ? 4u : 2u);
  fn.DrawElementsInstanced(Mode(p), indexCount, indices32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(offset), instanceCount);
  ++g.drawCalls;
}

void Device::DrawArrays(Primitive p, int first, int vertexCount, int instanceCount) {
  if (!g.ready || vertexCount <= 0 || instanceCount <= 0) return;
  fn.DrawArraysInstanced(Mode(p), first, vertexCount, instanceCount);
  ++g.drawCalls;
}

int Device::DrawCalls() { return g.drawCalls; }
void Device::ResetDrawCalls() { g.drawCalls = 0; }

void Device::ReadPixels(int x, int y, int w, int h, uint8_t* rgba) {
  if (!g.ready || w <= 0 || h <= 0) return;
  // Rows are packed without padding, so rgba must have room for w * h * 4 bytes: a 2x2 read writes
  // 16.
  fn.PixelStorei(GL_PACK_ALIGNMENT, 1);
  fn.ReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Device::Finish() {
  if (g.ready) fn.Finish();
}

void Device::ResetStateCache() {
  if (!g.ready) return;
  Apply(g.state, true);
}

}  // namespace vc::gl
