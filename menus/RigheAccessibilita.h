// RigheAccessibilita: the options screen's accessibility rows — reduced
// motion, colour-blind-safe rungs, larger HUD text and vibration — each a
// translated label and a switch. A tap flips the option in the options
// manager and applies the options at once (reduced motion is felt in the
// menu's own transitions straight away); the options screen saves them when
// it closes, as it saves the others. The rungs and the HUD take the new look
// at the next climb, when they are built.
#pragma once

#include "engine/Math.h"

namespace vc {

class Transform;

class RigheAccessibilita {
 public:
  RigheAccessibilita() = delete;

  enum class Riga { MovimentoRidotto = 0, PioliDaltonici = 1, TestoGrande = 2, Vibrazione = 3 };
  static constexpr int numeroRighe = 4;
  static constexpr float altezzaRiga = 170.0f;  // canvas units of the menus' 1080-wide reference

  // Builds the rows under `padre` (anchored at its top centre), the first at
  // `y` below that top; returns the height they take.
  static float Costruisci(Transform* padre, float y = 0.0f, float larghezza = 920.0f);

  static bool Valore(Riga riga);
  // Flips the option and applies the options.
  static void Cambia(Riga riga);
  // The text resource of a row's label ("Testi/Menu/MovimentoRidotto").
  static const char* Etichetta(Riga riga);
};

}  // namespace vc
