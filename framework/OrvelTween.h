// OrvelTween: the one tween manager (a self-creating singleton on a kept
// object named "OrvelTween") and the static facade that creates and controls
// tweens. Every creation operation builds a Tween, registers it at once and
// returns it for chained setters; the tween starts by itself at the next
// advance.
//
// The manager keeps its tweens in registration order. Each frame (Update) it
// walks the list once and advances every tween that runs per frame; each
// physics step (FixedUpdate) it does the same for the physics-step tweens. A
// tween registered during a walk is reached in the same walk; one removed
// during it is skipped. Removal leaves a hole that is closed after the walk,
// and removed tweens are released only then, so a callback may cancel or
// create any tween, the running one included. A per-object index keeps the
// queries and cancellations by object independent of the number of tweens.
//
// The standard easing curves (CurvaAnimazione) are built once, when the
// manager is created, and shared by every tween that asks for them.
#pragma once

#include "engine/AudioSource.h"
#include "framework/CurvaAnimazione.h"
#include "framework/CurvaBezier.h"
#include "framework/Singleton.h"
#include "framework/Tween.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace vc {

class Camera;

// The object a tween belongs to, given as the object or as any of its components.
struct OggettoTween {
  GameObject* oggetto = nullptr;
  OggettoTween(GameObject* go) : oggetto(go) {}
  OggettoTween(const Component* c) : oggetto(c ? c->GetGameObject() : nullptr) {}
};

class OrvelTween : public SingletonIstanziabile<OrvelTween> {
 public:
  using TipoTween = Tween::TipoTween;
  using Azione = Tween::Azione;

  OrvelTween();
  ~OrvelTween() override;

  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // ---- creation ----
  static TweenPtr DelayedCall(OggettoTween oggetto, Azione metodoDaInvocare, float delay);
  static TweenPtr Valore(OggettoTween oggetto, float valoreIniziale, float valoreDaRaggiungere, float tempo);
  static TweenPtr Valore(OggettoTween oggetto, const Vector3& valoreIniziale, const Vector3& valoreDaRaggiungere,
                         float tempo);
  static TweenPtr Valore(OggettoTween oggetto, const Vector2& valoreIniziale, const Vector2& valoreDaRaggiungere,
                         float tempo);
  // A free colour, delivered only to the colour update callback.
  static TweenPtr Colore(OggettoTween oggetto, const Color& coloreIniziale, const Color& coloreDaRaggiungere,
                         float tempo);
  // A UI graphic, sprite, 3D text, canvas group or renderer (every material).
  static TweenPtr Colore(Graphic* grafica, const Color& coloreDaRaggiungere, float tempo);
  static TweenPtr Colore(OggettoTween oggetto, MaterialePtr materiale, const Color& coloreDaRaggiungere, float tempo);
  // The object's drawable; with none, every drawable under it.
  static TweenPtr Colore(OggettoTween oggetto, const Color& coloreDaRaggiungere, float tempo);
  static TweenPtr Audio(AudioSource* sorgente, float valoreDaRaggiungere, float tempo);
  // `nomeProprietaColore` only matters for renderers (empty: the common names).
  static TweenPtr Alpha(Graphic* grafica, float valoreDaRaggiungere, float tempo,
                        const std::string& nomeProprietaColore = {});
  static TweenPtr Alpha(OggettoTween oggetto, MaterialePtr materiale, float valoreDaRaggiungere, float tempo);
  static TweenPtr Alpha(OggettoTween oggetto, float valoreDaRaggiungere, float tempo);
  static TweenPtr Scala(OggettoTween oggetto, float scalaDaRaggiungere, float tempo);
  static TweenPtr Scala(OggettoTween oggetto, const Vector3& scalaDaRaggiungere, float tempo);
  static TweenPtr ScalaX(OggettoTween oggetto, float scalaDaRaggiungere, float tempo);
  static TweenPtr ScalaY(OggettoTween oggetto, float scalaDaRaggiungere, float tempo);
  static TweenPtr ScalaZ(OggettoTween oggetto, float scalaDaRaggiungere, float tempo);
  static TweenPtr Muovi(OggettoTween oggetto, const Vector3& posizioneDaRaggiungere, float tempo);
  static TweenPtr Muovi(OggettoTween oggetto, std::shared_ptr<CurvaBezier> curvaBezierDaSeguire, float tempo);
  static TweenPtr MuoviX(OggettoTween oggetto, float coordinataDaRaggiungere, float tempo);
  static TweenPtr MuoviY(OggettoTween oggetto, float coordinataDaRaggiungere, float tempo);
  static TweenPtr MuoviZ(OggettoTween oggetto, float coordinataDaRaggiungere, float tempo);
  // Euler angles in degrees, local rotation.
  static TweenPtr Ruota(OggettoTween oggetto, const Vector3& angoliDaRaggiungere, float tempo);
  // World rotation (local after SetLocalCoordinate).
  static TweenPtr Ruota(OggettoTween oggetto, const Quaternion& rotazioneDaRaggiungere, float tempo);
  static TweenPtr RuotaX(OggettoTween oggetto, float angolo, float tempo);
  static TweenPtr RuotaY(OggettoTween oggetto, float angolo, float tempo);
  static TweenPtr RuotaZ(OggettoTween oggetto, float angolo, float tempo);
  static TweenPtr Punch(OggettoTween oggetto, float scalaDaRaggiungere = 1.2f, float scalaIniziale = 1.0f,
                        float tempo = 0.3f, CurvaPtr curvaAnimazione = nullptr);
  static TweenPtr Punch(OggettoTween oggetto, const Vector3& scalaDaRaggiungere, float tempo = 0.3f,
                        CurvaPtr curvaAnimazione = nullptr);
  static TweenPtr Salta(OggettoTween oggetto, const Vector3& direzioneSalto, float tempo = 0.3f,
                        CurvaPtr curvaAnimazione = nullptr);
  static void Shake(OggettoTween oggetto, float tempoVibrazioneTotale = 0.5f, float magnitudine = 0.5f,
                    std::optional<Vector3> posizioneLocaleIniziale = std::nullopt,
                    std::optional<Vector3> modificatoreAssi = std::nullopt);
  static void Shake(OggettoTween oggetto, int numeroVibrazioni, float tempoPerVibrazione, float magnitudine,
                    CurvaPtr curvaAnimazione, std::optional<Vector3> posizioneLocaleIniziale = std::nullopt,
                    std::optional<Vector3> modificatoreAssi = std::nullopt);

  // Field-of-view pulses of a camera (none: the main camera), dying away along the curve.
  static void CameraHitPOV(Camera* telecamera = nullptr, float fovIniziale = 0, float fovFinale = 0,
                           int numeroVibrazioni = 4, float tempoPerVibrazione = 0.1f, CurvaPtr curvaAnimazione = nullptr);

  // ---- control ----
  static void Crea() {}
  void AggiungiTween(const TweenPtr& tween);
  void RimuoviTween(Tween* tween);
  void RimuoviTween(const TweenPtr& tween) { RimuoviTween(tween.get()); }
  // The object's registered tweens, in registration order.
  std::vector<TweenPtr> TweenSuOggetto(OggettoTween oggetto) const;

  static void Pausa(OggettoTween oggetto);
  static void Riprendi(OggettoTween oggetto);
  static void Pausa(const TweenPtr& tween);
  static void Riprendi(const TweenPtr& tween);
  static bool IsTweening(OggettoTween oggetto);
  static bool IsTweening(OggettoTween oggetto, TipoTween tipo);
  static bool IsTweening(OggettoTween oggetto, TipoTween tipo, const TweenPtr& tweenDaEscludere);
  static bool IsTweening(const TweenPtr& tween);
  // Removes at once, without cancel callbacks and regardless of nonCancellabile.
  static void Cancella(OggettoTween oggetto);
  static void Cancella(OggettoTween oggetto, TipoTween tipo);
  // Cancels through the tween (cancel callback included).
  static void Cancella(const TweenPtr& tween);
  static void CancellaTutti(TipoTween tipo);
  static void CancellaTutti();
  static void CancellaTranne(OggettoTween oggetto, const TweenPtr& tweenDaTenere, TipoTween tipo);
  static void CancellaTweenCompletati();
  // A tween created in answer to the player (a hand's move after a tap) starts on the frame of
  // the tap: when this frame's walk has already gone by, the tween gets its first advance now
  // instead of one frame later. Nothing happens inside a walk (it reaches the tween itself) or
  // before it, or for a physics-step tween.
  static void AvanzaSubito(const TweenPtr& tween);

  // The registered tweens in order (a copy).
  std::vector<TweenPtr> ListaTween() const;

  // Used by Tween's start step.
  bool IsTweeningSuManager(GameObject* oggetto, TipoTween tipo, const Tween* escluso) const;
  void CancellaTranne(GameObject* oggetto, const Tween* daTenere, TipoTween tipo);

  int tweenGenerati = 0;  // tweens ever created
  int tweenAttivi = 0;    // tweens registered now
  float deltaTime = 0;          // this frame's game seconds
  float unscaledDeltaTime = 0;  // this frame's real seconds

  CurvaPtr curvaAnimazioneLineare, curvaAnimazioneLineareInversa, curvaAnimazioneSmooth,
      curvaAnimazioneEsponenziale, curvaAnimazioneLogaritmica, curvaAnimazioneBackOut, curvaAnimazioneBackIn,
      curvaAnimazionePulse;

 private:
  static TweenPtr Nuovo(TipoTween tipo, GameObject* oggetto, float tempo);
  static uint64_t Chiave(const GameObject* oggetto);
  void Cammina(bool fisica, float dt, float dtReale);
  void Compatta();
  const std::vector<Tween*>* SuOggetto(const GameObject* oggetto) const;
  // Removes the object's tweens matching `filtro` without callbacks, last first.
  template <typename F>
  void RimuoviSuOggetto(GameObject* oggetto, F filtro);

  std::vector<TweenPtr> lista_;       // registration order; null where a tween left
  std::vector<TweenPtr> rilasciati_;  // removed tweens, released after the walk
  std::unordered_map<uint64_t, std::vector<Tween*>> perOggetto_;
  int inCammino_ = 0;
  bool buchi_ = false;
  int64_t frameCammino_ = -1;  // the frame whose per-frame walk has run
};

}  // namespace vc
