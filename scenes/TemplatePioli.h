// The rung templates of the play scene, one per kind ("Pioli/Piolo_" + the
// kind's name), and the pieces every scene of the ladder shares (the rung
// layer, silent placeholder sounds).
//
// Geometry: a rung's origin is its slot point (0, 10 × slot, 0); the hand
// columns are at x = −5 (left) and x = 20 (right), so a full rung's box spans
// x −17.5 … 32.5 around x = 7.5 and a half piece covers one column. The side
// pieces (half rung, cracked half, ghost side pieces) sit under a child turned
// 180° about Y for the right side, as the modules turn them.
#pragma once

#include "engine/AudioClip.h"

#include <array>

namespace vc {

struct Template;

class TemplatePioli {
 public:
  TemplatePioli() = delete;

  static constexpr int layerPioli = 8;  // the rung colliders, seen by the hands' probe
  static constexpr float centroX = 7.5f;  // x of the ladder's axis, between the hand columns
  static constexpr float larghezza = 50.0f;  // world units of a full rung

  // Registers every rung template (again: a second call replaces them) and names the layer.
  static void Registra();
  // The templates indexed by TipoPiolo (Nessuno empty), registered on first use.
  static std::array<const Template*, 15> Templates();
};

}  // namespace vc
