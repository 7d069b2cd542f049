// MenuPostStory: the story result, opened over the play scene after a win.
// The stars fly into their slots one by one with a sound each (a perfect
// result lights all three, then the diamond and "perfect" come in), the
// rating request gets its chance, and the button bars come in: next level
// (hidden after the last one), retry, home and shop. A full-screen blocker
// stops presses until then. If the win unlocked main-menu cards, one toast
// says so for each card whose threshold the star total just crossed.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "menus/DatiSchedaCaroselloMain.h"
#include "menus/MenuInterfaccia.h"
#include "shell/DatiToast.h"

#include <array>
#include <vector>

namespace vc {

class Bottone;
class ControllerLivello;
class GameObject;
class IncavoStella;
class PolaroidShare;
class Text;
class Transform;
class Transizione;

class MenuPostStory : public MenuInterfaccia {
 public:
  // ---- configuration (set by the builder) ----
  GameObject* intercettatore = nullptr;  // the touch blocker of the presentation
  Transizione* gruppoInferiore = nullptr;
  Transizione* gruppoSuperiore = nullptr;
  Text* scrittaLivello = nullptr;
  GameObject* pulsantePlay = nullptr;  // the next level's button
  DatiToast toastModalitaSbloccata;
  std::vector<DatiSchedaCaroselloMain> modalitaDaSbloccare;
  std::array<IncavoStella*, 3> incaviStelle{};
  Transizione* diamante = nullptr;
  GameObject* labelPerfetto = nullptr;
  std::array<AudioClipPtr, 3> suoniStelleEntrate{};
  AudioClipPtr suonoDiamanteEntrato, suonoDiamantePosizionato, suonoPartyHorn;
  // The share card with the run's clip, and the score panel it pushes aside.
  PolaroidShare* polaroid = nullptr;
  Transform* bloccoPunteggio = nullptr;
  Vector2 posizioneFinaleBloccoPunteggio{-250, 120};

  // ---- state ----
  ControllerLivello* controllerLivello = nullptr;
  int stelleOttenute = 0;
  int stellePrima = 0;  // the star total before this level
  int numeroLivello = 0;
  bool presentazioneFinita = false;
  int toastMostrati = 0;
  bool isEntrandoGif = false;  // the share card's entrance has started (it runs once)

  void OnCreazione() override;
  // The presentation starts at the first frame: the screen is created switched off.
  void Start() override;

  void PremiHome();
  void PremiShop();
  void PremiProssimoLivello();
  void PremiRiprova();
  // Debugging: every slot off, then the perfect presentation again.
  void AccendiStelleProva();

  // The cards whose threshold lies above `prima` and at or below `ora` (each once).
  static std::vector<int> CarteSbloccate(const std::vector<DatiSchedaCaroselloMain>& carte, int prima, int ora);

 private:
  bool avviato_ = false;
  RoutineHandle routineStelle_;
  Routine RoutineStelle();
};

}  // namespace vc
