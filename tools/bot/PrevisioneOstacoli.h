// PrevisioneOstacoli: when the timed rungs change, as a player who has
// watched them reads it from the screen. An electric rung keeps a steady
// rhythm of seconds off and seconds on (after its phase delay); a spiked
// rung moves its spikes to the other side at a steady interval until a hand
// first touches it; a piston draws its half of a moving rung in and out on a
// steady cycle until a hand grips the rung. Times are seconds of game time
// from now.
#pragma once

#include "ladder/DatiPiolo.h"

namespace vc {

class Piolo;
class StantuffoPioloMobile;

class PrevisioneOstacoli {
 public:
  PrevisioneOstacoli() = delete;

  // An electric rung (or any other kind: true) stays off during [da, a].
  static bool ElettricoSpentoTra(const Piolo& piolo, float da, float a);

  // The spiked side `tra` seconds from now and how far that moment lies from
  // the nearest change of side (seconds; a large value when the spikes no
  // longer move).
  struct Spine {
    bool innocue = true;  // no spikes left (touched already, or not a spiked rung)
    DatiPiolo::Lato lato = DatiPiolo::Lato::Sinistra;
    float margine = 1e9f;
  };
  static Spine SpineTra(const Piolo& piolo, float tra);

  // How far the piston's bar reaches from its pole `tra` seconds from now
  // (world units along the bar; it holds still while the piston stops).
  static float PortataStantuffo(const StantuffoPioloMobile& stantuffo, float tra);
  // A moving rung (or any other kind: true) has a half under a probe of
  // `raggio` at world x = `x`, by at least `margine`, throughout [da, a].
  static bool MobileSottoTra(const Piolo& piolo, float x, float raggio, float margine, float da, float a);

  // The same rules on plain numbers, for the tests.
  static bool SpentoTra(bool acceso, float timer, float attesaFase, float secondiSpento, float secondiAcceso,
                        float da, float a);
  static Spine SpineDa(DatiPiolo::Lato lato, float timer, float soglia, float tra);
};

}  // namespace vc
