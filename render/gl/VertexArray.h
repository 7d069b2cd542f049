// A GL vertex array object: which buffers feed which attribute locations.
// The renderer keeps one per mesh; per-instance attributes are re-pointed at
// a batch's slice of the frame's instance stream before each instanced draw
// (ES 3.0 has no base-instance draw).
#pragma once

#include <cstdint>

namespace vc::gl {

class Buffer;

class VertexArray {
 public:
  enum class Type { Float, UnsignedByte };

  VertexArray() = default;
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  void Bind();
  static void Unbind();
  // Points `location` at `buffer` (bound by this call). `divisor` 1 makes it
  // per instance. Integer-valued bytes can be normalised to 0..1.
  void Attribute(int location, const Buffer& buffer, int components, Type type, bool normalized,
                 int strideBytes, int offsetBytes, int divisor = 0);
  // A constant value for a location no buffer feeds.
  void Constant(int location, float x, float y, float z, float w);
  void Indices(const Buffer& buffer);

 private:
  uint32_t id_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace vc::gl
