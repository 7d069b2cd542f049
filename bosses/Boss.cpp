/*
 * Directs the boss fight: places the two hands, brings them in one after the other, sets them
 * acting and decides when the climber dies or the fight is over. Inizializza must come first,
 * since it stores the climber, switches and card callbacks that the rest reads; Entra then runs
 * the timed entrance. Hits and deaths of the hands come in through ManoColpita, which steps the
 * tutorial by a hit count, and ManoMorta. Hands and climber are held by Ref and tested on use.
 */
#include "bosses/Boss.h"

#include "bosses/ControllerLanciaRazzi.h"
#include "bosses/LanciaRazzi.h"
#include "bosses/ManoBoss.h"
#include "engine/RunReport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "ladder/Giocatore.h"
#include "services/MusicManager.h"

namespace vc {

// With the tutorial on, CPU starts false and the hands do not act by themselves until hit 12;
// otherwise they start once the entrance is over.
void Boss::Inizializza(const Contesto& contesto) {
  giocatore.Reset(contesto.giocatore);
  variabili = contesto.variabili;
  ambientazione = contesto.ambientazione;
  tutorialBreakEnergySphere_ = contesto.tutorialBreakEnergySphere;
  tutorialDontTapToExplode_ = contesto.tutorialDontTapToExplode;
  ImpostaDifficolta(variabili.difficoltaBoss);
  isTutorial = variabili.tutorialBossNecessario;
  CPU = !isTutorial;
  colpiRicevuti = 0;
  finito = false;
  GetGameObject()->SetActive(true);
  Ref<Boss> io(this);
  RunReport::SetContributor("boss", [io](Json& sezione) {
    if (const Boss* b = io.Get()) b->CompilaRapporto(sezione);
  });

  ManoBoss* destra = manoDestra.Get();
  if (!destra) {
    Debug::LogError("Boss: manca la mano destra");
    return;
  }
  Transform* td = destra->GetTransform();
  // Shifted before the mirroring below, so that a left hand created there gets the mirrored place.
  if (ambientazione == Ambientazione::Sottacqua) td->SetPosition(td->Position() - Vector3(10, 0, 0));
  if (!manoSinistra.Get() && modelloMano) {
    // Mirrored across the boss's own axis (the ladder's), which need not be world X = 0.
    const Vector3 p = GetTransform()->InverseTransformPoint(td->Position());
    // A right hand at local (30, 5, 2) puts the copy at (-30, 5, 2). A left hand that is already
    // set is kept and not moved.
    if (GameObject* copia = InstantiateLocal(modelloMano, GetTransform())) {
      copia->GetTransform()->SetLocalPositionAndRotation(Vector3(-p.x, p.y, p.z), Quaternion(1, 0, 0, 0));
      manoSinistra.Reset(copia->GetComponent<ManoBoss>());
    }
  }
  Giocatore* g = giocatore.Get();
  // Sides are crossed: the boss's left hand is paired with the climber's right one, the same
  // pairing ControllerLanciaRazzi::Spara uses for its targets.
  if (ManoBoss* sinistra = manoSinistra.Get()) sinistra->Inizializza(this, g ? g->manoDestra : nullptr, Direzione::Left);
  destra->Inizializza(this, g ? g->manoSinistra : nullptr, Direzione::Right);
}

void Boss::OnDestroy() { RunReport::RemoveContributor("boss"); }

void Boss::CompilaRapporto(Json& s) const {
  s["difficulty"] = difficolta;
  s["livesPerHand"] = parametriDifficolta.vitaMano;
  for (auto [nome, rif] : {std::pair{"rightHand", &manoDestra}, std::pair{"leftHand", &manoSinistra}})
    if (const ManoBoss* m = rif->Get()) {
      Json& mano = s[nome];
      mano["lives"] = m->vita;
      mano["dead"] = m->isMorto;
      mano["actions"] = m->azioniCompiute;
    }
  s["defeated"] = finito;
  s["projectilesFired"] = proiettiliSparati;
  s["projectilesBroken"] = proiettiliRotti;
  s["projectilesThrough"] = proiettiliArrivati;
  s["plugs"] = tappi;
  const Giocatore* g = giocatore.Get();
  if (auto* c = g ? dynamic_cast<const ControllerLanciaRazzi*>(g->controllerLanciaRazzi) : nullptr) {
    Json& missili = s["missiles"];
    for (auto [nome, l] : {std::pair{"left", c->lanciaRazziSinistra}, std::pair{"right", c->lanciaRazziDestra}})
      if (l) missili[nome] = {{"fired", l->missiliLanciati}, {"heatPeak", l->piccoRiscaldamento}};
  }
}

void Boss::ImpostaDifficolta(float nuovaDifficolta) {
  difficolta = nuovaDifficolta;
  parametriDifficolta.CalcolaLimiti(difficolta);
}

void Boss::Entra(float delay) { StartRoutine(RoutineEntra(delay)); }

// Parks both hands at local height 1100 and puts each back in its own place just before its
// entrance. With a delay of 1 s the right hand enters at 1.0 s, the left at 1.1 s, and with CPU
// set both start acting at 4.1 s.
Routine Boss::RoutineEntra(float delay) {
  Ref<ManoBoss> destra = manoDestra, sinistra = manoSinistra;
  Vector3 posDestra(0), posSinistra(0);
  for (auto [mano, pos] : {std::pair{destra.Get(), &posDestra}, std::pair{sinistra.Get(), &posSinistra}}) {
    if (!mano) continue;
    *pos = mano->GetTransform()->LocalPosition();
    mano->GetTransform()->SetLocalPosition(Vector3(pos->x, 1100.0f, pos->z));
  }
  co_await WaitSeconds{delay};
  if (ManoBoss* m = destra.Get()) {
    m->GetTransform()->SetLocalPosition(posDestra);
    m->Entra();
  }
  co_await WaitSeconds{0.1f};
  if (ManoBoss* m = sinistra.Get()) {
    m->GetTransform()->SetLocalPosition(posSinistra);
    m->Entra();
  }
  co_await WaitSeconds{3.0f};
  if (CPU)
    for (ManoBoss* m : {destra.Get(), sinistra.Get()})
      if (m && !m->isMorto) m->IniziaCPU();
}

void Boss::ColpisciGiocatoreConProiettile(Direzione) {
  ++proiettiliArrivati;
  if (Giocatore* g = giocatore.Get()) g->Muori(TipoMorte::Caduta);
}

// A struck hand with 2 lives left survives, with 1 it does not. A hand other than colpita loses
// nothing, so being alive is enough for it.
bool Boss::SopravviveAlColpo(const ManoBoss* mano, const ManoBoss* colpita) {
  // The hit is counted before the life is taken: a hand on its last life dies of it.
  return mano && !mano->isMorto && !(mano == colpita && mano->vita <= 1);
}

ManoBoss* Boss::ManoViva(bool preferisciDestra, const ManoBoss* colpita) const {
  ManoBoss* prima = preferisciDestra ? manoDestra.Get() : manoSinistra.Get();
  ManoBoss* seconda = preferisciDestra ? manoSinistra.Get() : manoDestra.Get();
  if (SopravviveAlColpo(prima, colpita)) return prima;
  if (SopravviveAlColpo(seconda, colpita)) return seconda;
  return nullptr;
}

// Counts only tutorial hits on a living hand while the climber lives. The count rises by one and
// is compared with ==, so each step is reached once per Inizializza.
void Boss::ManoColpita(ManoBoss* mano) {
  Giocatore* g = giocatore.Get();
  if (!isTutorial || !mano || mano->isMorto || !g || g->isMorto) return;
  ++colpiRicevuti;
  if (colpiRicevuti == 1) {
    // Chosen here, while the struck hand is known: the fallback in TutorialBreakEnergySphere calls
    // ManoViva without it and could pick a hand that this very hit kills.
    manoTutorial_.Reset(ManoViva(true, mano));
    TutorialBreakEnergySphere();
  } else if (colpiRicevuti == 7) {
    manoTutorial_.Reset(ManoViva(false, mano));
    TutorialDontTap();
  } else if (colpiRicevuti == 12) {
    CPU = true;
    // Only a hand that lives on starts acting: a dead one never acts again.
    for (ManoBoss* m : {manoDestra.Get(), manoSinistra.Get()})
      if (SopravviveAlColpo(m, mano)) m->IniziaCPU();
  }
}

void Boss::TutorialBreakEnergySphere() {
  if (!manoTutorial_.Get()) manoTutorial_.Reset(ManoViva(true));
  StartRoutine(RoutineBreakEnergySphere());
}

// Taps go off first, then the hand fires, and the card shows 0.6 s later.
Routine Boss::RoutineBreakEnergySphere() {
  if (Giocatore* g = giocatore.Get()) g->SetCanTap(false);
  // The right hand fires the lesson's projectile, the left one if the right is already gone.
  if (ManoBoss* m = manoTutorial_.Get()) m->Spara(1, false);
  manoTutorial_.Reset();
  co_await WaitSeconds{0.6f};
  if (tutorialBreakEnergySphere_) tutorialBreakEnergySphere_();
}

void Boss::TutorialDontTap() {
  if (!manoTutorial_.Get()) manoTutorial_.Reset(ManoViva(false));
  StartRoutine(RoutineDontTap());
}

Routine Boss::RoutineDontTap() {
  if (Giocatore* g = giocatore.Get()) g->SetCanTap(false);
  if (ManoBoss* m = manoTutorial_.Get()) m->Tappa(false);
  manoTutorial_.Reset();
  co_await WaitSeconds{1.4f};
  if (tutorialDontTapToExplode_) tutorialDontTapToExplode_();
}

// The dying hand must have isMorto set before this is called, or the fight does not end. A missing
// hand counts as dead, and finito lets the ending run only once.
void Boss::ManoMorta() {
  ManoBoss* d = manoDestra.Get();
  ManoBoss* s = manoSinistra.Get();
  if ((d && !d->isMorto) || (s && !s->isMorto) || finito) return;
  finito = true;
  Debug::Log("Boss sconfitto!");
  if (Giocatore* g = giocatore.Get())
    if (!g->isMorto) g->EsciDaModalitaLanciarazzi();
  if (MusicManager* musica = MusicManager::Instance()) musica->Stop(8.0f);
}

}  // namespace vc
