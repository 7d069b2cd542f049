// CheckPointArcade: the balloon that marks every distanzaCheckPoint metres of
// an Arcade run. When the climber's midpoint rises above it, it pops — burst,
// sound, the next environment fades in — and moves up to the next mark. A
// second, invisible mark (the description mark) runs 1.5 block lengths below
// each checkpoint: passing it switches the builder's block description to
// the next environment's blend, so the blocks generated from then on carry
// the rung mix of the environment the climber is about to reach.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace vc {

class ControllerLivello;
class EditorLivelli;
class GameObject;
class ParticleSystem;
class TextMesh;

class CheckPointArcade : public Component {
 public:
  // ---- configuration (editor-set) ----
  float distanzaCheckPoint = 100.0f;  // metres (rungs) between checkpoints
  Ref<ControllerLivello> controllerLivello;
  Ref<EditorLivelli> editorLivelli;
  ParticleSystem* particelle = nullptr;        // the pop's burst
  TextMesh* scrittaMetriPercorsi = nullptr;    // "100 m"
  GameObject* mesh = nullptr;                  // the balloon, scaled away by the pop
  AudioClipPtr suonoPalloncinoScoppiato;

  // ---- state ----
  bool isStappando = false;                      // a pop is under way
  float posizioneCambioDescrizioneBlocco = 0.0f;  // world height of the description mark
  bool inizializzato = false;

  // Height distanzaCheckPoint × 10, the description mark 1.5 block lengths below it, the label.
  void Inizializza();
  void Stappa();       // starts a pop
  void Riposiziona();  // up to the next checkpoint, the balloon grows back
  void AggiornaScritta();

  void Update() override;

 private:
  Routine RoutineStappa();
};

}  // namespace vc
