/*
 * Writes the two gradient colours, by property name, into a list of shared materials and into a
 * separate menu material. The menu's own colours have to be captured, by Awake or
 * ImpostaMaterialeCieloMenu, before ImpostaMateriali writes over them, or there is nothing to go
 * back to.
 */
#include "presentation/GestoreMateriali.h"

#include "engine/Log.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/ScenariAmbientazioni.h"
#include "render/Material.h"
#include "render/RenderSettings.h"

namespace vc {

void GestoreMateriali::Awake() {
  if (materialiConCielo.empty())
    materialiConCielo = {RenderSettings::SkyMaterial(), ScenariAmbientazioni::MaterialeUber()};
  // A menu sky assigned straight to the field has no saved colours yet. Once the flag is set the
  // capture is not repeated, as it could save an environment's colours instead.
  if (materialeCieloMenu && !hasColoriMenuIniziali) ImpostaMaterialeCieloMenu(materialeCieloMenu);
}

void GestoreMateriali::ImpostaMaterialeCieloMenu(std::shared_ptr<Material> materiale) {
  materialeCieloMenu = std::move(materiale);
  hasColoriMenuIniziali = materialeCieloMenu != nullptr;
  if (!materialeCieloMenu) return;
  coloreInBassoMenuIniziale = materialeCieloMenu->GetColor("ColoreInBasso");
  coloreInAltoMenuIniziale = materialeCieloMenu->GetColor("ColoreInAlto");
}

void GestoreMateriali::ImpostaMateriali(const AssetAmbientazione& a) {
  const ColoreCielo& c = a.coloreCielo;
  if (materialeCieloMenu) {
    // With blue at the bottom and pink on top, an inverting environment gives the menu pink at the
    // bottom and blue on top; the play skies below still get blue and pink.
    materialeCieloMenu->SetColor("ColoreInBasso", c.invertiDirezioneInMenu ? c.coloreInAlto : c.coloreInBasso);
    materialeCieloMenu->SetColor("ColoreInAlto", c.invertiDirezioneInMenu ? c.coloreInBasso : c.coloreInAlto);
  }
  ImpostaColoreInBasso(c.coloreInBasso);
  ImpostaColoreInAlto(c.coloreInAlto);
}

void GestoreMateriali::ImpostaColoreInBasso(const Color& colore) {
  for (const auto& m : materialiConCielo)
    if (m) m->SetColor("ColoreInBasso", colore);
}

void GestoreMateriali::ImpostaColoreInAlto(const Color& colore) {
  for (const auto& m : materialiConCielo)
    if (m) m->SetColor("ColoreInAlto", colore);
}

void GestoreMateriali::ResettaMaterialeMenu() {
  // Without the flag, the saved colours may still be the white defaults, and those would be
  // written.
  if (!materialeCieloMenu || !hasColoriMenuIniziali) return;
  materialeCieloMenu->SetColor("ColoreInBasso", coloreInBassoMenuIniziale);
  materialeCieloMenu->SetColor("ColoreInAlto", coloreInAltoMenuIniziale);
}

void GestoreMateriali::ImpostaMaterialeEditor() {
  if (!asset) {
    Debug::LogWarning("Devi selezionare un'ambientazione");
    return;
  }
  ImpostaMateriali(*asset);
  asset.reset();
}

}  // namespace vc
