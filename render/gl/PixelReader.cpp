#include "render/gl/PixelReader.h"

#include "render/gl/Device.h"
#include "render/gl/GlApi.h"

#include <cstring>

#if defined(__EMSCRIPTEN__)
// WebGL2 reads a buffer back with getBufferSubData; mapping for reading does not exist there.
extern "C" void glGetBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, void* data);
#endif

namespace vc::gl {

PixelReader::~PixelReader() { Release(); }

bool PixelReader::Supported() {
  if (!IsLoaded() || !opt.BlitFramebuffer || !opt.FenceSync || !opt.GetSynciv || !opt.DeleteSync ||
      !opt.ClientWaitSync)
    return false;
#if defined(__EMSCRIPTEN__)
  return true;
#else
  return opt.MapBufferRange && opt.UnmapBuffer;
#endif
}

void PixelReader::Release() {
  const bool live = IsLoaded() && gen_ == ContextGeneration();
  for (Slot& s : slots_) {
    if (live) {
      if (s.fence) opt.DeleteSync(static_cast<GLsync>(s.fence));
      if (s.pbo) fn.DeleteBuffers(1, &s.pbo);
    }
    s = Slot{};
  }
}

int PixelReader::InFlight() const {
  int n = 0;
  for (const Slot& s : slots_)
    if (s.fence || s.captured) ++n;
  return n;
}

bool PixelReader::Capture(int screenW, int screenH, int width, int height) {
  if (!Supported() || screenW <= 0 || screenH <= 0 || width <= 0 || height <= 0) return false;
  if (gen_ != ContextGeneration()) {
    for (Slot& s : slots_) {
      s.target.reset();  // its names belong to a lost context: forgotten, not deleted
      s = Slot{};
    }
    gen_ = ContextGeneration();
  }
  Slot* slot = nullptr;
  for (Slot& s : slots_)
    if (!s.fence && !s.captured) {
      slot = &s;
      break;
    }
  if (!slot) return false;
  if (!slot->target) slot->target = std::make_unique<Framebuffer>();
  if (!slot->target->Ensure(width, height)) return false;

  Device::SetScissor(false);  // blits obey the scissor box
  GLint samples = 0;
  fn.BindFramebuffer(GL_FRAMEBUFFER, 0);
  fn.GetIntegerv(GL_SAMPLES, &samples);
  uint32_t source = 0;
  if (samples > 0) {
    // A multisampled screen resolves only into a target of its own size.
    if (!resolve_.Ensure(screenW, screenH)) return false;
    fn.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    fn.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.Id());
    opt.BlitFramebuffer(0, 0, screenW, screenH, 0, 0, screenW, screenH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    source = resolve_.Id();
  }
  // Shrink and flip in one blit: the small target's rows then run top to bottom.
  fn.BindFramebuffer(GL_READ_FRAMEBUFFER, source);
  fn.BindFramebuffer(GL_DRAW_FRAMEBUFFER, slot->target->Id());
  opt.BlitFramebuffer(0, 0, screenW, screenH, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  fn.BindFramebuffer(GL_FRAMEBUFFER, 0);
  slot->captured = true;
  slot->width = width;
  slot->height = height;
  slot->order = next_++;
  return true;
}

void PixelReader::StartReads() {
  if (!Supported() || gen_ != ContextGeneration()) return;
  bool any = false;
  for (Slot& s : slots_) {
    if (!s.captured) continue;
    s.captured = false;
    const size_t bytes = static_cast<size_t>(s.width) * s.height * 4;
    if (!s.pbo) fn.GenBuffers(1, &s.pbo);
    fn.BindBuffer(GL_PIXEL_PACK_BUFFER, s.pbo);
    if (s.pboBytes != bytes) {
      fn.BufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_READ);
      s.pboBytes = bytes;
    }
    fn.BindFramebuffer(GL_READ_FRAMEBUFFER, s.target->Id());
    fn.PixelStorei(GL_PACK_ALIGNMENT, 4);
    fn.ReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);  // into the buffer, not the CPU
    s.fence = opt.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    any = true;
  }
  if (!any) return;
  fn.BindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  fn.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool PixelReader::Collect(std::vector<uint8_t>& rgba, int& width, int& height, bool wait) {
  if (!Supported() || gen_ != ContextGeneration()) return false;
  if (wait) StartReads();
  Slot* oldest = nullptr;
  for (Slot& s : slots_)
    if (s.fence && (!oldest || s.order < oldest->order)) oldest = &s;
  if (!oldest) return false;
  GLsync fence = static_cast<GLsync>(oldest->fence);
  if (wait) {
#if !defined(__EMSCRIPTEN__)
    opt.ClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
#endif
    // WebGL cannot block on a fence, and an entry point with a 64-bit argument called through a
    // pointer traps in WebAssembly (signature mismatch): the buffer read below waits by itself.
  } else {
    GLint status = GL_UNSIGNALED;
    GLsizei len = 0;
    opt.GetSynciv(fence, GL_SYNC_STATUS, 1, &len, &status);
    if (status != GL_SIGNALED) return false;
  }
  opt.DeleteSync(fence);
  oldest->fence = nullptr;
  width = oldest->width;
  height = oldest->height;
  const size_t bytes = static_cast<size_t>(width) * height * 4;
  rgba.resize(bytes);
  fn.BindBuffer(GL_PIXEL_PACK_BUFFER, oldest->pbo);
  bool ok = true;
#if defined(__EMSCRIPTEN__)
  glGetBufferSubData(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), rgba.data());
#else
  void* mapped = opt.MapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
  if (mapped) {
    std::memcpy(rgba.data(), mapped, bytes);
    opt.UnmapBuffer(GL_PIXEL_PACK_BUFFER);
  } else {
    ok = false;
  }
#endif
  fn.BindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  return ok;
}

}  // namespace vc::gl
