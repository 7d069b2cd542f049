// Shader: a named GLSL program with the material properties it reads. Every
// property is a colour or a float with a default, reachable by its name and
// by aliases (so "Colore", "_Color" and "_BaseColor" all mean the toon
// shader's main colour). The main colour is not a uniform: it rides in each
// instance's data, which lets renderers whose materials differ only in colour
// share one instanced draw. Programs are compiled on first use, one per
// variant (plain, skinned).
//
// Built-in shaders: "Toon" (lit, banded, rim, fog towards the sky, with the
// electrified, highlight and dissolve effects), "Unlit", "Line" (camera-facing
// strips), "Particle" (billboards), "Sprite", "Text" (signed-distance
// glyphs) and "Sky" (the background gradient).
#pragma once

#include "engine/Math.h"
#include "render/RenderTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class ShaderProgram;

enum class PropertyType : uint8_t { Color, Float };

struct ShaderProperty {
  std::string name;
  PropertyType type = PropertyType::Float;
  Vector4 defaultValue{0, 0, 0, 0};  // a float uses x
  std::vector<std::string> aliases;
  bool mainColor = false;
  // Unset values follow the sky material's colour of the same name, so fog
  // blends into whatever sky is showing.
  bool followsSky = false;
};

struct ShaderDesc {
  std::string name;
  const char* vertex = nullptr;
  const char* fragment = nullptr;
  std::vector<ShaderProperty> properties;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool depthWrite = true;
  int queue = kQueueGeometry;
  bool lit = false;        // reads the scene light and fog
  bool billboard = false;  // reads the camera's right and up vectors
};

class Shader {
 public:
  explicit Shader(ShaderDesc desc);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // A built-in or registered shader; null (logged) when unknown.
  static const Shader* Find(std::string_view name);
  // Adds a shader (replacing one of the same name is refused, logged).
  static const Shader* Register(ShaderDesc desc);

  const std::string& Name() const { return desc_.name; }
  const ShaderDesc& Desc() const { return desc_; }
  const std::vector<ShaderProperty>& Properties() const { return desc_.properties; }
  // Index of a property by name or alias; -1 when the shader has none.
  int PropertyIndex(std::string_view name) const;
  int MainColorIndex() const { return mainColor_; }

  // Renderer only: the compiled variant, null when compilation failed.
  ShaderProgram* Program(bool skinned) const;
  // Forgets compiled programs (the GL context went away).
  static void ReleaseAllPrograms();

 private:
  ShaderDesc desc_;
  int mainColor_ = -1;
  mutable std::unique_ptr<ShaderProgram> programs_[2];
  mutable bool failed_[2] = {false, false};
};

}  // namespace vc
