/*
 * Flies a sphere along a timed tween to a point near its target, and ends the flight in one of two
 * ways. The tween's completion and a missile's hit both go through Distruggi, which plays the
 * break-up and starts a delayed routine that switches the object off. The attivo and
 * isDistruggendo flags let only the first ending take effect.
 */
#include "bosses/ProiettileBoss.h"

#include "engine/AnimationCurve.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/OrvelTween.h"
#include "framework/TransizioneExtensionMethod.h"
#include "presentation/Effetti.h"
#include "render/TrailRenderer.h"

#include <glm/geometric.hpp>

namespace vc {

Vector3 ProiettileBoss::PuntoFinale(const Vector3& bersaglio, float asse) {
  // With the axis at 0, a target at (2, 40, 0) gives (3, 33, -13). A target exactly on the axis
  // takes the +3 side.
  return Vector3(asse + (bersaglio.x < asse ? -3.0f : 3.0f), bersaglio.y, bersaglio.z) + Vector3(0, -7, -13);
}

void ProiettileBoss::Spawna(Transform* bersaglio, float tempo, Azione callbackColpito) {
  if (scia) scia->Clear();
  bersagliato = false;
  missileCheMiBersaglia = nullptr;
  if (corpoMeteora) {
    TransizioneExtensionMethod::Appari(corpoMeteora);
    corpoMeteora->GetTransform()->SetLocalScale(Vector3(1));
  }
  attivo = true;
  isDistruggendo = false;
  Effetti::Play(particelleScia);

  const Vector3 fine = PuntoFinale(bersaglio ? bersaglio->Position() : GetTransform()->Position(), asseScala);
  Ref<ProiettileBoss> io(this);
  auto arrivo = std::make_shared<Azione>(std::move(callbackColpito));
  tweenMovimento = OrvelTween::Muovi(this, fine, tempo);
  if (tweenMovimento) {
    if (curvaAnimazioneTragitto) tweenMovimento->SetCurvaAnimazione(*curvaAnimazioneTragitto);
    tweenMovimento->SetOnComplete([io, arrivo] {
      ProiettileBoss* p = io.Get();
      if (!p || !p->attivo) return;
      // The finished tween is dropped first, so Distruggi finds none to cancel from inside its own
      // completion.
      p->tweenMovimento.reset();
      p->Distruggi();
      if (*arrivo) (*arrivo)();
    });
  }
  const Vector3 verso = fine - GetTransform()->Position();
  // Normalizing a zero-length vector would give NaN, so a sphere already at its end point keeps
  // its rotation.
  if (glm::length(verso) > 1e-4f) GetTransform()->LookAt(GetTransform()->Position() + glm::normalize(verso));
  if (scia) scia->SetEmitting(true);
}

void ProiettileBoss::Distruggi() {
  if (isDistruggendo) return;
  isDistruggendo = true;
  if (suonoEsplosione) suonoEsplosione->Play();
  Effetti::Stop(particelleScia);
  if (scia) scia->SetEmitting(false);
  if (corpoMeteora) TransizioneExtensionMethod::Scompari(corpoMeteora);
  Effetti::Play(particelleEsplosione);
  attivo = false;
  // The member is emptied before the cancel, and attivo is already false, so a completion fired by
  // it would return at once.
  if (std::shared_ptr<Tween> t = std::move(tweenMovimento)) t->Cancella();
  StartRoutine(RoutineDistruggi());
}

Routine ProiettileBoss::RoutineDistruggi() {
  co_await WaitSeconds{1.7f};
  missileCheMiBersaglia = nullptr;
  isDistruggendo = false;
  bersagliato = false;
  GetGameObject()->SetActive(false);
}

void ProiettileBoss::ColpitoDalMissile(Missile*) {
  if (!attivo || isDistruggendo) return;  // a missile arriving during the break-up finds nothing to do
  Distruggi();
  if (callbackRotto) callbackRotto();
}

}  // namespace vc
