/*
 * Draws one frame per RenderFrame call, keeping everything it needs between calls in a single
 * shared RendererState. RenderCamera runs once per camera and reuses the same queue and instance
 * buffer, so one camera's contents are replaced by the next one's. Below full render scale the
 * cameras draw into sceneTarget, and Upscale copies it to the screen before the overlays run.
 * Initialize must have succeeded, otherwise RenderFrame and ReadPixels return at once.
 */
#include "render/Renderer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/LineBatch.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/RenderQueue.h"
#include "render/RenderSettings.h"
#include "render/Renderable.h"
#include "render/Screen.h"
#include "render/Shader.h"
#include "render/ShaderProgram.h"
#include "render/ShaderSources.h"
#include "render/Texture.h"
#include "render/gl/Buffer.h"
#include "render/gl/Device.h"
#include "render/gl/Framebuffer.h"
#include "render/gl/Program.h"
#include "render/gl/VertexArray.h"

#include <cmath>
#include <memory>

#include <glm/gtc/type_ptr.hpp>

namespace vc {

namespace {

struct RendererState {
  bool ready = false;
  float renderScale = 1;
  FrameStats stats;
  RenderQueue queue;
  std::unique_ptr<gl::Buffer> instanceBuffer;
  std::unique_ptr<gl::Framebuffer> sceneTarget;
  std::unique_ptr<gl::Program> upscale;
  // Remembers a failed build so that it is not retried every frame. Shutdown clears it, which
  // gives a new context another attempt.
  bool upscaleFailed = false;
  EventList<> overlays;
  EventList<> frameEnd;
  // Goes up by one per camera pass. A fresh ShaderProgram has stamp 0 and the first pass is 1, so
  // a new program can't be mistaken for one already set up.
  uint64_t passStamp = 0;
};

RendererState& S() {
  static RendererState s;
  return s;
}

gl::Blend ToGl(BlendMode b) {
  switch (b) {
    case BlendMode::Alpha: return gl::Blend::Alpha;
    case BlendMode::Additive: return gl::Blend::Additive;
    case BlendMode::Premultiplied: return gl::Blend::Premultiplied;
    default: return gl::Blend::Opaque;
  }
}

gl::Cull ToGl(CullMode c) {
  switch (c) {
    case CullMode::Off: return gl::Cull::Off;
    case CullMode::Front: return gl::Cull::Front;
    default: return gl::Cull::Back;
  }
}

// GLM indexes by column first, so m[0][0], m[1][0], m[2][0], m[3][0] is the top row.
void ExtractPlanes(const Matrix4& m, Vector4* planes) {
  // Gribb–Hartmann: rows of the view-projection give the six clip planes.
  const Vector4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vector4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vector4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vector4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  // A point is inside when -w <= x <= w in clip space, that is (r3 + r0)·p >= 0 and (r3 - r0)·p >=
  // 0. The y and z pairs follow the same pattern.
  planes[0] = r3 + r0;
  planes[1] = r3 - r0;
  planes[2] = r3 + r1;
  planes[3] = r3 - r1;
  planes[4] = r3 + r2;
  planes[5] = r3 - r2;
  // Dividing by the normal's length turns dot(n, p) + w into a signed distance in world units,
  // positive on the inside.
  for (int i = 0; i < 6; ++i) planes[i] /= glm::length(Vector3(planes[i]));
}

// Rejects a box only when it lies wholly behind one plane. A box near a frustum corner can be
// outside and still pass, which costs a draw but never drops something visible.
bool Visible(const Aabb& box, const Vector4* planes) {
  const Vector3 c = box.Center(), e = box.Extents();
  for (int i = 0; i < 6; ++i) {
    const Vector3 n(planes[i]);
    // The box's reach along the normal. With extents (1, 1, 1) and n = (1, 0, 0), r is 1: a centre
    // at distance -0.5 is kept, one at -1.5 is culled.
    const float r = e.x * std::fabs(n.x) + e.y * std::fabs(n.y) + e.z * std::fabs(n.z);
    if (glm::dot(n, c) + planes[i].w < -r) return false;
  }
  return true;
}

struct PassContext {
  CameraView view;
  Vector4 viewport;  // pixels in the target
  const Material* sky = nullptr;
};

// The setters write to the program in use, so the caller must call Use() first.
void SetPassUniforms(ShaderProgram& p, const PassContext& pc) {
  const auto& u = p.Uniforms();
  const LightingSettings& l = RenderSettings::Lighting();
  gl::Program::SetMat4(u.viewProj, glm::value_ptr(pc.view.viewProjection));
  gl::Program::SetVec3(u.cameraPos, pc.view.position.x, pc.view.position.y, pc.view.position.z);
  gl::Program::SetVec4(u.viewport, pc.viewport.x, pc.viewport.y, pc.viewport.z, pc.viewport.w);
  // Wraps every hour because a float loses fine steps as it grows: 3725 s is sent as 125.
  gl::Program::SetFloat(u.time, static_cast<float>(std::fmod(Time::UnscaledTime(), 3600.0)));
  const float len = glm::length(l.lightDirection);
  // A zero direction can't be normalised, so straight up stands in for it.
  const Vector3 dir = len > 1e-6f ? l.lightDirection / len : Vector3(0, 1, 0);
  gl::Program::SetVec3(u.lightDir, dir.x, dir.y, dir.z);
  gl::Program::SetVec3(u.lightColor, l.lightColor.r, l.lightColor.g, l.lightColor.b);
  gl::Program::SetVec3(u.shadowColor, l.shadowColor.r, l.shadowColor.g, l.shadowColor.b);
  gl::Program::SetVec4(u.rim, l.rimColor.r, l.rimColor.g, l.rimColor.b, l.rimColor.a);
  gl::Program::SetVec3(u.fog, l.fogStart, l.fogEnd, l.fogAmount);
  gl::Program::SetVec3(u.cameraRight, pc.view.right.x, pc.view.right.y, pc.view.right.z);
  gl::Program::SetVec3(u.cameraUp, pc.view.up.x, pc.view.up.y, pc.view.up.z);
}

// Properties and locations are parallel arrays sharing one index. A negative location means there
// is no uniform to set, as for the main colour, which travels in the instance data.
void SetMaterialUniforms(ShaderProgram& p, const Material& m, const Material* sky) {
  const auto& props = m.GetShader()->Properties();
  const auto& locs = p.PropertyLocations();
  for (size_t i = 0; i < props.size(); ++i) {
    const int loc = locs[i];
    if (loc < 0) continue;
    Vector4 v = m.Value(static_cast<int>(i));
    // A value set on the material wins over the sky's. DrawSky passes a null sky, so the sky
    // material uses its own values.
    if (props[i].followsSky && !m.IsSet(static_cast<int>(i)) && sky) {
      const Color c = sky->GetColor(props[i].name);
      v = {c.r, c.g, c.b, c.a};
    }
    if (props[i].type == PropertyType::Float) gl::Program::SetFloat(loc, v.x);
    else gl::Program::SetVec4(loc, v.x, v.y, v.z, v.w);
  }
  // Without a texture the white one is bound, so that a texture left by an earlier batch is not
  // sampled.
  const auto& tex = m.MainTexture();
  (tex ? tex : Texture::White())->Bind(0);
}

// Returns without drawing when there is no sky material or its program failed to build, leaving
// the clear colour visible. It changes the program in use, so callers must forget the one they had
// cached.
void DrawSky(const PassContext& pc) {
  if (!pc.sky) return;
  ShaderProgram* p = pc.sky->GetShader()->Program(false);
  if (!p) return;
  p->Use();
  SetPassUniforms(*p, pc);
  SetMaterialUniforms(*p, *pc.sky, nullptr);
  // At the far plane (depth 1, the clear's): it passes only where no opaque geometry was drawn.
  gl::RenderState st;
  st.depthTest = true;
  st.depthWrite = false;
  st.cull = gl::Cull::Off;
  gl::Device::SetState(st);
  gl::Device::DrawFullScreenTriangle();
}

void RenderCamera(Camera& cam, int targetW, int targetH, float scale) {
  RendererState& s = S();
  const Vector4 r = cam.PixelRect();
  PassContext pc;
  pc.viewport = {std::floor(r.x * scale), std::floor(r.y * scale), std::max(1.0f, std::round(r.z * scale)),
                 std::max(1.0f, std::round(r.w * scale))};
  const int vx = static_cast<int>(pc.viewport.x), vy = static_cast<int>(pc.viewport.y);
  // Cuts the rectangle at the target's edges: x = 500 and width 100 in a 540-pixel target leave
  // 40. An empty result skips the camera before it clears anything.
  const int vw = std::min(static_cast<int>(pc.viewport.z), targetW - vx);
  const int vh = std::min(static_cast<int>(pc.viewport.w), targetH - vy);
  if (vw <= 0 || vh <= 0) return;
  gl::Device::SetViewport(vx, vy, vw, vh);
  // GL clears ignore the viewport but obey the scissor, so this keeps the clear below inside this
  // camera's rectangle.
  gl::Device::SetScissor(true, vx, vy, vw, vh);

  const Transform* t = cam.GetTransform();
  CameraView& v = pc.view;
  v.view = cam.ViewMatrix();
  v.projection = cam.ProjectionMatrix();
  v.viewProjection = v.projection * v.view;
  v.position = t->Position();
  v.forward = t->Forward();
  v.right = t->Right();
  v.up = t->Up();
  ExtractPlanes(v.viewProjection, v.planes);
  pc.sky = RenderSettings::SkyMaterial().get();

  // The sky is drawn after the opaque geometry, behind it by depth, so it
  // shades only the pixels nothing covers (see DrawSky's place below).
  bool skyPending = false;
  switch (cam.ClearFlags()) {
    case CameraClear::Sky: {
      // The sky's lower colour doubles as the fallback if the sky itself can't be drawn.
      const Color bottom = pc.sky ? pc.sky->GetColor("ColoreInBasso") : cam.BackgroundColor();
      gl::Device::ClearColorAndDepth(bottom.r, bottom.g, bottom.b, 1);
      skyPending = true;
      break;
    }
    case CameraClear::SolidColor: {
      const Color c = cam.BackgroundColor();
      gl::Device::ClearColorAndDepth(c.r, c.g, c.b, c.a);
      break;
    }
    // Keeps the colours already in the target, so this camera draws over earlier ones.
    case CameraClear::DepthOnly: gl::Device::ClearDepth(); break;
    case CameraClear::Nothing: break;
  }

  RenderQueue& q = s.queue;
  q.Clear();
  auto& items = q.Items();
  const uint32_t mask = cam.CullingMask();
  Aabb box;
  LineBatch::BeginPass();
  for (Renderable* rd : Renderable::All()) {
    const int layer = rd->GetGameObject()->Layer();
    // Layers outside 0..31 bypass the mask, since shifting a 32-bit value by them would be
    // undefined.
    if (layer >= 0 && layer < 32 && !(mask & (1u << layer))) continue;
    // A renderable that reports no bounds can't be tested and is always collected.
    if (rd->WorldBounds(box) && !Visible(box, v.planes)) {
      ++s.stats.culled;
      continue;
    }
    rd->Collect(items, v);
  }
  // Adds to the same item list, so it has to run before Build turns the items into instances and
  // batches.
  LineBatch::EndPass(items, v);
  q.Build();
  const auto& inst = q.Instances();
  if (!s.instanceBuffer) s.instanceBuffer = std::make_unique<gl::Buffer>(gl::Buffer::Kind::Vertex, gl::Buffer::Usage::Dynamic);
  s.instanceBuffer->Upload(inst.data(), inst.size() * sizeof(InstanceData));

  ++s.passStamp;
  ShaderProgram* current = nullptr;
  const Material* currentMaterial = nullptr;
  for (const DrawBatch& b : q.Batches()) {
    const Material& m = *b.material;
    // Everything before this batch was opaque and wrote depth, so the sky
    // behind it paints exactly what it would have painted first.
    if (skyPending && (m.IsTransparent() || !m.DepthWrite() || m.Blend() != BlendMode::Opaque)) {
      DrawSky(pc);
      skyPending = false;
      // DrawSky switched programs, so both cached pointers are stale and the next batch must set
      // up again.
      current = nullptr;
      currentMaterial = nullptr;
    }
    const bool skinned = b.bones != nullptr;
    ShaderProgram* p = m.GetShader()->Program(skinned);
    if (!p) continue;
    if (p != current) {
      p->Use();
      if (p->stamp != s.passStamp) {
        SetPassUniforms(*p, pc);
        p->stamp = s.passStamp;
      }
      current = p;
      // Uniform values belong to a program, so even an unchanged material must be sent again after
      // a switch, for example from the plain to the skinned variant.
      currentMaterial = nullptr;
    }
    if (&m != currentMaterial) {
      SetMaterialUniforms(*p, m, pc.sky);
      currentMaterial = &m;
    }
    gl::RenderState st;
    st.blend = ToGl(m.Blend());
    st.cull = ToGl(m.Cull());
    st.mirrored = b.mirrored;
    st.depthTest = true;
    st.depthWrite = m.DepthWrite();
    gl::Device::SetState(st);
    // Sent for every skinned batch, even with the same program and material, because the pose
    // belongs to the batch.
    if (skinned) gl::Program::SetMat4(p->Uniforms().bones, glm::value_ptr(b.bones[0]), b.boneCount);
    // The offset is in bytes: firstInstance 10 starts ten InstanceData records into the shared
    // buffer.
    if (!b.mesh->BindForDraw(*s.instanceBuffer, static_cast<size_t>(b.firstInstance) * sizeof(InstanceData))) continue;
    gl::Device::DrawIndexed(gl::Primitive::Triangles, b.mesh->SubMeshIndexCount(b.subMesh),
                            b.mesh->SubMeshStart(b.subMesh), b.mesh->Uses32BitIndices(), b.instanceCount);
  }
  // Leave no mesh's vertex array bound: an index buffer uploaded by a later
  // pass would otherwise replace that mesh's indices.
  gl::VertexArray::Unbind();
  // Reached with the sky still pending when no batch triggered it, including when the queue was
  // empty.
  if (skyPending) DrawSky(pc);
  s.stats.batches += static_cast<int>(q.Batches().size());
  s.stats.instances += static_cast<int>(inst.size());
  ++s.stats.cameras;
}

void Upscale(const gl::Framebuffer& target, int w, int h) {
  RendererState& s = S();
  if (!s.upscale && !s.upscaleFailed) {
    s.upscale = std::make_unique<gl::Program>();
    if (!s.upscale->Build("Upscale", shaders::kSkyVertex, shaders::kUpscaleFragment)) {
      s.upscale.reset();
      s.upscaleFailed = true;
    }
  }
  // Done before the program check, so the overlays reach the screen even when the upscale program
  // failed.
  gl::Framebuffer::BindDefault();
  gl::Device::SetViewport(0, 0, w, h);
  if (!s.upscale) return;
  s.upscale->Use();
  gl::Program::SetInt(s.upscale->Location("uTex"), 0);
  gl::Program::SetVec4(s.upscale->Location("uViewport"), 0, 0, static_cast<float>(w), static_cast<float>(h));
  target.Color().Bind(0);
  gl::RenderState st;
  st.depthTest = false;
  st.depthWrite = false;
  st.cull = gl::Cull::Off;
  gl::Device::SetState(st);
  gl::Device::DrawFullScreenTriangle();
}

}  // namespace

bool Renderer::Initialize(gl::ProcLoader loader) {
  Shutdown();
  if (!gl::Device::Init(loader)) return false;
  S().ready = true;
  return true;
}

// Releases GL objects while the device is still up. The render scale and the overlay and frame-end
// subscribers survive, so they apply again after the next Initialize.
void Renderer::Shutdown() {
  RendererState& s = S();
  s.instanceBuffer.reset();
  s.sceneTarget.reset();
  s.upscale.reset();
  s.upscaleFailed = false;
  LineBatch::ReleaseAll();
  Shader::ReleaseAllPrograms();
  s.ready = false;
  s.stats = {};
  gl::Device::Shutdown();
}

bool Renderer::IsInitialized() { return S().ready; }

void Renderer::InstallRenderHook() { Engine::SetRenderHook([] { RenderFrame(); }); }

const FrameStats& Renderer::LastFrameStats() { return S().stats; }

float Renderer::RenderScale() { return S().renderScale; }
void Renderer::SetRenderScale(float scale) {
  // NaN and infinity become 1. Finite values are clamped: 0.1 gives 0.25 and 2 gives 1.
  S().renderScale = std::isfinite(scale) ? Mathf::Clamp(scale, 0.25f, 1.0f) : 1.0f;
}

EventList<>& Renderer::OverlayPasses() { return S().overlays; }
EventList<>& Renderer::FrameEndPasses() { return S().frameEnd; }

void Renderer::RenderFrame() {
  RendererState& s = S();
  if (!s.ready) return;
  gl::Device::ResetDrawCalls();
  s.stats = {};
  const int w = Screen::Width(), h = Screen::Height();
  const float scale = s.renderScale;
  const bool scaled = scale < 0.999f;
  int tw = w, th = h;
  if (scaled) {
    if (!s.sceneTarget) s.sceneTarget = std::make_unique<gl::Framebuffer>();
    // At scale 0.5 a 720x1280 screen gives a 360x640 target.
    tw = std::max(1, static_cast<int>(std::lround(w * scale)));
    th = std::max(1, static_cast<int>(std::lround(h * scale)));
    if (s.sceneTarget->Ensure(tw, th)) {
      s.sceneTarget->Bind();
    } else {
      // Restoring the full size makes offscreen false below, so the cameras draw straight to the
      // screen and Upscale is skipped.
      tw = w, th = h;
      gl::Framebuffer::BindDefault();
    }
  } else {
    gl::Framebuffer::BindDefault();
  }
  const bool offscreen = scaled && tw != w;
  const auto& cams = Camera::AllCameras();
  // With no camera nothing else would clear the target, so it is cleared to black here.
  if (cams.empty()) {
    gl::Device::SetScissor(false);
    gl::Device::SetViewport(0, 0, tw, th);
    gl::Device::ClearColorAndDepth(0, 0, 0, 1);
  }
  // Passes the real width ratio after rounding, not the requested scale: 721 pixels at 0.5 become
  // 361, a ratio of about 0.5007.
  for (Camera* c : cams) RenderCamera(*c, tw, th, offscreen ? static_cast<float>(tw) / w : 1.0f);
  // The last camera's scissor would otherwise clip the upscale and the overlays.
  gl::Device::SetScissor(false);
  if (offscreen) Upscale(*s.sceneTarget, w, h);
  gl::Device::SetViewport(0, 0, w, h);
  s.overlays.Invoke();
  // Read after the overlays so their draws count, and before the frame-end passes, whose draws
  // don't.
  s.stats.drawCalls = gl::Device::DrawCalls();
  s.frameEnd.Invoke();
}

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (!S().ready) return false;
  width = Screen::Width();
  height = Screen::Height();
  // Widening before the multiplication keeps the byte count from overflowing int.
  rgba.resize(static_cast<size_t>(width) * height * 4);
  gl::Framebuffer::BindDefault();
  gl::Device::ReadPixels(0, 0, width, height, rgba.data());
  // GL's rows run bottom to top; images run top to bottom.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from both ends towards the middle. With height 5, rows 0 and 4 then 1 and 3 trade
  // places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &rgba[static_cast<size_t>(y) * row];
    uint8_t* b = &rgba[static_cast<size_t>(height - 1 - y) * row];
    std::copy(a, a + row, tmp.data());
    std::copy(b, b + row, a);
    std::copy(tmp.data(), tmp.data() + row, b);
  }
  return true;
}

}  // namespace vc
