// DissolvenzaScenario: one scenery set fading in or out while the Arcade run
// changes environment, so the old set melts into the new one instead of
// popping. For the fade every material of the set is swapped for a see-through
// copy (one copy per material, so the whole set still draws in few calls):
// a set leaving keeps the colours it had when the fade began (the old
// environment's look) and is destroyed at the end; a set arriving follows its
// materials as they tween to the new environment and gets them back, opaque,
// at the end. The fade runs on game time, like the sky's colour tweens; a set
// out of sight (switched off) skips it.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>
#include <utility>
#include <vector>

namespace vc {

class GameObject;
class Material;
class Renderable;

class DissolvenzaScenario : public Component {
 public:
  // `oggetto` fades out over `durata` seconds, stops its particles and is destroyed.
  static DissolvenzaScenario* Svanisci(GameObject* oggetto, float durata);
  // `oggetto` fades in from nothing over `durata` seconds.
  static DissolvenzaScenario* Compari(GameObject* oggetto, float durata);

  float durata = 0.2f;
  bool entrata = true;
  float tempo = 0.0f;

  // 0 invisible … 1 as authored.
  float Opacita() const;
  bool IsFinita() const { return tempo >= durata; }

  void Update() override;
  void OnDisable() override;

 private:
  struct Copia {
    std::shared_ptr<Material> originale, trasparente;
  };
  struct Slot {
    Ref<Renderable> renderer;
    std::vector<std::shared_ptr<Material>> originali;
  };

  static DissolvenzaScenario* Prepara(GameObject* oggetto, float durata, bool entrata);
  void Inizia();
  void Ripristina();
  void Applica();
  void Termina();

  std::vector<Copia> copie_;
  std::vector<Slot> slot_;
  bool terminata_ = false;
};

}  // namespace vc
