// Mano: one of the climber's two hands. A hand never moves by physics: every
// move is a tween of its world height (x for the shimmy) run by the tween
// engine. When a move's tween completes, the hand probes for a rung with a
// small sphere at its palm (the probe layers only), grips what it finds,
// applies that rung kind's effect on the hand and the climber, and reports the
// grip or the miss to the climber; a hand that closes on air either recovers
// (climbs back, steps down) or the climber falls. The rung's own side of each
// effect lives in Piolo and its modules.
//
// What happens when a move ends (the probe's outcome and each rung kind's
// effect) is the hand's piece ContattiMano; the operations of the same names
// here forward to it.
//
// Moves chain only through tween completions: a new move cancels the running
// move tween (its cancel event fires, its completion never does). Heights are
// world units; one rung slot is Costanti::distanzaPioliY (10) high.
#pragma once

#include "core/Skin.h"
#include "core/TipoMano.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/LayerMask.h"
#include "engine/Math.h"
#include "framework/OrvelFramework.h"
#include "ladder/ImpostazioniMano.h"
#include "ladder/TipiGiocatore.h"
#include "presentation/IPresaMano.h"

#include <array>
#include <memory>

namespace vc {

class AudioSource;
class Collider;
class ContattiMano;
class Giocatore;
class ManoGrafica;
class ParticleSystem;
class Piolo;
class Transform;
class Tween;

// The move that just completed.
enum class TipoAzione : int32_t {
  Sali = 0,
  Scendi = 1,
  Salta = 2,
  SaltaSecondario = 3,
  Appenditi = 4,
  AppenditiSecondario = 5,
  Shimmy = 6,
  VolandoRazzo = 7,
  Morendo = 8,
  Teletrasporto = 9,
};

enum class DirezioneShimmy : int32_t { Sinistra = 0, Destra = 1 };

const char* NomeTipoMano(TipoMano tipo);

class Mano : public Component, public IPresaMano {
 public:
  Mano();
  ~Mano() override;

  // ---- editor-set ----
  TipoMano tipoMano = TipoMano::Sinistra;
  Giocatore* giocatore = nullptr;            // owning climber (the hands are its children)
  float raggioControlloAzioneFinita = 1.0f;  // world units, radius of the rung probe
  int layerMaskControlloAzioneFinita = LayerMask::kDefaultRaycastLayers;  // layers the probe sees (the rungs)
  Transform* puntoDiControlloAzioneFinita = nullptr;  // centre of the probe (the palm)
  ManoGrafica* manoGrafica = nullptr;
  AudioSource* audioSource = nullptr;        // move sounds
  AudioClipPtr suonoBruciato;
  AudioClipPtr suonoDannoBucato;
  AudioSource* audioSourceIncandescente = nullptr;  // looping sizzle while burning
  ParticleSystem* particellePreso = nullptr;
  ParticleSystem* particelleMancato = nullptr;
  ParticleSystem* particelleFumo = nullptr;
  ParticleSystem* particelleBruciando = nullptr;
  ParticleSystem* particelleBucato = nullptr;

  // ---- runtime state ----
  Ref<Piolo> pioloCorrente;
  Ref<Piolo> ultimoPioloPreso;
  Ref<Piolo> penultimoPioloPreso;
  bool HasPioloCorrente() const override;  // for the hand graphics
  bool isBruciando = false;
  float timerBruciato = 0.0f;  // s spent burning
  bool inizializzata = false;
  Vector3 deltaMovimento{0.0f};
  Vector3 oldPosizione{0.0f};
  float distanzaPioliY = 0.0f;  // set on creation
  float distanzaPioliX = 0.0f;

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider* other) override;

  // ---- helpers ----
  bool IsDestra() const;
  bool IsSinistra() const;
  Mano* Inversa();  // the other hand, null without a climber
  float CoordinataPioloPiuVicino(TipoSnap tipoSnap = TipoSnap::Snap) const;
  bool IsManoPiuInAlto();
  bool IsManoPiuInBasso();
  bool IsOnPioloVietatoScambiareMani() const;
  // Sphere overlap at the palm on the probe layers; the first collider or null.
  Collider* PrendiColliderToccato();
  void SvuotaCollider();
  // The rung on the collider the probe found, or on its parents.
  static Piolo* PioloDelCollider(Collider* collider);
  void Suono(const AudioClipPtr& clip);
  void SetBruciando(bool valore);
  void Inizializza(ImpostazioniMano* impostazioni, Skin skin);
  ImpostazioniMano* GetImpostazioniMano();
  void SetPioloCorrente(Piolo* piolo);
  void PioloLasciato();
  void PioloPreso(bool nonContareCombo = false, bool canTapAttivo = true);
  void PioloMancato();
  void Blocca();

  // ---- moves ----
  void Sali(int pioli = 2, bool nonContareCombo = false, bool canTapAttivo = true,
            bool permettiDueManiSulloStessoPiolo = false);
  void Vola(int pioli = 10, float velocita = 1.5f, bool nonContareCombo = false);
  void Scendi(int pioli = 2, float velocita = 0.0f);
  void ScendiDelay(int pioli = 2, float velocita = 0.0f, float delay = 0.0f);
  void Salta(int pioli = 12);
  void SaltaSecondario(float coordinataDiPartenza, int pioli = 12);
  void Appenditi();
  void Shimmy(DirezioneShimmy direzione);
  void Teletrasporta(int pioli, float coordinataPartenza = 0.0f);
  void Muori(TipoMorte tipoMorte);
  // The respawn flight to a rung's height (no probe at the end: the climber's respawn ends it).
  void MuoviPerRinascita(float altezza, float durata);

  // ---- completion and rung contact ----
  void AzioneCompletata(TipoAzione azione, bool nonContareCombo = false, bool canTapAttivo = true,
                        bool permettiDueManiSulloStessoPiolo = false);
  void PioloToccato(Piolo* piolo);
  void ToccaPioloElettrico(Piolo* piolo);
  void ToccaPioloSpezzato(Piolo* piolo);
  void ToccaPioloMobile(Piolo* piolo);
  void ToccaPioloMagnetico(Piolo* piolo);
  void ToccaPioloGhiacciato(Piolo* piolo);
  void ToccaPioloIncandescente(Piolo* piolo);
  void ToccaPioloSalterino(Piolo* piolo);
  void ToccaPioloRazzo(Piolo* piolo);
  void ToccaPioloTeletrasporto(Piolo* piolo);
  void ToccaPioloInvertito(Piolo* piolo);
  void ToccaPioloSpinato(Piolo* piolo);

  // The running move tween (height or x), null when none runs.
  Tween* TweenMovimento() const;

 private:
  friend class ContattiMano;

  // The delayed steps down (electrocution, slip, rage-mode miss): nothing once the climber is dead.
  void ScendiSeVivo(int pioli, float velocita = 0.0f);
  void CancellaTweenMovimento();
  void MuoviVerso(float altezza, float tempo, const CurvaPtr& curva, float delay, TipoAzione azione,
                  bool nonContareCombo = false, bool canTapAttivo = true, bool permettiDueMani = false);
  void LogMossa(const char* testo) const;
  bool DebugLog() const;
  float Altezza() const;  // this hand's world height

  ImpostazioniMano* impostazioni_ = nullptr;  // shared, owned by the climber
  ImpostazioniMano impostazioniProprie_;      // used only by a hand with no climber
  Mano* manoInversa_ = nullptr;  // resolved lazily through the climber
  std::array<Collider*, 1> colliderAzioneFinita_{};  // the probe's result buffer
  std::shared_ptr<Tween> tweenMovimento_;  // the current move tween (height or x)
  std::shared_ptr<Tween> tweenScala_;      // the teleport's scale punch
  std::unique_ptr<ContattiMano> contatti_;
};

}  // namespace vc
