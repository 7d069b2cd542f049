// IControllerMenu: the menu router as the game controller sees it. The router
// (menus/ControllerMenu) sits above the shell and implements it; `Attivo()`
// is null while no router exists (a play scene started on its own), and then
// the shell's calls do nothing.
#pragma once

#include "engine/Json.h"

namespace vc {

class GameObject;

class IControllerMenu {
 public:
  static IControllerMenu* Attivo();
  using Fornitore = IControllerMenu* (*)();
  static void ImpostaFornitore(Fornitore fornitore);

  // Menu touches on or off (the world-touch interceptor follows).
  virtual void SetInterazione(bool valore) = 0;
  virtual bool IsInterazioneAttiva() const = 0;
  // The Menu scene's first screen: becomes the open screen and is switched on.
  virtual void AttivaMenuIniziale(GameObject* menu) = 0;
  // The router's part of the report's "shell" section: open screen, modal, interaction, change.
  virtual void CompilaRapporto(Json& sezione) const = 0;

 protected:
  IControllerMenu() = default;
  ~IControllerMenu() = default;
};

}  // namespace vc
