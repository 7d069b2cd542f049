// Missile: a homing rocket from a wrist launcher. It flies a cubic Bezier
// path whose end follows its target, for a time set by the rise to the
// target (1.5 s per 600 units by default), and hits when that time runs out.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/CurvaBezier.h"

#include <memory>

namespace vc {

class GameObject;
class IBersaglioPerMissile;
class ParticleSystem;
class TrailRenderer;

class Missile : public Component {
 public:
  // ---- configuration (editor-set) ----
  float tempoPrimaDiAccendereFumo = 0.1f;
  float durataMassimaViaggio = 1.5f;
  float distanzaMassimaBersaglio = 600.0f;
  float differenzialeDirezione = 0.05f;
  ParticleSystem* fumo = nullptr;
  ParticleSystem* particelleFiamme = nullptr;
  ParticleSystem* particelleEsplosione = nullptr;
  TrailRenderer* scia = nullptr;
  GameObject* corpo = nullptr;  // the body, shown and hidden with its transition

  // ---- state ----
  bool attivo = false;
  bool isAccendendoFumo = false;
  std::shared_ptr<CurvaBezier> traiettoria;
  float tempoViaggio = 0.0f;   // s, from the rise at launch
  float tempoTrascorso = 0.0f;

  // The flight time for a rise: never negative; a target level with or below
  // the launcher is reached at once.
  float TempoDiViaggio(float salita) const;

  void Lancia(std::shared_ptr<CurvaBezier> percorso, IBersaglioPerMissile* bersaglio);
  void Update() override;
  IBersaglioPerMissile* Bersaglio() const;

 private:
  void Avanza(float dt);
  void Esplodi();
  Routine RoutineFumo();
  Routine RoutineEsplosione();

  IBersaglioPerMissile* bersaglio_ = nullptr;
  Ref<GameObject> oggettoBersaglio_;  // the target's object: a missile never reaches into a destroyed one
  RoutineHandle routineFumo_;
};

}  // namespace vc
