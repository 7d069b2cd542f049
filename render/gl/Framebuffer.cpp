/*
 * Builds the off-screen target on demand: Ensure returns at once when the size and context are
 * unchanged, and otherwise releases the old objects and makes new ones. Size and names are zeroed
 * on failure, so a later Ensure tries again.
 */
#include "render/gl/Framebuffer.h"

#include "engine/Log.h"
#include "render/gl/GlApi.h"

namespace vc::gl {

Framebuffer::~Framebuffer() { Release(); }

void Framebuffer::Release() {
  if (IsLoaded() && gen_ == ContextGeneration()) {
    if (id_) fn.DeleteFramebuffers(1, &id_);
    if (depth_) fn.DeleteRenderbuffers(1, &depth_);
  }
  id_ = depth_ = 0;
  width_ = height_ = 0;
}

bool Framebuffer::Ensure(int width, int height) {
  if (!IsLoaded() || width <= 0 || height <= 0) return false;
  if (Valid() && width == width_ && height == height_) return true;
  Release();
  gen_ = ContextGeneration();
  // Release leaves color_ alone; Create gives the same texture new storage. This also binds the
  // texture on the active unit.
  color_.Create(width, height, nullptr, Texture::Filter::Linear, Texture::Wrap::Clamp);
  fn.GenRenderbuffers(1, &depth_);
  fn.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  fn.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  fn.GenFramebuffers(1, &id_);
  fn.BindFramebuffer(GL_FRAMEBUFFER, id_);
  fn.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
  fn.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = fn.CheckFramebufferStatus(GL_FRAMEBUFFER);
  // Ensure ends with the default framebuffer bound whenever it rebuilds, so callers must Bind
  // before drawing into the target.
  fn.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("GL: off-screen target " + std::to_string(width) + "x" + std::to_string(height) +
                    " is incomplete");
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

bool Framebuffer::Valid() const { return id_ != 0 && gen_ == ContextGeneration(); }

void Framebuffer::Bind() const {
  // With id_ 0 this binds the default framebuffer.
  if (IsLoaded()) fn.BindFramebuffer(GL_FRAMEBUFFER, id_);
}

void Framebuffer::BindDefault() {
  if (IsLoaded()) fn.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace vc::gl
