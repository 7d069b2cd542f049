/*
 * Keeps a shader's property values, a texture and render state, and tells which materials can be
 * drawn together. Values sit in an array indexed like the shader's property list, with a parallel
 * flag for those that were set; names the shader does not declare go to a side list. Setters that
 * change values or state raise the version, which makes BatchHash recompute its cached result on
 * the next call. SameBatchAs does the exact comparison.
 */
#include "render/Material.h"

#include "engine/Log.h"
#include "render/Shader.h"
#include "render/Texture.h"

#include <cstring>

namespace vc {

namespace {
Vector4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

uint64_t Mix(uint64_t h, uint64_t v) {
  // FNV-1a over 64-bit words.
  h ^= v;
  return h * 1099511628211ull;
}
uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}
}  // namespace

// Blend, cull, depth write and queue are copied from the shader only here; their setters may then
// change them, and SetShader leaves them alone.
Material::Material(const Shader* shader, std::string name)
    : name_(std::move(name)), shader_(shader ? shader : Shader::Find("Unlit")) {
  ResetValues();
  const ShaderDesc& d = shader_->Desc();
  blend_ = d.blend;
  cull_ = d.cull;
  depthWrite_ = d.depthWrite;
  queue_ = d.queue;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
  const Shader* s = Shader::Find(shaderName);
  if (!s) return nullptr;
  return std::make_shared<Material>(s, name.empty() ? std::string(shaderName) : std::move(name));
}

std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>(*this);
  m->name_ = name_ + " (Instance)";
  m->version_ = 1;
  // Version 1 with hashVersion_ 0 means no hash is cached. Without this reset, a source hashed at
  // version 1 and changed since would pass on its old hash as if it fitted the copy's version 1.
  m->hashVersion_ = 0;
  return m;
}

void Material::ResetValues() {
  const auto& props = shader_->Properties();
  values_.resize(props.size());
  set_.assign(props.size(), 0);
  for (size_t i = 0; i < props.size(); ++i) values_[i] = props[i].defaultValue;
}

void Material::SetShader(const Shader* shader) {
  if (!shader || shader == shader_) return;
  const Shader* old = shader_;
  // Copies are taken first because ResetValues overwrites both arrays with the new shader's
  // defaults.
  std::vector<Vector4> oldValues = values_;
  std::vector<uint8_t> oldSet = set_;
  shader_ = shader;
  ResetValues();
  for (size_t i = 0; i < old->Properties().size(); ++i) {
    // Only values that were set move over, matched by name since an index belongs to one shader's
    // list. The rest take the new shader's defaults.
    if (!oldSet[i]) continue;
    const int j = shader_->PropertyIndex(old->Properties()[i].name);
    if (j >= 0) {
      values_[static_cast<size_t>(j)] = oldValues[i];
      set_[static_cast<size_t>(j)] = 1;
    }
  }
  Changed();
}

const Material::Extra* Material::FindExtra(std::string_view name) const {
  for (const Extra& e : extras_)
    if (e.name == name) return &e;
  return nullptr;
}

Material::Extra* Material::FindExtra(std::string_view name) {
  for (Extra& e : extras_)
    if (e.name == name) return &e;
  return nullptr;
}

Color Material::GetColor(const std::string& name) const {
  const int i = shader_->PropertyIndex(name);
  if (i >= 0) return ToColor(values_[static_cast<size_t>(i)]);
  if (const Extra* e = FindExtra(name)) return ToColor(e->value);
  return Color::White();
}

void Material::SetColor(const std::string& name, const Color& color) {
  const int i = shader_->PropertyIndex(name);
  if (i >= 0) {
    values_[static_cast<size_t>(i)] = ToVec(color);
    set_[static_cast<size_t>(i)] = 1;
  } else if (Extra* e = FindExtra(name)) {
    e->value = ToVec(color);
  } else {
    extras_.push_back({name, ToVec(color)});
  }
  Changed();
}

float Material::GetFloat(const std::string& name) const {
  const int i = shader_->PropertyIndex(name);
  if (i >= 0) return values_[static_cast<size_t>(i)].x;
  if (const Extra* e = FindExtra(name)) return e->value.x;
  return 0;
}

void Material::SetFloat(const std::string& name, float value) {
  const int i = shader_->PropertyIndex(name);
  if (i >= 0) {
    // The unused components are zeroed so that equal floats also compare and hash as equal:
    // batching looks at all four.
    values_[static_cast<size_t>(i)] = {value, 0, 0, 0};
    set_[static_cast<size_t>(i)] = 1;
  } else if (Extra* e = FindExtra(name)) {
    e->value = {value, 0, 0, 0};
  } else {
    extras_.push_back({name, {value, 0, 0, 0}});
  }
  Changed();
}

bool Material::HasProperty(const std::string& name) const {
  return shader_->PropertyIndex(name) >= 0 || FindExtra(name) != nullptr;
}

Color Material::MainColor() const {
  const int i = shader_->MainColorIndex();
  return i >= 0 ? ToColor(values_[static_cast<size_t>(i)]) : Color::White();
}

void Material::SetMainColor(const Color& color) {
  const int i = shader_->MainColorIndex();
  if (i < 0) return;
  values_[static_cast<size_t>(i)] = ToVec(color);
  set_[static_cast<size_t>(i)] = 1;
  Changed();
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  Changed();
}

void Material::SetBlend(BlendMode blend) {
  blend_ = blend;
  Changed();
}
void Material::SetCull(CullMode cull) {
  cull_ = cull;
  Changed();
}
void Material::SetDepthWrite(bool write) {
  depthWrite_ = write;
  Changed();
}
void Material::SetRenderQueue(int queue) {
  queue_ = queue;
  Changed();
}

uint64_t Material::BatchHash() const {
  if (hashVersion_ == version_) return hash_;
  uint64_t h = 1469598103934665603ull;
  h = Mix(h, reinterpret_cast<uintptr_t>(shader_));
  h = Mix(h, reinterpret_cast<uintptr_t>(texture_.get()));
  // Blend starts at bit 0, cull at bit 8, depth write is bit 16 and the queue fills bits 24 to 55.
  // Going through uint32_t keeps a negative queue from filling the bits above with ones.
  h = Mix(h, static_cast<uint64_t>(blend_) | static_cast<uint64_t>(cull_) << 8 |
                 static_cast<uint64_t>(depthWrite_) << 16 | static_cast<uint64_t>(static_cast<uint32_t>(queue_)) << 24);
  const int main = shader_->MainColorIndex();
  // The main colour is skipped because it travels with each instance, so materials that differ
  // only there can share a draw. Extras are not hashed either, as no shader uses them.
  for (size_t i = 0; i < values_.size(); ++i) {
    if (static_cast<int>(i) == main) continue;
    const Vector4& v = values_[i];
    h = Mix(h, Bits(v.x) | Bits(v.y) << 32);
    h = Mix(h, Bits(v.z) | Bits(v.w) << 32);
    h = Mix(h, set_[i]);
  }
  hash_ = h;
  hashVersion_ = version_;
  return h;
}

bool Material::SameBatchAs(const Material& o) const {
  if (this == &o) return true;
  if (shader_ != o.shader_ || texture_ != o.texture_ || blend_ != o.blend_ || cull_ != o.cull_ ||
      depthWrite_ != o.depthWrite_ || queue_ != o.queue_)
    return false;
  const int main = shader_->MainColorIndex();
  // The shaders were found equal above, so both value arrays have the same length and one index
  // fits both.
  for (size_t i = 0; i < values_.size(); ++i) {
    if (static_cast<int>(i) == main) continue;
    if (values_[i] != o.values_[i] || set_[i] != o.set_[i]) return false;
  }
  return true;
}

}  // namespace vc
