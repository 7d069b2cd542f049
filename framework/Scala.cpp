/*
 * Mixes between an initial scale captured once and a precomputed final scale, stepping the
 * inherited cycle every frame or in larger, rarer steps.
 */
#include "framework/Scala.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace vc {

Scala::Scala() {
  velocita = 5.0f;
  SetCurva(AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
}

void Scala::PrendiPosaIniziale() {
  scalaIniziale_ = GetTransform()->LocalScale();
  CalcolaScalaFinale();
}

void Scala::CalcolaScalaFinale() {
  if (!preparato_) {
    Prepara();  // reads the initial scale, then comes back here
    return;
  }
  // From an initial (2, 1, 1), a scalaFinale of 1.1 per axis gives (2.2, 1.1, 1.1) when Relativa
  // and 1.1 throughout when Assoluta.
  scalaFinaleCalcolata_ = tipoScala == TipoScala::Relativa ? scalaIniziale_ * scalaFinale : scalaFinale;
}

void Scala::Update() {
  if (!isPlaying) return;
  Prepara();
  if (!dontRunEveryFrame || frequenzaAggiornamento <= 0.0f) {
    Ciclo(FrameTime());
    return;
  }
  tempoAccumulato_ += FrameTime();
  timerAggiornamento_ += Time::UnscaledDeltaTime();
  if (timerAggiornamento_ < frequenzaAggiornamento) return;
  // Subtracting the period keeps the overshoot: 0.53 s against 0.5 leaves 0.03 towards the next
  // step.
  timerAggiornamento_ -= frequenzaAggiornamento;
  const float dt = tempoAccumulato_;
  tempoAccumulato_ = 0.0f;
  Ciclo(dt);
}

void Scala::Applica(float v) {
  // A curve that overshoots 1 still stops at the final scale.
  const float t = std::clamp(v, 0.0f, 1.0f);
  GetTransform()->SetLocalScale(scalaIniziale_ + (scalaFinaleCalcolata_ - scalaIniziale_) * t);
}

void ScalaExtensionMethod::ScalaOneShot(GameObject* oggetto) {
  if (!oggetto) return;
  if (Scala* s = oggetto->GetComponent<Scala>()) s->PlayOneShot();
}

}  // namespace vc
