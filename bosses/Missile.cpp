/*
 * Flies a missile along its curve and decides the hit by elapsed time, not by contact. Lancia
 * stores the path and target and fixes the flight time; after that each Update either moves the
 * missile with Avanza or, once the time is spent, notifies the target and calls Esplodi. Esplodi
 * clears attivo, which makes Update idle, and the object is hidden a second later.
 */
#include "bosses/Missile.h"

#include "bosses/IBersaglioPerMissile.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/TransizioneExtensionMethod.h"
#include "presentation/Effetti.h"
#include "render/ParticleSystem.h"
#include "render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

// The rotation that turns the local up axis onto `direzione` (unit length),
// its forward axis kept facing into the screen as far as it can.
Quaternion SuVerso(const Vector3& direzione) {
  // Pointing straight along z, removing the part along direzione would leave a zero vector that
  // cannot be normalized, so the x axis serves as reference instead.
  const Vector3 avanti = std::abs(direzione.z) > 0.99f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
  return LookRotation(glm::normalize(avanti - direzione * glm::dot(avanti, direzione)), direzione);
}

}  // namespace

// A rise of 200 with the defaults gives 1.5 * 200 / 600 = 0.5 s. The result is not capped: a rise
// of 1200 gives 3 s.
float Missile::TempoDiViaggio(float salita) const {
  if (distanzaMassimaBersaglio <= 0.0f) return 0.0f;
  return std::max(0.0f, durataMassimaViaggio * salita / distanzaMassimaBersaglio);
}

// The raw interface pointer cannot tell whether its object still exists, so the Ref answers for
// it. A destroyed target gives null, and the missile then explodes without a hit.
IBersaglioPerMissile* Missile::Bersaglio() const { return oggettoBersaglio_.Get() ? bersaglio_ : nullptr; }

void Missile::Lancia(std::shared_ptr<CurvaBezier> percorso, IBersaglioPerMissile* bersaglio) {
  attivo = true;
  bersaglio_ = bersaglio;
  Transform* punto = bersaglio ? bersaglio->PrendiTransform() : nullptr;
  oggettoBersaglio_.Reset(punto ? punto->GetGameObject() : nullptr);
  // A marked target remembers its missile, so a projectile recycled and fired
  // again is not broken by a missile aimed at its earlier flight.
  if (bersaglio && bersaglio->Bersagliato()) bersaglio->SetMissileCheMiBersaglia(this);
  if (corpo) TransizioneExtensionMethod::Appari(corpo);
  if (scia) {
    scia->Clear();
    scia->SetEmitting(true);
  }
  Effetti::Play(particelleFiamme);
  traiettoria = std::move(percorso);
  Transform* t = GetTransform();
  if (traiettoria) {
    const Vector3 inizio = traiettoria->GetPosizione(0.0f);
    const Vector3 maniglia = traiettoria->GetPosizione(0.01f);
    // The first hundredth of the curve gives the starting direction; a shorter step than the
    // threshold has no usable direction, so the rotation is kept.
    if (glm::length(maniglia - inizio) > 1e-5f) t->SetRotation(SuVerso(glm::normalize(maniglia - inizio)));
  }
  if (routineFumo_) StopRoutine(routineFumo_);
  routineFumo_ = StartRoutine(RoutineFumo());
  // Measured from where the missile stands now, so the caller must place it before launching.
  // Later movement of the target does not change the time.
  tempoViaggio = TempoDiViaggio(punto ? punto->Position().y - t->Position().y : 0.0f);
  tempoTrascorso = 0.0f;
  // Puts the missile on the start of the curve at once; a step of 0 adds no time and no turn.
  Avanza(0.0f);
}

Routine Missile::RoutineFumo() {
  isAccendendoFumo = true;
  co_await WaitSeconds{tempoPrimaDiAccendereFumo};
  isAccendendoFumo = false;
  Effetti::Play(fumo);
}

void Missile::Update() {
  if (!attivo) return;
  if (tempoTrascorso > tempoViaggio || tempoViaggio <= 0.0f) {
    IBersaglioPerMissile* b = Bersaglio();
    // Must come before Esplodi, which forgets the target.
    if (b && (!b->Bersagliato() || b->MissileCheMiBersaglia() == this)) b->ColpitoDalMissile(this);
    Esplodi();
    return;
  }
  Avanza(Time::DeltaTime());
}

void Missile::Avanza(float dt) {
  Transform* t = GetTransform();
  if (!traiettoria) return;
  traiettoria->Aggiorna();
  // A zero flight time would make every progress 0/0: the missile is at its end.
  const float progresso = tempoViaggio > 0.0f ? std::clamp(tempoTrascorso / tempoViaggio, 0.0f, 1.0f) : 1.0f;
  // The look-ahead is in seconds: with 0.05 and a 1 s flight, at 0.5 s the nose points from
  // progress 0.5 towards 0.55.
  const float avanti =
      tempoViaggio > 0.0f ? std::clamp((tempoTrascorso + differenzialeDirezione) / tempoViaggio, 0.0f, 1.0f) : 1.0f;
  const Vector3 qui = traiettoria->GetPosizione(progresso);
  const Vector3 dopo = traiettoria->GetPosizione(avanti);
  t->SetPosition(qui);
  const Vector3 verso = dopo - qui;
  // At the end both samples clamp to 1 and coincide, so the last rotation is kept.
  if (glm::length(verso) > 1e-5f) {
    // Turns gradually: a 0.016 s frame covers 0.32 of the blend, and one of 0.05 s or longer takes
    // the new direction fully.
    const Vector3 su = glm::normalize(glm::mix(t->Up(), glm::normalize(verso), std::clamp(dt * 20.0f, 0.0f, 1.0f)));
    if (glm::length(su) > 1e-5f) t->SetRotation(SuVerso(glm::normalize(su)));
  }
  tempoTrascorso += dt;
}

void Missile::Esplodi() {
  Effetti::Stop(fumo);
  if (particelleFiamme) {
    particelleFiamme->Stop();
    particelleFiamme->Clear();
  }
  if (scia) scia->SetEmitting(false);
  attivo = false;
  bersaglio_ = nullptr;
  oggettoBersaglio_.Reset();
  Effetti::Play(particelleEsplosione);
  if (corpo) TransizioneExtensionMethod::Scompari(corpo);
  StartRoutine(RoutineEsplosione());
}

Routine Missile::RoutineEsplosione() {
  // Leaves the object active for a second so the explosion can play before it is hidden.
  co_await WaitSeconds{1.0f};
  GetGameObject()->SetActive(false);
}

}  // namespace vc
