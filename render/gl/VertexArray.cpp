/*
 * Records vertex layouts in a GL vertex array that is made on the first Bind. Attribute and
 * Indices write to whichever vertex array is bound, not to this object's own, so Bind must come
 * first.
 */
#include "render/gl/VertexArray.h"

#include "render/gl/Buffer.h"
#include "render/gl/GlApi.h"

#include <cstdint>

namespace vc::gl {

VertexArray::~VertexArray() {
  if (id_ && IsLoaded() && gen_ == ContextGeneration()) fn.DeleteVertexArrays(1, &id_);
}

void VertexArray::Bind() {
  if (!IsLoaded()) return;
  if (gen_ != ContextGeneration()) {
    // The replacement starts empty, so attributes and indices have to be set again after a context
    // change.
    id_ = 0;
    gen_ = ContextGeneration();
  }
  if (!id_) fn.GenVertexArrays(1, &id_);
  fn.BindVertexArray(id_);
}

void VertexArray::Unbind() {
  if (IsLoaded()) fn.BindVertexArray(0);
}

void VertexArray::Attribute(int location, const Buffer& buffer, int components, Type type, bool normalized,
                            int strideBytes, int offsetBytes, int divisor) {
  if (!IsLoaded() || location < 0) return;
  // VertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER, so this must come first.
  buffer.Bind();
  const GLuint loc = static_cast<GLuint>(location);
  fn.EnableVertexAttribArray(loc);
  fn.VertexAttribPointer(loc, components, type == Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                         normalized ? GL_TRUE : GL_FALSE, strideBytes,
                         reinterpret_cast<const void*>(static_cast<uintptr_t>(offsetBytes)));
  fn.VertexAttribDivisor(loc, static_cast<GLuint>(divisor));
}

void VertexArray::Constant(int location, float x, float y, float z, float w) {
  if (!IsLoaded() || location < 0) return;
  fn.DisableVertexAttribArray(static_cast<GLuint>(location));
  // This value belongs to the context, not the vertex array, so another Constant on the same
  // location replaces it.
  fn.VertexAttrib4f(static_cast<GLuint>(location), x, y, z, w);
}

void VertexArray::Indices(const Buffer& buffer) { buffer.Bind(); }

}  // namespace vc::gl
