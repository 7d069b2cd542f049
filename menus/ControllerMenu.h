// ControllerMenu: the menu router, kept across scene loads. It opens a screen
// by its TipoMenu from the template "Menu/MENU_<NAME>", lets the calling
// screen leave first, and switches menu touches off while screens change
// (the screen that enters gives them back when its appear has finished). It
// also records whether a modal is open.
//
// One change at a time: a CambiaMenu while another runs is dropped (the
// running one goes on). A missing template is logged, the change ends and
// touches come back, so the router is never left changing; and every change
// ends with touches on, whatever the screens' transitions did. Its waits are
// on real time: a result screen opened while the game is paused (a tutorial
// card up) still finishes its change.
#pragma once

#include "core/TipoMenu.h"
#include "engine/Routine.h"
#include "framework/Singleton.h"
#include "shell/IControllerMenu.h"

#include <string>

namespace vc {

class MenuInterfaccia;

class ControllerMenu : public SingletonIstanziabile<ControllerMenu>, public IControllerMenu {
 public:
  ControllerMenu();

  // ---- state ----
  TipoMenu tipoMenuAttivo = TipoMenu::Main;  // the last screen requested
  bool interazioneAttiva = true;
  Ref<MenuInterfaccia> menuAttivo;           // the screen opened last
  bool isCambiandoMenu = false;
  bool isModaleAperta = false;
  int cambiRifiutati = 0;                    // changes dropped because one was running (for the report)

  void Awake() override;
  void OnDestroy() override;

  // Opens a screen; ignored while a change is running.
  void CambiaMenu(TipoMenu tipoMenu, MenuInterfaccia* menuChiamante, bool aspettaCheSiaUscito = true,
                  bool distruggiAllUscita = true);
  // Touches off; the screen leaves and is destroyed; its parent, if any, enters again (with no caller).
  void ChiudiMenu(MenuInterfaccia* menu);
  void SetInterazione(bool valore) override;
  bool IsInterazioneAttiva() const override { return interazioneAttiva; }
  void ModaleAperta() { isModaleAperta = true; }
  void ModaleChiusa() { isModaleAperta = false; }
  void AttivaMenuIniziale(GameObject* menu) override;
  void CompilaRapporto(Json& sezione) const override;

  // "Menu/MENU_" + the id's name in capitals ("Menu/MENU_POSTSTORY").
  static std::string NomeTemplate(TipoMenu tipoMenu);
  // The id's name as the enumeration spells it ("PostStory").
  static const char* NomeMenu(TipoMenu tipoMenu);

 private:
  Routine RoutineCambiaMenu(TipoMenu tipoMenu, Ref<MenuInterfaccia> chiamante, bool aspetta, bool distruggi);
  Routine RoutineChiudiMenu(Ref<MenuInterfaccia> menu);
  RoutineHandle routineCambio_;
};

}  // namespace vc
