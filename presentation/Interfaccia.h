// Interfaccia: the play screen's overlay (combo counter, rage label, fades).
// Only the members the climb calls exist so far; the HUD work fills them in.
#pragma once

#include "engine/Component.h"

namespace vc {

class Shaker;

class Interfaccia : public Component {
 public:
  Shaker* shakerCombo = nullptr;  // shakes the combo group; its constant intensity follows the combo

  void EseguiCombo();                                // combo step effect: filled by the HUD work
  void ScriviCombo(int valore);                      // filled by the HUD work
  void AggiornaBarraCombo(float percentuale);        // filled by the HUD work
  void AggiornaParticelleRageMode(float percentuale);  // filled by the HUD work
  void ScompariGruppoCombo(bool immediato = false);  // filled by the HUD work
  void EntraInRageMode();                            // filled by the HUD work
  void InterrompiRageMode();                         // filled by the HUD work
  void Inizializza(bool isResetting);                // filled by the HUD work
  void Muori();                                      // death screen: filled by the HUD work
  void Vinto();                                      // victory screen: filled by the HUD work
  void Rinasci();                                    // back to play after a respawn: filled by the HUD work
};

}  // namespace vc
