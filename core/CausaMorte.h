// What killed the climber, as the player is told at the hand: finer than
// TipoMorte (a fall or an explosion, which the records count), for the death's
// feedback only.
#pragma once

#include <cstdint>

namespace vc {

enum class CausaMorte : int32_t {
  Caduta = 0,     // the hand closed on air, or the ladder ran out under it
  Bruciato = 1,   // held a glowing rung too long
  Fulminato = 2,  // an electric rung threw the hands off and they found nothing
  Esploso = 3,    // the bomb, a rocket, a boss's shot
  Infilzato = 4,  // the spikes on the hand's side
};

inline constexpr int kCauseMorte = 5;

// The key of the cause's word under "Testi/Interfaccia/" and the report's name.
inline const char* NomeCausaMorte(CausaMorte c) {
  switch (c) {
    case CausaMorte::Bruciato: return "Bruciato";
    case CausaMorte::Fulminato: return "Fulminato";
    case CausaMorte::Esploso: return "Esploso";
    case CausaMorte::Infilzato: return "Infilzato";
    case CausaMorte::Caduta: break;
  }
  return "Caduto";
}

}  // namespace vc
