// GestoreMateriali: pushes an environment's sky colours into every material
// that draws the sky gradient (the play sky, the scenery material, whatever a
// scene lists) and into the menu sky, which shows them swapped when the
// environment asks. The menu sky's own colours are remembered when it is
// given, so going back to the menus can restore them.
//
// A manager made on demand (no scene set it up) draws into the renderer's sky
// material and the shared scenery material.
#pragma once

#include "engine/Math.h"
#include "framework/Singleton.h"

#include <memory>
#include <vector>

namespace vc {

class AssetAmbientazione;
class Material;

class GestoreMateriali : public SingletonIstanziabile<GestoreMateriali> {
 public:
  std::shared_ptr<AssetAmbientazione> asset;  // the editor's preview choice
  std::vector<std::shared_ptr<Material>> materialiConCielo;
  std::shared_ptr<Material> materialeCieloMenu;
  Color coloreInBassoMenuIniziale = Color::White();
  Color coloreInAltoMenuIniziale = Color::White();
  bool hasColoriMenuIniziali = false;

  void Awake() override;

  // The menu sky material; its current colours become the ones ResettaMaterialeMenu restores.
  void ImpostaMaterialeCieloMenu(std::shared_ptr<Material> materiale);
  // Menu sky (swapped when invertiDirezioneInMenu), then every sky material.
  void ImpostaMateriali(const AssetAmbientazione& asset);
  // One colour on every sky material (the menu sky untouched).
  void ImpostaColoreInBasso(const Color& colore);
  void ImpostaColoreInAlto(const Color& colore);
  // The menu sky's colours as they were when it was given.
  void ResettaMaterialeMenu();
  // Applies the preview choice and clears it; warns without one.
  void ImpostaMaterialeEditor();
};

}  // namespace vc
