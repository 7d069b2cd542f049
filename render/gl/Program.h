// A linked GLSL program built from one shader body for every target: Build
// prepends the context's `#version`/precision lines and the variant's
// `#define`s, and binds the fixed attribute locations below before linking,
// so every mesh vertex array fits every program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vc::gl {

// Attribute locations shared by all programs.
enum AttributeLocation : int {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kColor = 3,
  kBoneIndices = 4,
  kBoneWeights = 5,
  kInstanceModel0 = 6,  // 6..9: the per-instance model matrix, one column each
  kInstanceColor = 10,
  kInstanceExtra = 11,  // per-instance free vec4 (uv rect, size and rotation)
};

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Compiles and links; on failure logs the compiler's message with `name`
  // and leaves the program invalid.
  bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
             std::string_view defines = {});
  bool Valid() const;
  void Use() const;
  int Location(const char* uniform) const;  // -1 when absent or optimised away

  static void SetInt(int location, int v);
  static void SetFloat(int location, float v);
  static void SetVec2(int location, float x, float y);
  static void SetVec3(int location, float x, float y, float z);
  static void SetVec4(int location, float x, float y, float z, float w);
  static void SetVec4Array(int location, const float* values, int count);
  static void SetMat4(int location, const float* columnMajor, int count = 1);

 private:
  uint32_t id_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace vc::gl
