/*
 * Registers the scenery templates once per run and hands out two materials, each a function-local
 * static built on first request and returned by reference from then on.
 */
#include "presentation/ScenariAmbientazioni.h"

#include "presentation/scenari/Scenari.h"
#include "render/Material.h"

namespace vc {

void ScenariAmbientazioni::Registra() {
  static bool registrati = false;
  if (registrati) return;
  // Set before the work starts, so a nested call returns at once.
  registrati = true;
  scenari::RegistraTutti();
}

const std::shared_ptr<Material>& ScenariAmbientazioni::MaterialeUber() {
  static std::shared_ptr<Material> m = [] {
    auto mat = Material::Create("Toon", "Uber");
    mat->SetFloat("Gloss", 0.05f);
    return mat;
  }();
  return m;
}

const std::shared_ptr<Material>& ScenariAmbientazioni::MaterialeLuci() {
  static std::shared_ptr<Material> m = [] {
    auto mat = Material::Create("Toon", "Luci");
    mat->SetFloat("Emission", 0.85f);
    mat->SetFloat("Gloss", 0.0f);
    return mat;
  }();
  return m;
}

}  // namespace vc
