// The ghost rung: one piece (left, right or centre) that stays invisible until
// the climber comes within distanzaComparsa below it, then shows itself once.
#pragma once

#include "engine/AudioClip.h"
#include "ladder/Modulo.h"

namespace vc {

class GameObject;
class MeshRenderer;
class ParticleSystem;

class ModuloGhost : public Modulo {
 public:
  float distanzaComparsa = 10.0f;  // world units above the climber's midpoint at which it appears
  GameObject* pezzoSinistra = nullptr;
  GameObject* pezzoCentrale = nullptr;
  GameObject* pezzoDestra = nullptr;
  MeshRenderer* meshPezzoSinistra = nullptr;
  MeshRenderer* meshPezzoCentrale = nullptr;
  MeshRenderer* meshPezzoDestra = nullptr;
  ParticleSystem* particella = nullptr;
  AudioClipPtr suono;
  bool apparso = false;

  // Only the piece of latoCentrale stays active, its mesh hidden.
  void Inizializza(Piolo* piolo) override;
  void Aggiorna() override;
  void Appari();
  bool IsCentrale() const;
};

}  // namespace vc
