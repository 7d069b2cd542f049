// The HUD of the "Gioco" scene: one overlay canvas with, bottom to top, the
// play overlay (inside the safe area: the combo group high in the middle and
// the top group with the home button), the post-game overlay (a stand-in
// result card until the result screens exist) and the full-screen fades
// (start, death, victory, teleport), which cover the notch and the corners
// too. The tutorial card is a canvas of its own, over this one, and the pause
// card another one over both. The combo
// and rage particles are 3D effects in front of the play camera, placed
// where the combo number shows.
#pragma once

#include "engine/EventList.h"

namespace vc {

class Interfaccia;
class PausaPartita;
class Transform;
class Transizione;

struct PartiInterfaccia {
  Interfaccia* interfaccia = nullptr;
  Transizione* faderTeletrasporto = nullptr;
  EventList<>* pulsanteHome = nullptr;  // the home button's press
  EventList<>* pulsanteRigioca = nullptr;  // the stand-in result card's button
};

class TemplateInterfaccia {
 public:
  TemplateInterfaccia() = delete;

  static constexpr float larghezzaRiferimento = 1080.0f, altezzaRiferimento = 1920.0f;  // canvas units
  static constexpr int ordinePausa = 45;  // over the HUD and the tutorial card (40)

  // Builds the canvas (and an event system when the scene has none); the
  // particles go under `telecamera` when one is given.
  static PartiInterfaccia Costruisci(Transform* telecamera);
  // The pause card over `hud` (its level controller already set), closed.
  static PausaPartita* CostruisciPausa(Interfaccia* hud);
};

}  // namespace vc
