/*
 * Compiles one variant of a Shader and records where its uniforms live, so that drawing needs no
 * lookups by name.
 */
#include "render/ShaderProgram.h"

#include "render/Shader.h"

namespace vc {

bool ShaderProgram::Build(const Shader& shader, bool skinned) {
  const ShaderDesc& d = shader.Desc();
  const std::string name = d.name + (skinned ? " (skinned)" : "");
  // On failure the locations are left untouched. The define switches on the SKINNED branches in
  // the vertex bodies.
  if (!program_.Build(name, d.vertex, d.fragment, skinned ? "#define SKINNED 1\n" : "")) return false;
  loc_.viewProj = program_.Location("uViewProj");
  loc_.cameraPos = program_.Location("uCameraPos");
  loc_.viewport = program_.Location("uViewport");
  loc_.time = program_.Location("uTime");
  loc_.lightDir = program_.Location("uLightDir");
  loc_.lightColor = program_.Location("uLightColor");
  loc_.shadowColor = program_.Location("uShadowColor");
  loc_.rim = program_.Location("uRim");
  loc_.fog = program_.Location("uFog");
  loc_.cameraRight = program_.Location("uCameraRight");
  loc_.cameraUp = program_.Location("uCameraUp");
  loc_.bones = program_.Location("uBones");
  loc_.texture = program_.Location("uTex");
  props_.clear();
  // Keeps the order of Properties(), so one index serves both lists; "Gloss" is looked up as
  // "uGloss".
  for (const ShaderProperty& p : d.properties) props_.push_back(program_.Location(("u" + p.name).c_str()));
  // GL sets uniforms on the current program, so Use must come before the sampler is pointed at
  // texture unit 0.
  program_.Use();
  gl::Program::SetInt(loc_.texture, 0);
  return true;
}

}  // namespace vc
