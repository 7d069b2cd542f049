/*
 * Runs one wrist launcher: firing, reloading, heat and the plug that can block it. Lancia starts a
 * routine that takes a missile from the pool, sends it along a curve to the target and adds heat,
 * while Update cools the barrel each frame and drives alarm and smoke. Three flags gate the work:
 * isLanciando until the reload ends, isSurriscaldato until the heat is gone, and isTappato while
 * the plug sits. Inizializza must supply the pool and its missiles before a shot can leave.
 */
#include "bosses/LanciaRazzi.h"

#include "bosses/IBersaglioPerMissile.h"
#include "bosses/Missile.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/CurvaBezier.h"
#include "framework/OrvelTween.h"
#include "framework/PoolSystem.h"
#include "framework/SquashAndStretch.h"
#include "framework/Transizione.h"
#include "framework/TransizioneExtensionMethod.h"
#include "presentation/Effetti.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "services/AudioManagerExtensionMethod.h"

#include <algorithm>

namespace vc {

namespace {

// The time the plug's transition takes to come or go (none: at once).
float TempoTransizione(GameObject* oggetto, bool entrata) {
  Transizione* t = oggetto ? oggetto->GetComponent<Transizione>() : nullptr;
  if (!t) return 0.0f;
  return entrata ? t->animazioneEntrata.TempoAnimazioneTotale() : t->animazioneUscita.TempoAnimazioneTotale();
}

}  // namespace

// The list has to hold the missiles of this same pool, as PrendiRazzoDaPool matches them by game
// object. The underwater handle is used only if one is set; otherwise the usual one serves there
// too.
void LanciaRazzi::Inizializza(PoolSystem* pool, Ambientazione ambientazione, std::vector<Missile*> missili) {
  poolRazzi = pool;
  listaMissili = std::move(missili);
  manigliaFinale_ = ambientazione == Ambientazione::Sottacqua && manigliaFinaleTraiettoriaSottacqua
                        ? manigliaFinaleTraiettoriaSottacqua
                        : manigliaFinaleTraiettoria;
}

Missile* LanciaRazzi::PrendiRazzoDaPool(GameObject* oggetto) const {
  for (Missile* m : listaMissili)
    if (m && m->GetGameObject() == oggetto) return m;
  return nullptr;
}

// True means the shot was accepted without overheating, not that a missile is in flight: that
// comes 0.1 s later and needs the target to be there still.
bool LanciaRazzi::Lancia(IBersaglioPerMissile* bersaglio) {
  if (isLanciando) return false;
  StartRoutine(RoutineLancia(bersaglio));
  return !isSurriscaldato;
}

Routine LanciaRazzi::RoutineLancia(IBersaglioPerMissile* bersaglio) {
  isLanciando = true;
  // The target is a bare pointer, so its game object is kept by Ref and tested after the wait,
  // before bersaglio is used again.
  Ref<GameObject> oggettoBersaglio(bersaglio && bersaglio->PrendiTransform() ? bersaglio->PrendiTransform()->GetGameObject()
                                                                              : nullptr);
  if (!isSurriscaldato && !isTappato) {
    AudioManagerExtensionMethod::Play(suonoEsplosione, 1.0f, 0.07f, 0.6f);
    if (squashCannone) squashCannone->PlayOneShot();
    Effetti::Play(particellaEsplosione);
    co_await WaitSeconds{0.1f};
    Transform* partenza = cannone ? cannone : GetTransform();
    // Without a target or a free object no missile leaves and no heat is added, but the reload
    // time still runs.
    GameObject* oggetto = poolRazzi && oggettoBersaglio.Get() ? poolRazzi->Instantiate(partenza->Position()) : nullptr;
    if (oggetto) {
      curvaTraiettoria = std::make_shared<CurvaBezier>(
          puntoInizialeTraiettoria ? puntoInizialeTraiettoria : partenza,
          manigliaInizialeTraiettoria ? manigliaInizialeTraiettoria : partenza,
          manigliaFinale_ ? manigliaFinale_ : partenza, bersaglio->PrendiTransform());
      if (Missile* missile = PrendiRazzoDaPool(oggetto)) {
        missile->Lancia(curvaTraiettoria, bersaglio);
        ++missiliLanciati;
      }
      riscaldamento += aumentoRiscaldamentoPerColpo;
      // With a threshold of 1 and 0.3 a shot, a fourth shot before any cooling would make 1.2; it
      // is held at 1 and the launcher overheats.
      if (riscaldamento >= sogliaRiscaldamento) {
        riscaldamento = sogliaRiscaldamento;
        isSurriscaldato = true;
      }
      piccoRiscaldamento = std::max(piccoRiscaldamento, riscaldamento);
    }
  }
  co_await WaitSeconds{tempoCaricamento};
  isLanciando = false;
}

void LanciaRazzi::Update() {
  const float dt = Time::DeltaTime();
  if (riscaldamento > 0.0f) {
    const float velocita = isSurriscaldato ? velocitaRaffreddamentoSurriscaldato : velocitaRaffreddamento;
    riscaldamento = std::max(0.0f, riscaldamento - dt * velocita);
    // The frame that brings the heat to 0 still passes here, so the barrel ends in its normal
    // colour.
    ColoraCannone();
  } else {
    // Overheating ends only at zero heat, not on dropping below the threshold, so the launcher
    // must cool right down before it fires again.
    isSurriscaldato = false;
    if (suonoAllarme && suonoAllarme->IsPlaying()) suonoAllarme->Stop();
    if (particelleFumoRicarica && particelleFumoRicarica->IsPlaying()) Effetti::Stop(particelleFumoRicarica);
  }
  if (isSurriscaldato) {
    if (particelleFumoRicarica && !particelleFumoRicarica->IsPlaying()) Effetti::Play(particelleFumoRicarica);
    if (suonoAllarme) {
      if (!suonoAllarme->IsPlaying()) suonoAllarme->Play();
      suonoAllarme->SetVolume(riscaldamento);
    }
  }
}

void LanciaRazzi::ColoraCannone() {
  if (materialeCannone) materialeCannone->SetColor("Colore", Color::Lerp(coloreNormale, coloreSurriscaldato, riscaldamento));
}

// isTappando_ covers the plug's coming, its stay and its going, so a request during one of these
// is ignored and does not lengthen the time.
void LanciaRazzi::Tappa(float tempo) {
  if (isTappando_) return;
  routineTappo_ = StartRoutine(RoutineTappa(tempo));
}

Routine LanciaRazzi::RoutineTappa(float tempo) {
  isTappando_ = true;
  if (tappo) TransizioneExtensionMethod::Appari(tappo);
  Effetti::Play(particelleTappo);
  co_await WaitSeconds{TempoTransizione(tappo, true)};
  // The plug blocks only once its entrance is over. With an entrance of 0.5 s and a tempo of 3, it
  // blocks from 0.5 s to 3.5 s.
  isTappato = true;
  co_await WaitSeconds{tempo};
  // Must be cleared before the call below, because Stappa returns at once while it is set.
  isTappando_ = false;
  Stappa();
}

// Ends only the timed routine: isTappato is left alone, so a plugged launcher stays plugged.
void LanciaRazzi::FermaTappo() {
  if (routineTappo_) StopRoutine(routineTappo_);
  routineTappo_ = {};
}

void LanciaRazzi::Stappa() {
  if (isTappando_) return;
  StartRoutine(RoutineStappa());
}

Routine LanciaRazzi::RoutineStappa() {
  isTappando_ = true;
  Effetti::Play(particelleTappoScomparso);
  if (tappo) TransizioneExtensionMethod::Scompari(tappo);
  AudioManagerExtensionMethod::Play(suonoStappo);
  // Shots are free again as the plug starts to leave, while isTappando_ holds off a new plug until
  // it has gone.
  isTappato = false;
  co_await WaitSeconds{TempoTransizione(tappo, false)};
  isTappando_ = false;
}

void LanciaRazzi::Ingorga(Azione callback) { StartRoutine(RoutineIngorga(std::move(callback))); }

// Builds up the burst by driving the cannon's stretch from 0 to -1, then calls back after one
// second. The Ref is tested at each step, since the tween may still run when the cannon's
// component is gone.
Routine LanciaRazzi::RoutineIngorga(Azione callback) {
  Ref<SquashAndStretch> squash(squashCannone);
  if (TweenPtr t = OrvelTween::Valore(this, 0.0f, -1.0f, 1.0f))
    t->SetOnUpdate(std::function<void(float)>([squash](float v) {
      if (SquashAndStretch* s = squash.Get()) s->stretch = v;
    }));
  AudioManagerExtensionMethod::Play(suonoCaricaIngorgo);
  co_await WaitSeconds{1.0f};
  if (callback) callback();
}

}  // namespace vc
