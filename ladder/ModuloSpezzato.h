// The cracked rung: the half on the record's side breaks off under a hand.
#pragma once

#include "engine/AudioClip.h"
#include "framework/CurvaAnimazione.h"
#include "ladder/Modulo.h"

namespace vc {

class Collider;
class GameObject;
class Mano;
class ParticleSystem;

class ModuloSpezzato : public Modulo {
 public:
  GameObject* piolo = nullptr;             // the rung body, turned to the breaking side
  GameObject* pezzoDaRompere = nullptr;    // the half that falls
  AudioClipPtr suonoSpezzato;
  CurvaPtr curvaSpezzato;
  Collider* colliderSpezzato = nullptr;    // the breaking half's collider
  ParticleSystem* particelle = nullptr;
  bool spezzato = false;

  // Turns the body: Destra → (0, 180, 0), Sinistra → (0, 0, 0).
  void Inizializza(Piolo* piolo) override;
  // Breaks the half for good: its collider goes, it drops by (−8, −30, +4) and
  // turns over in 0.5 s, then hides.
  void Spezza(Mano* mano);
  bool IsDestra() const;
  bool IsSinistra() const;
};

}  // namespace vc
