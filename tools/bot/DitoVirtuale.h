// DitoVirtuale: the bot's finger. It turns the bot's choices into the
// gestures a player makes on the screen — a tap, a horizontal swipe, a press
// held past the tap time — fed as touch events through the engine's input, so
// the play area's touch receiver classifies them and calls the climber, as
// it does for a real finger. Each gesture is a short schedule of events, one
// step per frame; the finger is busy until the gesture has ended.
//
// The other way in, Gestori, hands the same gestures straight to the
// climber's touch handlers (a Tocco made here); it serves scenes with no touch
// receiver.
#pragma once

#include "engine/Math.h"

#include <deque>

namespace vc {

class Giocatore;

class DitoVirtuale {
 public:
  enum class Via { Tocchi, Gestori };

  explicit DitoVirtuale(Via via = Via::Tocchi) : via_(via) {}
  void SetGiocatore(Giocatore* giocatore) { giocatore_ = giocatore; }
  Via GetVia() const { return via_; }

  // Positions are screen units (0 … 1, origin bottom left).
  void Tap(Vector2 dove);
  void Swipe(bool versoDestra);
  // Press, hold `secondi` (longer than a tap), lift.
  void Premi(Vector2 dove, float secondi);

  bool Occupato() const { return !passi_.empty(); }
  // Feeds what is due for the coming frame (call once before each frame).
  void Passo(float dt);

  int Gesti() const { return gesti_; }  // gestures started so far

 private:
  enum class Fase { Giu, Muovi, Su, Attendi };
  struct Passo_ {
    Fase fase;
    Vector2 dove;
    float secondi = 0.0f;  // Attendi: seconds to wait
    int tipoGesto = 0;     // Gestori: 0 tap, 1 swipe, 2 press
  };
  void Esegui(const Passo_& p);
  void EseguiGestore(const Passo_& p);

  Via via_;
  Giocatore* giocatore_ = nullptr;
  std::deque<Passo_> passi_;
  float attesa_ = 0.0f;
  int dito_ = 0;  // finger id of the gesture under way; alternates so a held finger never blocks the next
  Vector2 inizio_{0.0f};
  int gesti_ = 0;
};

}  // namespace vc
