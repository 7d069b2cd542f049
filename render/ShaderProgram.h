// A compiled shader variant with the uniform locations the renderer sets,
// looked up once after linking.
#pragma once

#include "render/gl/Program.h"

#include <cstdint>
#include <vector>

namespace vc {

class Shader;

class ShaderProgram {
 public:
  bool Build(const Shader& shader, bool skinned);
  void Use() const { program_.Use(); }
  bool Valid() const { return program_.Valid(); }

  struct Locations {
    int viewProj = -1, cameraPos = -1, viewport = -1, time = -1;
    int lightDir = -1, lightColor = -1, shadowColor = -1, rim = -1, fog = -1;
    int cameraRight = -1, cameraUp = -1, bones = -1, texture = -1;
  };
  const Locations& Uniforms() const { return loc_; }
  // Location of each shader property's uniform ("u" + name), by index.
  const std::vector<int>& PropertyLocations() const { return props_; }
  // The renderer's pass counter when the per-camera uniforms were last set.
  uint64_t stamp = 0;

 private:
  gl::Program program_;
  Locations loc_;
  std::vector<int> props_;
};

}  // namespace vc
