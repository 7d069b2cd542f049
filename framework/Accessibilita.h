// Accessibilita: the player's accessibility switches as the looks read them.
// The options manager writes them each time it applies the options; the
// shaker, the play camera, the transitions, the HUD and the rung meshes read
// them, so a switch needs no wiring through the scenes.
//
// - movimentoRidotto: no camera or HUD shakes (no offset at all), no dolly
//   zoom, no screen flashes, and real-time transitions (menus, fades) run in
//   fattoreTransizioniRidotte of their time. Game-time transitions (rungs,
//   wrist devices) keep theirs: play's timing never depends on an option.
// - pioliDaltonici: every dangerous rung kind carries a black-and-white mark
//   of its own, built into its mesh (same material, same draw call).
// - testoGrande: the play HUD's texts are scalaTestoGrande times larger.
#pragma once

namespace vc {

class Accessibilita {
 public:
  Accessibilita() = delete;

  static constexpr float fattoreTransizioniRidotte = 0.5f;
  static constexpr float scalaTestoGrande = 1.3f;

  static inline bool movimentoRidotto = false;
  static inline bool pioliDaltonici = false;
  static inline bool testoGrande = false;

  // The share of a real-time transition's time it takes now.
  static float FattoreTransizioni() { return movimentoRidotto ? fattoreTransizioniRidotte : 1.0f; }
  static float ScalaTesto() { return testoGrande ? scalaTestoGrande : 1.0f; }
  // Back to the defaults (tests).
  static void Reimposta() { movimentoRidotto = pioliDaltonici = testoGrande = false; }
};

}  // namespace vc
