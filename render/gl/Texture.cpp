/*
 * Creates, updates and binds one texture, keeping its GL name across calls to Create. Id reports 0
 * once the context has changed, which makes Update do nothing and Bind bind no texture until
 * Create runs again.
 */
#include "render/gl/Texture.h"

#include "render/gl/GlApi.h"

namespace vc::gl {

Texture::~Texture() {
  if (id_ && IsLoaded() && gen_ == ContextGeneration()) fn.DeleteTextures(1, &id_);
}

uint32_t Texture::Id() const { return gen_ == ContextGeneration() ? id_ : 0; }

void Texture::Create(int width, int height, const uint8_t* rgba, Filter filter, Wrap wrap) {
  if (!IsLoaded() || width <= 0 || height <= 0) return;
  if (gen_ != ContextGeneration()) {
    id_ = 0;
    gen_ = ContextGeneration();
  }
  if (!id_) fn.GenTextures(1, &id_);
  width_ = width;
  height_ = height;
  filter_ = filter;
  fn.BindTexture(GL_TEXTURE_2D, id_);
  // Rows are read without padding, so rgba needs width * height * 4 bytes.
  fn.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  fn.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Magnification has no mipmap modes, so Mipmapped uses plain linear here and the mip chain only
  // when minifying.
  const GLint mag = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint min = filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : mag;
  fn.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  fn.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  const GLint w = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  fn.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  fn.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  // Without pixels there is nothing to build levels from; the chain is then made by the first
  // Update.
  if (filter == Filter::Mipmapped && rgba) fn.GenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* rgba) {
  if (!IsLoaded() || !Id() || width <= 0 || height <= 0) return;
  fn.BindTexture(GL_TEXTURE_2D, id_);
  fn.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  fn.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The smaller levels still hold the old pixels and are rebuilt from level 0.
  if (filter_ == Filter::Mipmapped) fn.GenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  if (!IsLoaded()) return;
  fn.ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  fn.BindTexture(GL_TEXTURE_2D, Id());
}

}  // namespace vc::gl
