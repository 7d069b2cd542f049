// ProiettileBoss: the energy sphere a boss hand fires at one of the climber's
// hands. It flies on a timed tween below and in front of the targeted hand;
// if the flight ends the arrival action runs (the climber dies), and a
// missile breaks it on the way. Pooled: breaking deactivates it.
#pragma once

#include "bosses/IBersaglioPerMissile.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>

namespace vc {

class AnimationCurve;
class AudioSource;
class GameObject;
class ParticleSystem;
class TrailRenderer;
class Tween;

class ProiettileBoss : public Component, public IBersaglioPerMissile {
 public:
  using Azione = std::function<void()>;

  // ---- configuration (editor-set) ----
  std::shared_ptr<AnimationCurve> curvaAnimazioneTragitto;
  ParticleSystem* particelleEsplosione = nullptr;
  ParticleSystem* particelleScia = nullptr;
  TrailRenderer* scia = nullptr;
  GameObject* corpoMeteora = nullptr;
  AudioSource* suonoEsplosione = nullptr;

  // ---- state ----
  bool attivo = false;
  bool isDistruggendo = false;
  bool bersagliato = false;
  Missile* missileCheMiBersaglia = nullptr;
  std::shared_ptr<Tween> tweenMovimento;

  float asseScala = 0.0f;  // world X of the ladder's axis
  Azione callbackRotto;    // runs when a missile breaks it (the fight's count)

  // Where a flight towards a hand at `bersaglio` ends: on the hand's side of
  // the ladder (3 from its axis), below and in front of it.
  static Vector3 PuntoFinale(const Vector3& bersaglio, float asse = 0.0f);

  void Spawna(Transform* bersaglio, float tempo, Azione callbackColpito);
  void Distruggi();

  void ColpitoDalMissile(Missile* missile) override;
  Transform* PrendiTransform() const override { return GetTransform(); }
  bool Bersagliato() const override { return bersagliato; }
  void SetBersagliato(bool valore) override { bersagliato = valore; }
  Missile* MissileCheMiBersaglia() const override { return missileCheMiBersaglia; }
  void SetMissileCheMiBersaglia(Missile* missile) override { missileCheMiBersaglia = missile; }
  bool IsVivo() const override { return attivo; }

 private:
  Routine RoutineDistruggi();
};

}  // namespace vc
