// Material: a shader plus values for its properties, a texture and blend
// settings. Materials are shared (std::shared_ptr): every renderer pointing
// at one changes with it. A renderer's GetMaterial() makes its own copy the
// first time, so a tween can fade one object without touching the others.
//
// Properties are named colours and floats. Names the shader declares (and
// their aliases) read the shader's default until set; other names can be set
// too and read back (HasProperty is then true), though no shader uses them.
#pragma once

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class Shader;
class Texture;

class Material : public MaterialProperties {
 public:
  // A null shader falls back to "Unlit".
  explicit Material(const Shader* shader, std::string name = {});
  // Null (logged) when the shader does not exist.
  static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = {});
  // A copy with the same values, named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const Shader* GetShader() const { return shader_; }
  // Changes the shader; values of properties both shaders have are kept.
  void SetShader(const Shader* shader);

  Color GetColor(const std::string& name) const override;  // white when absent
  void SetColor(const std::string& name, const Color& color) override;
  float GetFloat(const std::string& name) const;  // 0 when absent
  void SetFloat(const std::string& name, float value);
  bool HasProperty(const std::string& name) const override;

  // The shader's main colour ("Colore" and its aliases).
  Color MainColor() const;
  void SetMainColor(const Color& color);

  const std::shared_ptr<Texture>& MainTexture() const { return texture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture);

  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend);
  CullMode Cull() const { return cull_; }
  void SetCull(CullMode cull);
  bool DepthWrite() const { return depthWrite_; }
  void SetDepthWrite(bool write);
  int RenderQueue() const { return queue_; }
  void SetRenderQueue(int queue);
  bool IsTransparent() const { return queue_ >= kQueueTransparent; }

  // Renderer use. Values by shader property index; IsSet tells a value given
  // by SetColor/SetFloat from the shader default.
  const Vector4& Value(int index) const { return values_[static_cast<size_t>(index)]; }
  bool IsSet(int index) const { return set_[static_cast<size_t>(index)] != 0; }
  uint64_t Version() const { return version_; }
  // Two materials can share an instanced draw when everything but the main
  // colour is equal. BatchHash is a fast first test of that.
  uint64_t BatchHash() const;
  bool SameBatchAs(const Material& other) const;

 private:
  struct Extra {
    std::string name;
    Vector4 value;
  };
  void ResetValues();
  void Changed() { ++version_; }
  const Extra* FindExtra(std::string_view name) const;
  Extra* FindExtra(std::string_view name);

  std::string name_;
  const Shader* shader_;
  std::vector<Vector4> values_;
  std::vector<uint8_t> set_;
  std::vector<Extra> extras_;
  std::shared_ptr<Texture> texture_;
  BlendMode blend_ = BlendMode::Opaque;
  CullMode cull_ = CullMode::Back;
  bool depthWrite_ = true;
  int queue_ = kQueueGeometry;
  uint64_t version_ = 1;
  mutable uint64_t hashVersion_ = 0;
  mutable uint64_t hash_ = 0;
};

}  // namespace vc
