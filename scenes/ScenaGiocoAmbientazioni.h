// The environment side of the "Gioco" scene: the builder's sky and scenery
// materials, the material manager, the flying-object anchors, scenery that
// travels with the climber, and the look of the side poles and finish line.
#pragma once

namespace vc {

class EditorLivelli;
class Giocatore;

class ScenaGiocoAmbientazioni {
 public:
  ScenaGiocoAmbientazioni() = delete;

  static constexpr int numeroAncore = 4;  // flying-object anchors, spread over 40 rungs

  static void Costruisci(EditorLivelli* editor, Giocatore* giocatore);
};

}  // namespace vc
