// MenuInterfaccia: the base of every menu screen. A screen is a template
// ("Menu/MENU_<NAME>", see ControllerMenu::NomeTemplate) whose root carries a
// component derived from this one. It knows its id, its canvas, the screen to
// return to (`menuPadre`) and its own transition, and it enters, exits and
// closes in step with the router: entering shows the screen and gives touches
// back when the appear has finished; exiting hides it and destroys it (or
// leaves it inactive, to enter again later); closing asks the router to take
// it away and bring the parent back.
//
// Derived screens extend the four slots in this order: OnCreazione (once,
// before the screen first enters or wakes on its own; call the base first),
// Entra, Esci, Chiudi.
#pragma once

#include "core/Modalita.h"
#include "core/TipoMenu.h"
#include "engine/Component.h"

#include <vector>

namespace vc {

class Canvas;
class Controller;
class Transizione;

class MenuInterfaccia : public Component {
 public:
  // ---- configuration (set by the screen's builder) ----
  TipoMenu tipoMenu = TipoMenu::Main;
  Canvas* canvas = nullptr;                       // the screen's canvas (its root's, by default)
  std::vector<Canvas*> listaCanvasIniettaCamera;  // further canvases handed the main camera

  // ---- state ----
  Ref<MenuInterfaccia> menuPadre;   // the screen to return to (set at run time)
  Transizione* transizione = nullptr;  // the screen's own transition (taken from its object)
  Controller* controller = nullptr;    // the game controller, when there is one

  void Start() override;

  // Once per screen: the controller, the canvases' camera, the own transition. The router runs it
  // before the screen first enters; a screen woken by other means runs it at its first frame.
  virtual void OnCreazione();
  // Remembers the caller as the parent (when given) and shows the screen.
  virtual void Entra(MenuInterfaccia* menuChiamante);
  // Hides the screen, then destroys it or leaves it inactive.
  virtual void Esci(bool distruggiAllUscita = true);
  // Asks the router to close this screen (the parent, if any, enters again), then forgets the parent.
  virtual void Chiudi();

  bool HasTransizione() const { return transizione != nullptr; }
  Transizione* PrendiTransizione() const { return transizione; }
  void SetMenuPadre(MenuInterfaccia* menu);
  // The total time of the screen's entry / exit animation (0 without a transition).
  float TempoEntrata() const;
  float TempoUscita() const;
  bool IsCreato() const { return creato_; }

  // The screen's actions check this before acting (touches are off while screens change).
  static bool IsInterazioneAttiva();

 protected:
  void AssicuraCreato();
  // The result screens' shared actions: home to the main menu, centred on the mode's card; the
  // shop over this screen, which stays (inactive) to come back to.
  void TornaAllaHome(Modalita modalitaUscita);
  void ApriShopSopra();

 private:
  bool creato_ = false;
};

}  // namespace vc
