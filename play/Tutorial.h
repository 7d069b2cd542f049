// Tutorial: the tutorial card on screen. Appari writes the card's sentence in
// the device's language, starts the finger animation and the card's appear
// transition, and for one second of real time (the game is frozen) lets
// nothing through and nothing close it. Then the level controller may close
// it: a waiting card (modalitaAttesa, or one no command can close) arms its
// button and keeps catching touches; any other card lets touches through to
// the game, where the expected gesture closes it. Scompari gives taps back
// and plays the disappear transition, which switches the card off.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace vc {

class Animator;
class Bottone;
class CanvasGroup;
class ControllerLivello;
class DatiTutorial;
class Text;
class Transizione;

class Tutorial : public Component {
 public:
  // ---- configuration (editor-set; all on the card's own objects) ----
  Ref<ControllerLivello> controllerLivello;
  Text* scritta = nullptr;              // the sentence
  Animator* animazione = nullptr;       // the finger's animator
  CanvasGroup* canvasGroup = nullptr;   // whether the card is interactive and catches touches
  Bottone* bottoneSkipTutorial = nullptr;
  Transizione* transizione = nullptr;   // the card's appear / disappear
  float attesaPrimaDiChiudere = 1.0f;   // real seconds before the card may close

  // ---- state ----
  bool isInAttesa = false;  // the card waits for its button

  void Appari(const DatiTutorial& dati);
  void Scompari();
  void BottoneSkipPremuto();  // the button's handler (wired to its onTap by the scene)

 private:
  Routine Mostra();
  RoutineHandle routine_{};
};

}  // namespace vc
