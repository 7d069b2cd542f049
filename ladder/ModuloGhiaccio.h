// The iced rung: as the climber comes within sogliaSputo below it, its
// canister spits the ice out (once); a hand on the iced side slips off.
#pragma once

#include "engine/AudioClip.h"
#include "ladder/Modulo.h"

#include <cstdint>

namespace vc {

class GameObject;

class ModuloGhiaccio : public Modulo {
 public:
  enum class Lato : int32_t { Sinistra = 0, Destra = 1 };

  // The coat of frost the iced side wears from the start (a share of the ice's full
  // thickness): the side reads as iced long before the ice comes out.
  float scalaBrina = 0.6f;
  float sogliaSputo = 20.0f;  // world units above the climber's midpoint at which the ice comes out
  AudioClipPtr suonoScivolone;
  AudioClipPtr suonoSoffio;
  GameObject* blocco = nullptr;     // the iced block, turned to the iced side
  GameObject* ghiaccio = nullptr;   // the ice, scale (1, 0, 0) until spat
  GameObject* bombolaDx = nullptr;
  GameObject* bombolaSx = nullptr;
  bool ghiaccioSputato = false;

  // Turns the block (Destra → (0, 0, 0), Sinistra → (0, 180, 0)) and hides the ice.
  void Inizializza(Piolo* piolo) override;
  // Spits the ice once the climber is close enough.
  void Aggiorna() override;
  void SputaGhiaccio();
  // The slip sound, pitch spread 0.1.
  void Suona();
  bool IsDestra() const;
  bool IsSinistra() const;
};

}  // namespace vc
