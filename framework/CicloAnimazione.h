// CicloAnimazione: the looping cycle shared by the procedural motion
// components (Muovi, Rotazione, Scala, Pendolo, SquashAndStretch). Each frame
// while isPlaying: wait out pausaTraAnimazioni, then advance the progress by
// dt × velocita (cycles per second, real time when timeIndipendent), fire the
// events whose point the progress passed, wrap past 1 (which also restarts the
// pause) and apply curva(progress − offsetAnimazione) to the node.
//
// An event fires when the previous progress lies below its point and the new
// one reaches it: so a point at 0.5 fires once per cycle, and a point at 0
// fires only at the start of a one-shot, whose previous progress is −1.
// PlayOneShot plays exactly one cycle (its pause included) and then leaves
// the node at rest and stops.
//
// The member reads its start pose on the first frame, once its builder (or a
// template's instantiation) has placed the node.
#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "framework/EventoAnimazione.h"

#include <vector>

namespace vc {

class CicloAnimazione : public Component {
 public:
  bool isPlaying = true;
  bool timeIndipendent = true;
  float velocita = 1.0f;  // cycles per second
  AnimationCurve curva;   // value over the cycle; looped at both ends
  float pausaTraAnimazioni = 0.0f;  // s of stillness before each cycle
  float offsetAnimazione = 0.0f;    // shift of the curve time
  float percentualeProgresso = 0.0f;  // 0 … 1
  std::vector<EventoAnimazione> eventiAnimazione;

  // ---- state ----
  float timerPausa = 0.0f;  // s
  float valore = 0.0f;      // the curve's last value
  float progressoPrecedente = 0.0f;
  bool oneShotTerminato = false;

  void Start() override;
  void Update() override;

  virtual void PlayOneShot();
  void SetIsPlaying(bool valoreIsPlaying) { isPlaying = valoreIsPlaying; }
  void SetCurva(AnimationCurve nuova);
  void AggiungiEvento() { eventiAnimazione.emplace_back(); }
  void BottonePlayOneShot() { PlayOneShot(); }  // the game is always running here

  // The sine-like swing the authoring tools give a fresh Muovi or Pendolo:
  // 0 → 1 → 0 → −1 → 0 over the cycle.
  static AnimationCurve CurvaOscillazione();

 protected:
  CicloAnimazione() = default;
  // One step of the cycle with this frame time.
  void Ciclo(float dt);
  float FrameTime() const;
  // Reads the start pose (once).
  void Prepara();
  virtual void PrendiPosaIniziale() {}
  virtual void Applica(float valoreCurva) = 0;
  // The pose after a one-shot; by default the value of the curve at 0.
  virtual void Riposo() { Applica(curva.Evaluate(0.0f)); }
  float Valuta(float progresso);

  bool preparato_ = false;
  bool inOneShot_ = false;
};

}  // namespace vc
