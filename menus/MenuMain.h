// MenuMain: the first screen of the menu scene — a carousel of large cards,
// one per destination (Story, Arcade, Race, Shop, …), some locked until
// enough stars are won, the play modes carrying a badge while a daily diamond
// waits. It opens centred on the card of the mode last left. Pressing a card
// opens its screen over the main menu, which is kept. The back key shows a
// two-second exit hint; a second press while it shows quits.
#pragma once

#include "engine/Routine.h"
#include "menus/DatiSchedaCaroselloMain.h"
#include "menus/MenuInterfaccia.h"
#include "shell/DatiToast.h"

#include <vector>

namespace vc {

class Bottone;
class GestoreCarosello;
class SalvataggioVerticora;
class SchedaCaroselloMain;
struct Template;

class MenuMain : public MenuInterfaccia {
 public:
  static constexpr float distanzaSchede = 5.3f;
  static constexpr float durataToastEsci = 2.0f;  // s (real time) the exit hint shows and stays armed

  // ---- configuration (set by the builder) ----
  GestoreCarosello* carosello = nullptr;
  const Template* modelloScheda = nullptr;
  std::vector<DatiSchedaCaroselloMain> datiSchedeCarosello;
  DatiToast toastEsci;

  // ---- state ----
  std::vector<SchedaCaroselloMain*> listaSchede;
  bool isToastEsciAttivo = false;

  void OnCreazione() override;
  void OnEnable() override;
  void Esci(bool distruggiAllUscita = true) override;

  void SchedaCaroselloPremuta(TipoMenu menuDestinazione, bool aspettaCheSiaUscito = false);
  void PremiTastoBack();
  void ImpostaNotifiche();
  bool ControllaNotifica(const DatiSchedaCaroselloMain& dati) const;
  // The play button under the carousel: the centred card.
  void PremiPlay();

  // The card to centre: the first whose destination is the menu of the mode last left, else 0.
  static int SchedaIniziale(const std::vector<DatiSchedaCaroselloMain>& carte, TipoMenu menuModalita);

 private:
  Routine RoutineToastEsci();
  RoutineHandle routineToast_;
};

}  // namespace vc
