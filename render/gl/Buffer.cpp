/*
 * Makes the GL buffer name on the first Upload and reuses it while the context generation stays
 * the same. A name from an older generation is dropped without a GL call, since the new context
 * may use that number for something else.
 */
#include "render/gl/Buffer.h"

#include "render/gl/GlApi.h"

#include <utility>

namespace vc::gl {

namespace {
GLenum Target(Buffer::Kind k) { return k == Buffer::Kind::Index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER; }
}  // namespace

Buffer::~Buffer() { Release(); }

Buffer::Buffer(Buffer&& o) noexcept : kind_(o.kind_), usage_(o.usage_), id_(o.id_), gen_(o.gen_), capacity_(o.capacity_) {
  // The source must give up the name, or both destructors would delete it.
  o.id_ = 0;
  o.capacity_ = 0;
}

Buffer& Buffer::operator=(Buffer&& o) noexcept {
  if (this != &o) {
    Release();
    kind_ = o.kind_;
    usage_ = o.usage_;
    id_ = std::exchange(o.id_, 0);
    gen_ = o.gen_;
    capacity_ = std::exchange(o.capacity_, 0);
  }
  return *this;
}

void Buffer::Release() {
  if (id_ && IsLoaded() && gen_ == ContextGeneration()) fn.DeleteBuffers(1, &id_);
  id_ = 0;
  capacity_ = 0;
}

void Buffer::Upload(const void* data, size_t bytes) {
  if (!IsLoaded()) return;
  if (gen_ != ContextGeneration()) {
    id_ = 0;
    capacity_ = 0;
    gen_ = ContextGeneration();
  }
  if (!id_) fn.GenBuffers(1, &id_);
  const GLenum target = Target(kind_);
  fn.BindBuffer(target, id_);
  // A Static buffer is reallocated at the exact size on each Upload. A Dynamic one given 100 bytes
  // gets 150, so 140 fits next time and 160 grows it to 240.
  if (bytes > capacity_ || usage_ == Usage::Static) {
    // Grow with headroom so a stream that creeps up does not reallocate every frame.
    size_t cap = usage_ == Usage::Dynamic ? bytes + bytes / 2 : bytes;
    fn.BufferData(target, static_cast<GLsizeiptr>(cap), nullptr,
                  usage_ == Usage::Dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    capacity_ = cap;
  }
  if (bytes) fn.BufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void Buffer::Bind() const {
  if (IsLoaded()) fn.BindBuffer(Target(kind_), id_);
}

}  // namespace vc::gl
