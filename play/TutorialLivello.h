// TutorialLivello: the level controller's tutorial cards. Opening a card
// forbids taps, remembers the climber's moves, gives it the card's moves and
// freezes the game (time scale 0); the card (Tutorial) becomes closable after
// one second of real time. A matching command (through
// Giocatore::AggiungiComandoInCoda) or the card's button completes it: the
// moves before and the card's moves are merged by OR, time comes back. A
// death cancels the card: time comes back but nothing is merged, so the
// card's moves stay. The tutorial state is the controller's (isTutorialAttivo
// and the rest), which the climber, the card and the bot read. The card is
// the level's tutorial card unless another one is named (the rung card of
// PrimaVistaPioli); the one that opened is the one that closes.
#pragma once

namespace vc {

class ControllerLivello;
class DatiTutorial;
class Tutorial;

class TutorialLivello {
 public:
  explicit TutorialLivello(ControllerLivello& livello) : livello_(livello) {}

  void Appari(const DatiTutorial* dati, Tutorial* scheda = nullptr);
  void Completa(bool cancellato);

 private:
  ControllerLivello& livello_;
};

}  // namespace vc
