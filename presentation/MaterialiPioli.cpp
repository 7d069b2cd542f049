/*
 * Builds the ladder's materials, each inside a function-local static whose lambda runs on the
 * first call, so nothing is created before it is asked for. The getters return a reference to that
 * static, which stays valid while the program runs. Callers share one object: a parameter changed
 * through any of them shows on everything drawn with that material. The lambdas set parameters
 * without a null check because Crea gives back a material in either case.
 */
#include "presentation/MaterialiPioli.h"

#include "render/Material.h"
#include "render/Texture.h"

namespace vc {

namespace {

// A shader missing from the build still gives a material (drawn by the fallback), never none.
std::shared_ptr<Material> Crea(const char* shader, const char* nome) {
  auto m = Material::Create(shader, nome);
  // The fallback keeps the requested name and has a null shader.
  return m ? m : std::make_shared<Material>(nullptr, nome);
}

}  // namespace

const std::shared_ptr<Material>& MaterialiPioli::Solido() {
  static auto m = [] {
    auto mat = Crea("Toon", "PioloSolido");
    mat->SetFloat("Gloss", 0.25f);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& MaterialiPioli::Lucido() {
  static auto m = [] {
    auto mat = Crea("Toon", "PioloLucido");
    mat->SetFloat("Gloss", 0.8f);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& MaterialiPioli::Caldo() {
  static auto m = [] {
    auto mat = Crea("Toon", "PioloCaldo");
    mat->SetFloat("Emission", 0.7f);
    mat->SetFloat("Gloss", 0.3f);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& MaterialiPioli::Fantasma() {
  static auto m = [] {
    auto mat = Crea("Toon", "PioloFantasma");
    mat->SetMainColor(Color(1, 1, 1, 0.86f));
    mat->SetFloat("Emission", 0.45f);
    // Alpha blending makes the 0.86 alpha above count.
    mat->SetBlend(BlendMode::Alpha);
    // A see-through surface that wrote depth would hide whatever is drawn behind it afterwards.
    mat->SetDepthWrite(false);
    mat->SetRenderQueue(kQueueTransparent);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& MaterialiPioli::Bagliore() {
  static auto m = [] {
    auto mat = Crea("Sprite", "Bagliore");
    mat->SetMainTexture(Texture::SoftCircle());
    mat->SetBlend(BlendMode::Additive);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& MaterialiPioli::Luce() {
  static auto m = [] {
    auto mat = Crea("Unlit", "LuceAdditiva");
    mat->SetBlend(BlendMode::Additive);
    mat->SetDepthWrite(false);
    // With culling off, flat pieces show from both sides.
    mat->SetCull(CullMode::Off);
    mat->SetRenderQueue(kQueueTransparent);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& MaterialiPioli::Velo() {
  static auto m = [] {
    auto mat = Crea("Unlit", "Velo");
    mat->SetBlend(BlendMode::Alpha);
    mat->SetDepthWrite(false);
    mat->SetCull(CullMode::Off);
    mat->SetRenderQueue(kQueueTransparent);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& MaterialiPioli::Linea() {
  static auto m = [] {
    auto mat = Crea("Line", "LineaBagliore");
    mat->SetBlend(BlendMode::Additive);
    // A float parameter of the line shader, set once here for all lines using this material.
    mat->SetFloat("SoftEdge", 0.8f);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& MaterialiPioli::MaterialePalo() {
  static auto m = [] {
    auto mat = Crea("Toon", "Palo");
    mat->SetFloat("Gloss", 0.12f);
    return mat;
  }();
  return m;
}

}  // namespace vc
