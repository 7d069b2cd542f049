/*
 * Runs one boss hand as a chain of coroutines. ScegliProssimaAzione picks a rest, a burst or a
 * plug; that action's routine ends in AzioneConclusa, which starts a pause, and after it the next
 * choice follows if the boss's CPU flag is still set. AvviaAzione keeps them all in one slot, so a
 * new action replaces the one under way. Damage arrives separately through PrendiDanno, and the
 * last life leads to RoutineMuori, which empties the slot. Inizializza must come first: it
 * supplies the boss, the side and the lives.
 */
#include "bosses/ManoBoss.h"

#include "bosses/Boss.h"
#include "bosses/ControllerLanciaRazzi.h"
#include "bosses/LanciaRazzi.h"
#include "bosses/ProiettileBoss.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Muovi.h"
#include "framework/OrvelFramework.h"
#include "framework/PoolSystem.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "presentation/Effetti.h"
#include "presentation/ManoGrafica.h"
#include "render/ParticleSystem.h"
#include "services/AudioManagerExtensionMethod.h"

#include <array>

namespace vc {

namespace {

void Suona(const AudioClipPtr& clip) { AudioManagerExtensionMethod::Play(clip, 1.0f, 0.0f, 1.0f); }

}  // namespace

// The lives are copied from vitaMano here, so the boss's difficulty values must be computed before
// this call; a later change does not reach the hand.
void ManoBoss::Inizializza(Boss* b, Mano* manoBersaglio, Direzione d) {
  boss = b;
  direzione = d;
  azioneDispari = IsSinistra();
  vitaMassima = b ? b->parametriDifficolta.vitaMano : 1;
  bersaglioProiettili.Reset(manoBersaglio ? manoBersaglio->GetTransform() : nullptr);
  if (manoGrafica && b) {
    if (!manoGrafica->IsVestita())
      manoGrafica->Inizializza(IsSinistra() ? b->variabili.skinBossSinistra : b->variabili.skinBossDestra);
    if (IsSinistra() && manoGrafica->nodoSkin) {
      Vector3 scala = manoGrafica->nodoSkin->LocalScale();
      // Flipped only while positive, so a second Inizializza does not turn a mirrored left hand
      // back into a right one.
      if (scala.x > 0.0f) scala.x = -scala.x;
      manoGrafica->nodoSkin->SetLocalScale(scala);
    }
  }
  if (poolProiettili) {
    // The pool may report back after the hand is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    Ref<ManoBoss> io(this);
    poolProiettili->Inizializza([io] {
      if (ManoBoss* m = io.Get()) m->PoolPronto();
    });
  }
  vita = vitaMassima;
  isMorto = isMorendo = isAzioneInCorso = false;
}

void ManoBoss::PoolPronto() {
  // Cleared first, so a repeated call does not list a projectile twice.
  listaProiettili.clear();
  for (const Ref<GameObject>& o : poolProiettili->oggettiPool)
    if (GameObject* go = o.Get())
      if (auto* p = go->GetComponent<ProiettileBoss>()) {
        Ref<ManoBoss> io(this);
        p->callbackRotto = [io] {
          if (ManoBoss* m = io.Get())
            if (m->boss) ++m->boss->proiettiliRotti;
        };
        listaProiettili.push_back(p);
      }
  poolProiettiliInizializzato = true;
}

void ManoBoss::Entra() {
  if (manoGrafica) manoGrafica->SetTriggerAnimazione(TriggerAnimazione::Boss_Entra);
}

Transform* ManoBoss::PrendiTransform() const {
  return posizioneColpitoDaMissile ? posizioneColpitoDaMissile : GetTransform();
}

// The pause after an action also passes through AvviaAzione, so the count restarts there too.
void ManoBoss::Update() { tempoAzione += Time::DeltaTime(); }

void ManoBoss::AvviaAzione(Routine routine) {
  if (isMorto) return;  // a dead hand never acts again
  tempoAzione = 0.0f;
  if (routineAzione_) StopRoutine(routineAzione_);
  routineAzione_ = StartRoutine(std::move(routine));
}

void ManoBoss::ScegliProssimaAzione() {
  if (isMorto || !boss) return;
  const float d = boss->difficolta;
  // On its odd turns the hand may be forced to rest, less often as difficulty rises: at 0.25 a
  // draw of 0.6 rests, while 0.1 goes on to the weighted choice. The flag flips either way, so
  // forced rests never come twice running.
  if (azioneDispari && OrvelFramework::ValoreUniforme() > d) {
    Aspetta();
    azioneDispari = !azioneDispari;
    return;
  }
  // The order must match the weights in percentualiAzioniDaCompiere, which are paired with these
  // entries by position.
  static constexpr std::array<TipoAzioneBoss, 3> kAzioni{TipoAzioneBoss::Aspetta, TipoAzioneBoss::Spara,
                                                         TipoAzioneBoss::Tappa};
  const std::vector<float> pesi = boss->parametriDifficolta.percentualiAzioniDaCompiere.Calcola(d);
  const TipoAzioneBoss scelta = OrvelFramework::ValoreCasuale(kAzioni, pesi);
  azioneDispari = !azioneDispari;
  switch (scelta) {
    case TipoAzioneBoss::Aspetta: Aspetta(); break;
    case TipoAzioneBoss::Tappa: Tappa(); break;
    case TipoAzioneBoss::Spara: {
      static constexpr std::array<int, 4> kColpi{1, 2, 3, 4};
      const std::vector<float> pesiColpi = boss->parametriDifficolta.percentualiNumeroProiettiliDaSparare.Calcola(d);
      Spara(OrvelFramework::ValoreCasuale(kColpi, pesiColpi));
      break;
    }
  }
}

void ManoBoss::Aspetta(bool dopo) {
  ultimaAzione = TipoAzioneBoss::Aspetta;
  AvviaAzione(RoutineAspetta(dopo));
}

void ManoBoss::Spara(int colpi, bool dopo) {
  ultimaAzione = TipoAzioneBoss::Spara;
  AvviaAzione(RoutineSpara(colpi, dopo));
}

void ManoBoss::Tappa(bool dopo) {
  ultimaAzione = TipoAzioneBoss::Tappa;
  AvviaAzione(RoutineTappa(dopo));
}

// With dopo set, the interval is waited twice, here and in RoutineAzioneConclusa: at the default 3
// s the next choice comes after about 6 s.
Routine ManoBoss::RoutineAspetta(bool dopo) {
  isAzioneInCorso = true;
  co_await WaitSeconds{boss ? boss->parametriDifficolta.intervalloTraAzioni : 3.0f};
  isAzioneInCorso = false;
  ++azioniCompiute;
  if (dopo) AzioneConclusa(TipoAzioneBoss::Aspetta);
}

// Each shot costs a 0.2 s wind-up plus the interval between shots, so three shots at the default
// 0.2 s take about 1.2 s. A count of 0 fires nothing but still counts as a completed action.
Routine ManoBoss::RoutineSpara(int colpi, bool dopo) {
  isAzioneInCorso = true;
  for (int i = 0; i < colpi; ++i) {
    if (manoGrafica) manoGrafica->SetTriggerAnimazione(TriggerAnimazione::Boss_Spara);
    co_await WaitSeconds{0.2f};
    AudioManagerExtensionMethod::Play(suonoSparo, 1.0f, 0.06f, 1.0f);
    // Read after the wind-up, so the shot leaves from where the hand is now, not where it was when
    // the animation began.
    const Vector3 partenza = posizioneSpawnProiettile ? posizioneSpawnProiettile->Position() : GetTransform()->Position();
    if (particellaSparo) {
      particellaSparo->GetTransform()->SetPosition(partenza);
      Effetti::Play(particellaSparo);
    }
    GameObject* oggetto = poolProiettili ? poolProiettili->Instantiate(partenza) : nullptr;
    if (ProiettileBoss* p = PrendiProiettile(oggetto)) {
      // The hit callback captures the boss reference and the side by value, not the hand, so a
      // projectile that outlives the hand can still report its hit.
      Ref<Boss> rifBoss(boss);
      const Direzione d = direzione;
      p->Spawna(bersaglioProiettili.Get(), boss ? boss->parametriDifficolta.tempoProiettile : 3.0f, [rifBoss, d] {
        if (Boss* b = rifBoss.Get()) b->ColpisciGiocatoreConProiettile(d);
      });
      if (boss) ++boss->proiettiliSparati;
    } else if (oggetto) {
      oggetto->SetActive(false);  // not one of this hand's projectiles: never launched
    }
    co_await WaitSeconds{boss ? boss->parametriDifficolta.intervalloSpariConsecutivi : 0.2f};
  }
  isAzioneInCorso = false;
  ++azioniCompiute;
  if (dopo) AzioneConclusa(TipoAzioneBoss::Spara);
}

Routine ManoBoss::RoutineTappa(bool dopo) {
  isAzioneInCorso = true;
  if (manoGrafica) manoGrafica->SetTriggerAnimazione(TriggerAnimazione::Boss_Snap);
  Effetti::Play(particellaTappa);
  co_await WaitSeconds{0.6f};
  Suona(suonoSnap);
  co_await WaitSeconds{0.15f};
  Suona(suonoTappo);
  const float tempo = boss ? boss->parametriDifficolta.tempoTappo : 4.0f;
  Giocatore* g = boss ? boss->giocatore.Get() : nullptr;
  // Without a climber, or with another kind of controller, the plug is skipped but the routine
  // keeps its full timing.
  if (auto* controller = g ? dynamic_cast<ControllerLanciaRazzi*>(g->controllerLanciaRazzi) : nullptr) {
    LanciaRazzi* l = IsSinistra() ? controller->lanciaRazziDestra : controller->lanciaRazziSinistra;
    if (l) {
      l->Tappa(tempo);
      if (boss) ++boss->tappi;
    }
  }
  // The hand stays busy for the time it asked the plug to last. With the default 4 s, the 0.75 s
  // lead-in and the 3 s pause, the next choice comes after about 7.75 s.
  co_await WaitSeconds{tempo};
  isAzioneInCorso = false;
  ++azioniCompiute;
  if (dopo) AzioneConclusa(TipoAzioneBoss::Tappa);
}

// Replaces the routine in the shared slot, which is the very one calling it, so action routines
// update their flag and counter first and call this last.
void ManoBoss::AzioneConclusa(TipoAzioneBoss) { AvviaAzione(RoutineAzioneConclusa()); }

Routine ManoBoss::RoutineAzioneConclusa() {
  co_await WaitSeconds{boss ? boss->parametriDifficolta.intervalloTraAzioni : 3.0f};
  // CPU is read after the pause, so clearing it at any moment before then ends the chain.
  if (boss && boss->CPU) ScegliProssimaAzione();
}

// Matches by object identity. Until PoolPronto has filled the list nothing matches, and
// RoutineSpara hides the object instead of launching it.
ProiettileBoss* ManoBoss::PrendiProiettile(GameObject* oggetto) const {
  if (!oggetto) return nullptr;
  for (ProiettileBoss* p : listaProiettili)
    if (p && p->GetGameObject() == oggetto) return p;
  return nullptr;
}

void ManoBoss::ColpitoDalMissile(Missile*) { PrendiDanno(); }

void ManoBoss::PrendiDanno() {
  if (isMorto) return;
  // The boss is told before the life is taken, so during ManoColpita vita still holds the count
  // from before this hit.
  if (boss) boss->ManoColpita(this);
  if (manoGrafica) manoGrafica->SetDanneggiato(0.1f);
  AudioManagerExtensionMethod::Play(suonoColpita, 1.0f, 0.1f, 0.8f);
  if (scriptMovimento) scriptMovimento->PlayOneShot();
  --vita;
  if (vita <= 0) Muori();
}

void ManoBoss::Muori() {
  if (isMorendo || isMorto) return;
  // Started outside the action slot, because RoutineMuori stops whatever is in that slot and would
  // otherwise stop itself.
  StartRoutine(RoutineMuori());
}

Routine ManoBoss::RoutineMuori() {
  if (routineAzione_) StopRoutine(routineAzione_);
  routineAzione_ = {};
  isAzioneInCorso = false;
  // Set before ManoMorta, so a boss that asks IsVivo from there already sees this hand as dead;
  // from here on AvviaAzione refuses new actions.
  isMorendo = isMorto = true;
  Debug::Log("Mano morta!");
  Suona(suonoMorte);
  if (manoGrafica) manoGrafica->SetTriggerAnimazione(TriggerAnimazione::Boss_Muori);
  if (boss) boss->ManoMorta();
  // Projectiles still in flight are broken along with the hand; inactive ones and those already
  // breaking are passed over.
  for (ProiettileBoss* p : listaProiettili)
    if (p && p->GetGameObject()->ActiveSelf() && !p->isDistruggendo) p->Distruggi();
  // The flag is shared through the boss, so another hand of the same boss also stops choosing
  // unless something sets it again.
  if (boss) boss->CPU = false;
  co_await NextFrame{};
  isMorendo = false;
  // The object stays active for 4 s so the death animation can be seen before it is hidden.
  co_await WaitSeconds{4.0f};
  GetGameObject()->SetActive(false);
}

}  // namespace vc
