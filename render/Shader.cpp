/*
 * Holds one process-wide list of shaders, filled from the built-in table on first access and
 * searched by name. Entries are added by Register and never removed, so the pointers that Find and
 * Register return stay good while the list exists. GL programs are separate from that: Program
 * builds a variant on demand and remembers success or failure, and ReleaseAllPrograms forgets both
 * so that the next request builds again.
 */
#include "render/Shader.h"

#include "engine/Log.h"
#include "render/ShaderProgram.h"
#include "render/ShaderSources.h"

#include <memory>
#include <vector>

namespace vc {

namespace {

// These helpers fill ShaderProperty by position, so reordering its fields means changing all
// three. The last two values are mainColor and followsSky.
ShaderProperty MainColor(std::vector<std::string> aliases) {
  return {"Colore", PropertyType::Color, {1, 1, 1, 1}, std::move(aliases), true, false};
}
ShaderProperty ColorProp(std::string name, Vector4 v, bool followsSky = false) {
  return {std::move(name), PropertyType::Color, v, {}, false, followsSky};
}
ShaderProperty FloatProp(std::string name, float v) {
  return {std::move(name), PropertyType::Float, {v, 0, 0, 0}, {}, false, false};
}

// The sky's default colours (a clear day); scenes set their own.
constexpr Vector4 kSkyTop{0.27f, 0.58f, 0.95f, 1};
constexpr Vector4 kSkyBottom{0.78f, 0.92f, 1.0f, 1};

// The built-in shaders, one row each.
std::vector<ShaderDesc> BuiltInShaders() {
  const std::vector<std::string> mainAliases = {"_Color", "_BaseColor", "_Colore", "_TintColor"};
  const std::vector<ShaderProperty> plain = {MainColor(mainAliases), FloatProp("SoftEdge", 0)};
  constexpr BlendMode alpha = BlendMode::Alpha;
  constexpr CullMode noCull = CullMode::Off;
  using namespace shaders;
  // A row names only what differs from ShaderDesc's defaults, so "Unlit" is opaque, back-culled
  // and depth-writing. Toon's two sky-following colours must keep the same names as the Sky row's,
  // because the renderer looks them up on the sky material by property name.
  return {
      {.name = "Toon", .vertex = kToonVertex, .fragment = kToonFragment,
       .properties = {MainColor(mainAliases), ColorProp("ColoreInAlto", kSkyTop, true),
                      ColorProp("ColoreInBasso", kSkyBottom, true), FloatProp("Elettrizzato", 0),
                      FloatProp("ManoEvidenziata", 0), FloatProp("Dissolve", 1), FloatProp("Gloss", 0.15f),
                      FloatProp("Emission", 0), FloatProp("VertexColors", 1)},
       .lit = true},
      {.name = "Unlit", .vertex = kUnlitVertex, .fragment = kUnlitFragment, .properties = plain},
      {.name = "Line", .vertex = kLineVertex, .fragment = kUnlitFragment, .properties = plain,
       .blend = alpha, .cull = noCull, .depthWrite = false, .queue = kQueueTransparent},
      {.name = "Particle", .vertex = kParticleVertex, .fragment = kUnlitFragment, .properties = plain,
       .blend = alpha, .cull = noCull, .depthWrite = false, .queue = kQueueTransparent, .billboard = true},
      {.name = "Sprite", .vertex = kUnlitVertex, .fragment = kUnlitFragment, .properties = plain,
       .blend = alpha, .cull = noCull, .depthWrite = false, .queue = kQueueTransparent},
      {.name = "Text", .vertex = kUnlitVertex, .fragment = kTextFragment,
       .properties = {MainColor(mainAliases), ColorProp("OutlineColor", {0, 0, 0, 1}), FloatProp("OutlineWidth", 0)},
       .blend = alpha, .cull = noCull, .depthWrite = false, .queue = kQueueTransparent},
      {.name = "Sky", .vertex = kSkyVertex, .fragment = kSkyFragment,
       .properties = {ColorProp("ColoreInAlto", kSkyTop), ColorProp("ColoreInBasso", kSkyBottom)},
       .cull = noCull, .depthWrite = false, .queue = kQueueBackground},
  };
}

// The list stores pointers so that a Shader keeps its address when Register makes the vector grow.
std::vector<std::unique_ptr<Shader>>& Registry() {
  static std::vector<std::unique_ptr<Shader>> shaders = [] {
    std::vector<std::unique_ptr<Shader>> v;
    for (ShaderDesc& d : BuiltInShaders()) v.push_back(std::make_unique<Shader>(std::move(d)));
    return v;
  }();
  return shaders;
}

}  // namespace

// If several properties are flagged as the main colour, the last one wins. With none, as in "Sky",
// the index stays -1.
Shader::Shader(ShaderDesc desc) : desc_(std::move(desc)) {
  for (size_t i = 0; i < desc_.properties.size(); ++i)
    if (desc_.properties[i].mainColor) mainColor_ = static_cast<int>(i);
}

// Defined here because the header only forward-declares ShaderProgram, and unique_ptr needs the
// complete type to delete it.
Shader::~Shader() = default;

const Shader* Shader::Find(std::string_view name) {
  for (auto& s : Registry())
    if (s->Name() == name) return s.get();
  Debug::LogError("Shader: no shader named \"" + std::string(name) + "\"");
  return nullptr;
}

// Refusing duplicates keeps each name tied to one shader. The list is left unchanged in that case
// and the caller gets null.
const Shader* Shader::Register(ShaderDesc desc) {
  for (auto& s : Registry())
    if (s->Name() == desc.name) {
      Debug::LogError("Shader: \"" + desc.name + "\" is already registered");
      return nullptr;
    }
  Registry().push_back(std::make_unique<Shader>(std::move(desc)));
  return Registry().back().get();
}

// Checks a property's name and aliases before moving to the next, so an earlier property's alias
// beats a later one's name. For "Toon", "_Color" gives 0 and "Dissolve" gives 5.
int Shader::PropertyIndex(std::string_view name) const {
  for (size_t i = 0; i < desc_.properties.size(); ++i) {
    const ShaderProperty& p = desc_.properties[i];
    if (p.name == name) return static_cast<int>(i);
    for (const std::string& a : p.aliases)
      if (a == name) return static_cast<int>(i);
  }
  return -1;
}

// Slot 0 is the plain variant and slot 1 the skinned one. They build and fail independently, so a
// broken skinned variant leaves the plain one usable.
ShaderProgram* Shader::Program(bool skinned) const {
  const int v = skinned ? 1 : 0;
  if (programs_[v] && programs_[v]->Valid()) return programs_[v].get();
  // Without this check a broken shader would be compiled again for every batch that uses it.
  if (failed_[v]) return nullptr;
  auto p = std::make_unique<ShaderProgram>();
  if (!p->Build(*this, skinned)) {
    failed_[v] = true;  // logged once; the items using it are skipped
    return nullptr;
  }
  programs_[v] = std::move(p);
  return programs_[v].get();
}

// Pointers obtained from Program dangle after this call, so fetch them again. Clearing the failure
// flags lets a variant that failed before be tried once more.
void Shader::ReleaseAllPrograms() {
  for (auto& s : Registry()) {
    s->programs_[0].reset();
    s->programs_[1].reset();
    s->failed_[0] = s->failed_[1] = false;
  }
}

}  // namespace vc
