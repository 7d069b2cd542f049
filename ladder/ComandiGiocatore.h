// ComandiGiocatore: the climber's command queue. Touch gestures become
// commands (TipoComandoInput) in a one-slot queue: a newer command replaces an
// older one, and a command waits at most tempoCodaInput seconds. The queued
// command runs on the first frame taps are allowed and the climber is idle,
// jumping or riding a rocket (at once when it is queued in such a frame); the
// first one to run starts the level. Queuing a
// command that an open, closable tutorial card expects completes the card
// first, so the same gesture closes the card and is carried out.
#pragma once

#include "ladder/TipiGiocatore.h"

namespace vc {

class Giocatore;
class Tocco;

class ComandiGiocatore {
 public:
  explicit ComandiGiocatore(Giocatore& giocatore) : g_(giocatore) {}

  void Aggiungi(TipoComandoInput comando);
  void Cancella();
  void Aggiorna(float dt);
  void OnTap(Tocco& tocco);
  void OnSwipe(Tocco& tocco);

 private:
  void Accoda(TipoComandoInput comando);
  void EseguiSePronto();
  void Esegui(TipoComandoInput comando);

  Giocatore& g_;
};

}  // namespace vc
