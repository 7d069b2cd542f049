// Tween: one running animation of one property of one object, from a start
// value to a target over `tempo` seconds, shaped by an easing curve. Tweens
// are made and registered by OrvelTween's creation operations and configured
// by the chained setters below in the same frame; there is no start call.
//
// One advance (OrvelTween calls it once per frame, or per physics step):
// skip when finished; end when the object has gone; hold while paused; on the
// first advance capture the start values; wait out the delay; run the start
// callback once; move the raw progress by dt / tempo; if the final value was
// applied on the previous advance, run the completion callback and leave;
// else clamp the progress to 1 (marking it completed), ease it, write the
// value and run the update callback. So the completion callback always runs
// one advance after the target is reached (a DelayedCall: on the same one).
//
// The object is held by a weak Ref. Once it has been destroyed the tween
// leaves the list quietly at its next advance: none of its callbacks run,
// since they usually capture components of that very object.
#pragma once

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/CurvaAnimazione.h"
#include "framework/CurvaBezier.h"
#include "framework/ElementoGrafico.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vc {

class OrvelTween;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  enum class TipoTween : int32_t {
    Default = 0,
    Muovi = 1,
    Scala = 2,
    Ruota = 3,
    ValoreFloat = 4,
    Alfa = 5,
    DelayedCall = 6,
    Punch = 7,
    Colore = 8,
    ValoreVector3 = 9,
    ValoreVector2 = 10,
    Salto = 11,
    Audio = 12,
  };

  using Azione = std::function<void()>;

  Tween(TipoTween tipo, GameObject* oggetto, float tempo);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- chained setters (each returns this tween) ----
  TweenPtr SetCurvaAnimazione(CurvaPtr curva);
  TweenPtr SetCurvaAnimazione(const AnimationCurve& curva);  // keeps a copy
  TweenPtr SetCurvaAnimazione(TipoCurvaAnimazione tipo);
  TweenPtr SetRunOnFixedUpdate(bool valore = true);
  TweenPtr SetOnStart(Azione azione);
  TweenPtr SetOnComplete(Azione azione);
  TweenPtr SetOnCancel(Azione azione);
  TweenPtr SetOnUpdate(Azione azione);
  TweenPtr SetOnUpdate(std::function<void(float)> azione);
  TweenPtr SetOnUpdate(std::function<void(Vector3)> azione);
  TweenPtr SetOnUpdate(std::function<void(Vector2)> azione);
  TweenPtr SetOnUpdate(std::function<void(Color)> azione);
  TweenPtr SetDelay(float secondi);
  TweenPtr SetIgnoreTimeScale(bool ignoraTimeScale = true);
  TweenPtr SetCancellaTweenSimili(bool cancella = true);
  TweenPtr SetFrom(float valore);
  TweenPtr SetFrom(const Vector3& valore);
  TweenPtr SetFrom(const Quaternion& valore);
  TweenPtr SetFrom(const Color& valore);
  TweenPtr SetLocalCoordinate(bool locale = true);
  TweenPtr SetAdditivo(bool additivo = true);
  TweenPtr SetIgnoraSeIsTweening(TipoTween tipoDaControllare = TipoTween::Default, bool ignora = true);
  TweenPtr SetNonCancellabile(bool valore = true);
  TweenPtr SetSharedMaterial(bool valore = true);
  TweenPtr SetAgisceSuiChildren(bool valore = true);
  TweenPtr SetIniziaInPausa(bool valore = true);
  TweenPtr SetNonEliminareOnComplete(bool elimina = false);

  // ---- control ----
  bool isPlaying() const { return inizializzato && !inPausa && !completato; }
  float GetPercentualeProgresso() const { return percentualeProgresso; }
  bool IsRegistrato() const { return indice_ >= 0; }
  TweenPtr Play();  // captures the start values now
  void Pausa() { inPausa = true; }
  void Riprendi() { inPausa = false; }
  void PlayTween() { inPausa = false; }
  // Ignored when nonCancellabile; else the cancel callback (when asked) and unregistration.
  void Cancella(bool chiamaEventoOnCancel = true);
  void Completato();  // completion callback, then leave (or stay marked prontoPerEssereEliminato)
  void Cancellato();  // the cancel callback only
  void RimuoviTweenUguali();  // cancels every tween of this object and kind, this one included

  // One advance; OrvelTween's walks call it.
  void Avanza(float deltaTime, float unscaledDeltaTime);

  // ---- record ----
  // Laid out hot first: what every advance reads sits in the first cache
  // lines, the start-step and per-kind data after it.
 private:
  Transform* transform_ = nullptr;  // the object's transform, valid while the object lives
  int indice_ = -1;                 // position in the manager's list; -1 when not registered

 public:
  TipoTween tipoTween = TipoTween::Default;
  bool prontoPerEssereEliminato = false;
  bool inPausa = false;
  bool inizializzato = false;
  bool completato = false;
  bool runOnFixedUpdate = false;
  bool usaUnscaledTimeScale = false;
  bool eventoOnStartInvocato = false;
  bool localCoordinate = false;
  bool muoviX = false, muoviY = false, muoviZ = false;
  bool nonCancellabile = false;
  bool eliminaOnComplete = true;
  bool hasSetFrom = false;
  bool cancellaTweenDelloStessoTipo = false;
  bool isAdditivo = false;
  bool ignoraSeIsTweening = false;
  bool usaSharedMaterial = false;
  bool agisceSuiChildren = false;
  float tempo = 0;                 // seconds (DelayedCall: the delay)
  float delay = 0;                 // seconds
  float delayTrascorso = 0;        // seconds
  float percentualeProgresso = 0;  // raw progress 0..1
  float fixedDeltaTime = 0;        // seconds, read at start
  float deltaTime = 0;             // seconds used by the last advance
  Ref<GameObject> oggetto;
  CurvaPtr curvaAnimazione;  // none: linear
  Vector3 valoreVector3Iniziale{0}, valoreVector3Tweening{0}, valoreVector3DaRaggiungere{0};
  float valoreFloatIniziale = 0, valoreFloatTweening = 0, valoreFloatDaRaggiungere = 0;
  Quaternion valoreQuaternioneIniziale{1, 0, 0, 0}, valoreQuaternioneTweening{1, 0, 0, 0},
      valoreQuaternioneDaRaggiungere{1, 0, 0, 0};
  Color valoreColoreIniziale, valoreColoreTweening, valoreColoreDaRaggiungere;
  Vector2 valoreVector2Iniziale{0}, valoreVector2Tweening{0}, valoreVector2DaRaggiungere{0};
  Azione eventoOnStart, eventoOnUpdate;
  std::function<void(float)> eventoOnUpdateFloat;
  std::function<void(Vector3)> eventoOnUpdateVector3;
  std::function<void(Vector2)> eventoOnUpdateVector2;
  std::function<void(Color)> eventoOnUpdateColor;
  Azione eventoOnComplete, eventoOnCancel;
  Azione delayedCall;

  int id = 0;
  float tempoCreazione = 0;  // game clock at creation, seconds
  Ref<Transform> transform;
  std::shared_ptr<CurvaBezier> curvaBezierMovimento;
  ElementoGrafico elementoGrafico;
  MaterialePtr myMaterial;
  std::string nomeProprietaColore;  // empty: the common colour names
  Ref<AudioSource> audioSource;
  TipoTween tipoTweenDaControllare = TipoTween::Default;
  int numeroMaterialiPresentiSulRenderer = 0;
  std::vector<float> listaValoriFloatIniziali, listaValoriFloatTweening;
  std::vector<Color> listaValoriColoriIniziali, listaValoriColoriTweening;
  std::vector<MaterialePtr> listaMaterialiSulRenderer;
  std::vector<ElementoGrafico> listaElementiGraficiChildren;
  std::vector<std::vector<MaterialePtr>> listaMaterialiSulRendererChildren;
  std::vector<std::vector<float>> listaValoriFloatInizialiChildren, listaValoriFloatTweeningChildren;
  std::vector<std::vector<Color>> listaValoriColoriInizialiChildren, listaValoriColoriTweeningChildren;

 private:
  friend class OrvelTween;

  bool Inizializza();  // the start step; false when the tween dropped itself
  void CatturaElementi();
  void CatturaInizio();
  void Applica(float e);
  void ApplicaColore(float e);
  void ApplicaAlfa(float e);
  void Rimuovi();  // unregisters, without callbacks
  OrvelTween* Manager() const;

  bool senzaOggetto_ = false;   // created with no object
  Ref<OrvelTween> manager_;
  uint64_t chiaveOggetto_ = 0;  // the manager's per-object index key
};

}  // namespace vc
