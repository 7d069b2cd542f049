// The ladder's geometry: slot i of the ladder lies at height i × distanzaPioliY
// (slot 0 is the ground); every piece of code that places rungs or snaps to
// them reads these values.
#pragma once

namespace vc {

class Costanti {
 public:
  Costanti() = delete;

  static constexpr float distanzaPioliY = 10.0f;     // world units between two rung slots
  static constexpr float distanzaPioliX = 25.0f;     // world units of one shimmy step
  static constexpr int distanzaTeletrasporto = 20;   // rungs climbed by a teleport
  static constexpr int distanzaRazzo = 50;           // rungs climbed by a rocket ride
  static constexpr int distanzaPioloSalterino = 12;  // rungs of the jump off a bouncy rung
  static constexpr int distanzaSalto = 12;           // rungs of a jump
  static constexpr int distanzaSaltoRazzo = 18;      // rungs of the jump off a rocket
};

}  // namespace vc
