// ImpostazioniMano: the move timings both hands share (one instance, owned by
// the climber). Every field named velocita… is a duration in seconds, not a
// speed. The climber feeds its rhythm in as the speed modifier each frame;
// each timing is then the mix of its limits: the y limit at modifier 0 (slow)
// and the x limit at modifier 1 (fast). The teleport time has no limits.
// The curves are authored easing curves (none means linear).
#pragma once

#include "engine/AudioClip.h"
#include "engine/Math.h"
#include "framework/CurvaAnimazione.h"

namespace vc {

class ImpostazioniMano {
 public:
  float velocitaSalita = 0.1f;         // s, climb of two rungs
  Vector2 velocitaSalitaLimiti{0.07f, 0.1f};
  float velocitaDiscesa = 0.15f;       // s, step down
  Vector2 velocitaDiscesaLimiti{0.8f, 0.15f};
  float velocitaSalto = 1.6f;          // s, jump
  Vector2 velocitaSaltoLimiti{1.2f, 1.6f};
  float velocitaAppenditi = 0.1f;      // s, hang on
  Vector2 velocitaAppenditiLimiti{0.05f, 0.1f};
  float velocitaShimmy = 0.1f;         // s, sideways step
  Vector2 velocitaShimmyLimiti{0.05f, 0.1f};
  float velocitaMorte = 3.0f;          // s, falling death
  Vector2 velocitaMorteLimiti{3.0f, 3.0f};
  float velocitaRinascita = 2.0f;      // s, respawn flight
  Vector2 velocitaRinascitaLimiti{2.0f, 2.0f};
  float velocitaVolo = 2.0f;           // s, rocket ride
  Vector2 velocitaVoloLimiti{2.0f, 3.0f};
  float velocitaTeletrasporto = 0.2f;  // s, teleport (not affected by the modifier)

  CurvaPtr curvaAnimazioneSalita;
  CurvaPtr curvaAnimazioneDiscesa;
  CurvaPtr curvaAnimazioneSalto;
  CurvaPtr curvaAnimazioneShimmy;
  CurvaPtr curvaAnimazioneMorte;
  CurvaPtr curvaAnimazioneRinascita;
  CurvaPtr curvaAnimazioneVolo;
  CurvaPtr curvaAnimazioneTeletrasporto;
  CurvaPtr curvaAnimazioneScalaTeletrasporto;

  AudioClipPtr suonoSali;
  AudioClipPtr suonoSalta;
  AudioClipPtr suonoScendi;
  AudioClipPtr suonoAppendi;
  AudioClipPtr suonoScambiaMani;
  AudioClipPtr suonoVolo;

  float sogliaBruciato = 2.0f;  // s a hand may burn on a glowing-hot rung

  // Stores m clamped to [0, 1], then recomputes the timings.
  void SetModificatoreVelocita(float m);
  float GetModificatoreVelocita() const { return modificatoreVelocita; }
  void AggiornaVelocita();

 private:
  float modificatoreVelocita = 0.0f;  // 0 … 1
};

}  // namespace vc
