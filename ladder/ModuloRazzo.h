// The rocket rung. The first hand that grips it starts it: the rocket
// compresses for `delay` seconds, then flies 50 rungs up with both hands on it
// over the hands' velocitaVolo seconds while a countdown runs from
// valoreTachimetroIniziale to 0. If the countdown ends while it is ridden, the
// rocket and the climber explode; a hand letting go before that (a jump off)
// makes it explode harmlessly, since an exploded rocket no longer counts.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/CurvaAnimazione.h"
#include "ladder/Modulo.h"

#include <memory>

namespace vc {

class AudioSource;
class BloomLineRenderer;
class GameObject;
class Mano;
class ParticleSystem;
class Pendolo;
class Scala;
class SquashAndStretch;
class TextMesh;
class Tween;
class VolumeShaker;

class ModuloRazzo : public Modulo {
 public:
  float delay = 1.0f;                   // seconds of compression before the launch
  int valoreTachimetroIniziale = 8;     // the countdown's first value
  bool isPartito = false;
  bool isCountdownAttivo = false;
  bool esploso = false;
  TextMesh* scrittaSecondi = nullptr;  // the countdown text
  Scala* scalaTachimetro = nullptr;
  float velocitaScalaTachimetro = 8.0f;
  BloomLineRenderer* bloom = nullptr;
  VolumeShaker* volumeShaker = nullptr;
  Color coloreScrittaIniziale = Color::White();
  Color coloreScrittaFinale = Color(1, 0, 0, 1);
  ParticleSystem* particelleEsplosione = nullptr;
  ParticleSystem* particelleRazzo = nullptr;
  ParticleSystem* particelleFumo = nullptr;
  AudioSource* audioSourceSibilo = nullptr;
  AudioClipPtr suonoEsplosione;
  float velocitaParticelleFumoIniziale = 25.0f;
  float velocitaParticelleFumoFinale = 80.0f;
  Pendolo* oscillazioneRazzo = nullptr;
  float oscillazioneRazzoMassima = 0.0f;       // extra sway speed at the end of the countdown
  float angoloOscillazioneRazzoMassima = 0.0f;  // sway angle at the end, degrees
  SquashAndStretch* scriptSquash = nullptr;
  CurvaPtr curvaDecompressioneRazzo;
  GameObject* containerRazzo = nullptr;
  int secondiInteri = 0;
  int oldSecondiInteri = 0;
  float timerVita = 0.0f;  // seconds of countdown elapsed
  float lifeTime = 0.0f;   // seconds the countdown lasts (the hands' flight time)

  // Remembers the countdown text's colour as coloreScrittaIniziale.
  void Inizializza(Piolo* piolo) override;
  // The countdown, while started and counting.
  void Aggiorna() override;

  // The rung side of a launch; the first call only.
  void Partenza(Mano* mano);
  // A hand let go of a started rocket: it explodes harmlessly.
  void Lasciato();
  // Once only: flash, explosion particles and sound, the rocket shrinks away.
  void Esplodi();

  void SetTweenMovimento(std::shared_ptr<Tween> tween) { tweenMovimento_ = std::move(tween); }
  const std::shared_ptr<Tween>& GetTweenMovimento() const { return tweenMovimento_; }

 private:
  Routine RoutinePartenza();
  Ref<Mano> manoPartenza_;  // the hand that started it (its timings and height)
  std::shared_ptr<Tween> tweenMovimento_;
  std::shared_ptr<Tween> tweenCompressione_;
  std::shared_ptr<Tween> tweenDecompressione_;
};

}  // namespace vc
