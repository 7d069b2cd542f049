// BombaLivello: the story bomb. At the level start both wrist devices show
// the level's seconds (right hand first); every frame the time left shrinks
// by the game frame time, the devices show each new whole second and burn
// their fuses faster in the last ten (2, then 3 from 6 s, 4 from 3 s), and at
// 0 a climber still alive and not yet winning explodes. A victory fades the
// fuses out. The seconds live in the level controller's run state
// (tempoBomba, timerBomba, oldTimerBomba), which the HUD and tests read.
#pragma once

namespace vc {

class ControllerLivello;

class BombaLivello {
 public:
  explicit BombaLivello(ControllerLivello& livello) : livello_(livello) {}

  void Inizia(int secondi);
  void Aggiorna();
  void SpegniMiccia();

 private:
  void Mostra(int secondi);

  ControllerLivello& livello_;
};

}  // namespace vc
