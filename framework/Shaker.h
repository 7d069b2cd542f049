// Shaker: jitters the local position of its node (or the anchored position of
// a UI rectangle) around its resting position, after every per-frame update.
// The intensity (0 … 1) is the sum, clamped, of three sources: a constant
// one, the nearby shake volumes, and the running one-shot shakes. Every
// tempoMovimento seconds the node sets off towards a new random point on the
// unit sphere, scaled per axis by modificatoreIntensita and by the intensity,
// easing along curvaMovimento; with the default 0.01 s that is a fresh
// random offset every frame.
//
// Under reduced motion (framework/Accessibilita) the node stays at rest and
// one-shots are dropped.
//
// A shaker belongs on a dedicated parent node: on a camera itself it warns.
#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/CurvaAnimazione.h"
#include "framework/OneShotShake.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vc {

class RectTransform;
class VolumeShaker;

class Shaker : public Component {
 public:
  enum class TipoRicercaVolumi : int32_t { Manuale = 0, Continua = 1, Observer = 2 };

  Shaker();

  // ---- configuration (editor-set) ----
  bool attivo = true;  // off: no motion, and one-shots are refused
  Vector3 modificatoreIntensita{1.0f};
  float tempoMovimento = 0.01f;  // s per travel between random points (never below 0.001)
  AnimationCurve curvaMovimento;
  bool usaCostante = false;
  float intensitaCostante = 0.0f;  // 0 … 1
  bool usaVolumi = false;
  bool prendiAncheVolumiInattivi = true;
  bool cercaVolumiOnEnable = false;
  TipoRicercaVolumi metodoRicercaVolumi = TipoRicercaVolumi::Manuale;
  float frequenzaAggiornamentoRicercaVolumi = 1.0f;  // s between searches in Continua mode
  std::vector<Ref<VolumeShaker>> listaVolumi;
  OneShotShake oneShotTest;

  // ---- state ----
  float intensita = 0.0f;  // last frame's combined intensity
  std::vector<std::shared_ptr<OneShotShake>> listaOneShot;
  float timerAggiornamentoRicercaVolumi = 0.0f;
  Vector3 posizioneRandomPrecedente{0.0f}, posizioneRandom{0.0f};
  float timer = 0.0f;      // s into the current travel
  float parametro = 0.0f;  // eased travel fraction
  bool wasAttivo = true;
  Vector3 posizioneLocalIniziale{0.0f};
  bool isUI = false;

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

  // A new one-shot (none while off); without a curve the inverse logarithmic one.
  void OneShot(float intensita = 0.5f, float tempo = 0.15f, CurvaPtr curva = nullptr);
  void OneShot(const OneShotShake& modello);
  void AggiungiOneShot(std::shared_ptr<OneShotShake> oneShot);
  void RimuoviOneShot(const std::shared_ptr<OneShotShake>& oneShot);
  void Attiva();
  void Disattiva();

  void CercaVolumi();
  void RegistraVolume(VolumeShaker* volume);    // Observer mode only, no duplicates
  void UnregistraVolume(VolumeShaker* volume);  // Observer mode only
  bool IsRicercaManuale() const { return metodoRicercaVolumi == TipoRicercaVolumi::Manuale; }
  bool IsRicercaContinua() const { return metodoRicercaVolumi == TipoRicercaVolumi::Continua; }
  bool IsRicercaObserver() const { return metodoRicercaVolumi == TipoRicercaVolumi::Observer; }

  // The warning a shaker placed directly on a camera gives.
  static constexpr const char* kAvvisoTelecamera =
      "CAMERA SHAKER: Non attaccarmi direttamente ad una telecamera! Attaccala a un parent apposito!";

 private:
  void PrendiPosizioneIniziale();
  Vector3 PosizioneCorrente() const;
  void Imposta(const Vector3& posizione);
  void ProssimoPunto();
  float TermineVolumi(float dt);
  float TermineOneShot(float dt);

  Ref<RectTransform> rect_;
};

}  // namespace vc
