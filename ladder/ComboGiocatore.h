// ComboGiocatore: the climber's combo and rage mode. The first counted grip
// only arms a combo; each further grip within sogliaTempoCombo seconds of the
// last one adds to it (a rising pitch, the HUD's number and shake). When the
// window runs out the combo completes (a new longest combo is saved), a miss
// or a death interrupts it; comboNecessariePerRageMode grips switch the rage
// mode on (particles, the hands' look, a looping sound) until the combo ends.
// The counts and flags are the climber's (combo, comboCompletate, isRageMode
// …), which the HUD, the stars and the bot read.
#pragma once

namespace vc {

class Giocatore;

class ComboGiocatore {
 public:
  explicit ComboGiocatore(Giocatore& giocatore) : g_(giocatore) {}

  void Aumenta();
  void Aggiorna(float dt);
  void Completa(bool suono, bool immediato, bool fineLivello);
  bool Interrompi();
  void EntraInRageMode();
  bool InterrompiRageMode();

 private:
  Giocatore& g_;
};

}  // namespace vc
