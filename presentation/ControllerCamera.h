// ControllerCamera: the play camera rig that follows the climber's hands,
// zooms with the combo and feeds the impact and combo shakers. Only the
// members the climb calls exist so far; the play camera work fills them in.
#pragma once

#include "engine/Component.h"
#include "framework/CurvaAnimazione.h"

#include <functional>

namespace vc {

class Shaker;

class ControllerCamera : public Component {
 public:
  Shaker* shaker = nullptr;       // impacts
  Shaker* shakerCombo = nullptr;  // constant shake fed by the combo

  void Inizializza();  // start following: filled by the play camera work
  void Muori();        // falling-death turn: filled by the play camera work
  void Rinasci();      // turn back on rebirth: filled by the play camera work
  // One impact shake (OneShot(0.5, 0.15) on the impact shaker).
  void Shake();
  void EntraTeletrasporto();  // teleport effect on: filled by the play camera work
  void EsciTeletrasporto();   // teleport effect off: filled by the play camera work
  // The opening move of a boss level, down from `coordinataIniziale`: filled by the play camera work.
  void Panoramica(float coordinataIniziale, float tempo, CurvaPtr curvaAnimazione = nullptr, float delay = 0,
                  std::function<void()> callbackPanoramicaCompletata = {});
};

}  // namespace vc
