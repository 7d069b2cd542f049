// Scala: scales its node on a looping cycle (the pistons of a moving rung,
// the rocket's speed gauge): local scale = the clamped mix of the initial
// local scale and the final scale at the curve's value. The final scale is
// scalaFinale itself (Assoluta) or the initial scale times it per axis
// (Relativa); callers that change scalaFinale call CalcolaScalaFinale. With
// dontRunEveryFrame the cycle steps only every frequenzaAggiornamento seconds
// of real time, with the time gathered since.
#pragma once

#include "engine/Math.h"
#include "framework/CicloAnimazione.h"

#include <cstdint>

namespace vc {

class Scala : public CicloAnimazione {
 public:
  enum class TipoScala : int32_t { Assoluta = 0, Relativa = 1 };

  Scala();

  Vector3 scalaFinale{1.1f, 1.1f, 1.1f};
  TipoScala tipoScala = TipoScala::Assoluta;
  bool dontRunEveryFrame = false;
  float frequenzaAggiornamento = 0.5f;  // s between steps with dontRunEveryFrame

  void Update() override;
  void CalcolaScalaFinale();
  Vector3 ScalaIniziale() const { return scalaIniziale_; }
  Vector3 ScalaFinaleCalcolata() const { return scalaFinaleCalcolata_; }

 protected:
  void PrendiPosaIniziale() override;
  void Applica(float valoreCurva) override;

 private:
  Vector3 scalaIniziale_{1.0f};
  Vector3 scalaFinaleCalcolata_{1.1f};
  float timerAggiornamento_ = 0.0f;  // s, real time
  float tempoAccumulato_ = 0.0f;     // s gathered since the last step
};

// Plays the one-shot of an object's Scala, if it has one.
class ScalaExtensionMethod {
 public:
  ScalaExtensionMethod() = delete;
  static void ScalaOneShot(GameObject* oggetto);
};

}  // namespace vc
