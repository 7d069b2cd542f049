// MenuStory: the story menu — one card per story level on a carousel,
// opened centred on the next level to play (the first level without stars
// after one with stars), later levels locked. As cards pass the centre the
// menu's sky takes the colours of the centred level's environment. Tapping an
// open card, or the play button under the carousel, starts that level.
#pragma once

#include "core/Ambientazione.h"
#include "engine/Routine.h"
#include "menus/MenuInterfaccia.h"

#include <vector>

namespace vc {

class Bottone;
class CieloMenu;
class GestoreCarosello;
class SalvataggioVerticora;
class SchedaCaroselloStory;
class Text;
struct Template;

class MenuStory : public MenuInterfaccia {
 public:
  static constexpr float distanzaSchede = 5.3f;  // carousel units between two cards

  // ---- configuration (set by the builder) ----
  GestoreCarosello* carosello = nullptr;
  const Template* modelloScheda = nullptr;
  Text* scrittaStelle = nullptr;  // the star total over the carousel
  Bottone* bottonePlay = nullptr;

  // ---- state ----
  CieloMenu* cieloMenu = nullptr;
  std::vector<SchedaCaroselloStory*> listaSchede;
  int oldNumeroLivello = 0;
  int indiceDaGiocare = 0;
  bool schedeCreate = false;

  void OnCreazione() override;
  // The presentation starts at the first frame: the screen is created switched off.
  void Start() override;
  void Esci(bool distruggiAllUscita = true) override;

  void SchedaCaroselloPremuta(int numeroLivello);
  void SchedaCaroselloInFocus(int numeroScheda);
  void CambiaAmbientazione(Ambientazione ambientazione, bool soloCielo = false);
  // The play button: the centred card.
  void PremiPlay();

  // The 0-based index of the next level to play in a save: 0 when level 1 has
  // no stars, else the first level without stars after one with stars, else the last.
  static int LivelloDaGiocare(const SalvataggioVerticora& salvataggio);

 private:
  bool avviato_ = false;
  Routine RoutineAvvio();
};

}  // namespace vc
