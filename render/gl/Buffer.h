// A GL buffer object (vertices, indices or per-instance data). Owns its name;
// Upload grows the storage when needed and otherwise updates it in place, so
// a per-frame stream reuses one allocation.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vc::gl {

class Buffer {
 public:
  enum class Kind { Vertex, Index };
  enum class Usage { Static, Dynamic };

  explicit Buffer(Kind kind = Kind::Vertex, Usage usage = Usage::Static) : kind_(kind), usage_(usage) {}
  ~Buffer();
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  Buffer(Buffer&& other) noexcept;
  Buffer& operator=(Buffer&& other) noexcept;

  // Replaces the contents with `bytes` bytes of `data`. An index buffer binds
  // to the vertex array that is bound now: bind the right one (or none) first.
  void Upload(const void* data, size_t bytes);
  void Bind() const;
  uint32_t Id() const { return id_; }
  size_t Capacity() const { return capacity_; }

 private:
  void Release();
  Kind kind_;
  Usage usage_;
  uint32_t id_ = 0;
  uint32_t gen_ = 0;
  size_t capacity_ = 0;
};

}  // namespace vc::gl
