/*
 * Links the climber's firing requests to the launcher on each wrist. Inizializza starts a routine
 * that waits for both climber hands, finds their launchers, fills the missile pools and gives each
 * launcher its pool and missile list. Spara then either refuses, bursts a plugged launcher or
 * passes a target to LanciaRazzi::Lancia. A burst comes back through LanciarazziEsploso, which
 * blows the climber up after a short effect.
 */
#include "bosses/ControllerLanciaRazzi.h"

#include "bosses/Boss.h"
#include "bosses/LanciaRazzi.h"
#include "bosses/ManoBoss.h"
#include "bosses/Missile.h"
#include "bosses/OrologioDaPolso.h"
#include "bosses/ProiettileBoss.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/PoolSystem.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "presentation/Effetti.h"
#include "presentation/ManoGrafica.h"
#include "services/AudioManagerExtensionMethod.h"

namespace vc {

namespace {

// Follows hand, graphics, wristwatch and launcher, and gives null as soon as one link is missing
// or the watch is of another type.
LanciaRazzi* LanciaRazziDi(Mano* mano) {
  if (!mano || !mano->manoGrafica) return nullptr;
  auto* orologio = dynamic_cast<OrologioDaPolso*>(mano->manoGrafica->orologio);
  return orologio ? orologio->lanciaRazzi : nullptr;
}

std::vector<Missile*> Missili(PoolSystem* pool) {
  std::vector<Missile*> lista;
  if (!pool) return lista;
  for (const Ref<GameObject>& o : pool->oggettiPool)
    if (GameObject* go = o.Get())
      if (Missile* m = go->GetComponent<Missile>()) lista.push_back(m);
  return lista;
}

}  // namespace

void ControllerLanciaRazzi::Inizializza(Giocatore* g) {
  if (isInizializzando) return;
  giocatore.Reset(g);
  StartRoutine(RoutineInizializza());
}

// Looks again each frame until both hands are initialised, and gives up if the climber goes away
// meanwhile. isInizializzando is cleared on both ways out, so a later Inizializza can start over.
Routine ControllerLanciaRazzi::RoutineInizializza() {
  isInizializzando = true;
  while (true) {
    Giocatore* g = giocatore.Get();
    if (!g) {
      isInizializzando = false;
      co_return;
    }
    if (g->manoDestra && g->manoDestra->inizializzata && g->manoSinistra && g->manoSinistra->inizializzata) break;
    co_await NextFrame{};
  }
  Giocatore* g = giocatore.Get();
  lanciaRazziDestra = LanciaRazziDi(g->manoDestra);
  lanciaRazziSinistra = LanciaRazziDi(g->manoSinistra);
  // The lists are read straight after the request: the pools fill at once.
  for (PoolSystem* pool : {poolMissiliDestra, poolMissiliSinistra})
    if (pool) {
      pool->delay = 0.0f;
      pool->tempoYieldCiclo = 0.0f;
      pool->Inizializza();
    }
  listaMissiliDestra = Missili(poolMissiliDestra);
  listaMissiliSinistra = Missili(poolMissiliSinistra);
  const Ambientazione ambientazione = boss.Get() ? boss.Get()->ambientazione : Ambientazione::Cielo;
  if (lanciaRazziDestra) lanciaRazziDestra->Inizializza(poolMissiliDestra, ambientazione, listaMissiliDestra);
  if (lanciaRazziSinistra) lanciaRazziSinistra->Inizializza(poolMissiliSinistra, ambientazione, listaMissiliSinistra);
  // One missing launcher is only a warning: the other side still works, and Spara refuses for the
  // side that is null.
  if (!lanciaRazziDestra || !lanciaRazziSinistra) Debug::LogWarning("ControllerLanciaRazzi: un polso non ha il lanciarazzi");
  inizializzato = true;
  isInizializzando = false;
}

// Marks the projectile it picks, so the next shot takes another. With projectiles at heights 300,
// 120 and 120, successive calls give the second, the third, the first and then the hand, which is
// not marked here and can be chosen again.
IBersaglioPerMissile* ControllerLanciaRazzi::ScegliBersaglio(ManoBoss* mano) {
  if (!mano) return nullptr;
  ProiettileBoss* scelto = nullptr;
  for (ProiettileBoss* p : mano->listaProiettili) {
    if (!p || !p->attivo || p->bersagliato) continue;
    if (!scelto || p->GetTransform()->Position().y < scelto->GetTransform()->Position().y) scelto = p;
  }
  if (scelto) {
    scelto->bersagliato = true;
    return scelto;
  }
  return mano;
}

bool ControllerLanciaRazzi::Spara(Direzione lato) {
  LanciaRazzi* lanciaRazzi = lato == Direzione::Left ? lanciaRazziSinistra : lanciaRazziDestra;
  Boss* b = boss.Get();
  ManoBoss* avversaria = b ? (lato == Direzione::Left ? b->manoDestra.Get() : b->manoSinistra.Get()) : nullptr;
  if (!lanciaRazzi || lanciaRazzi->isLanciando) return false;
  // The plug is tested before the heat, so a launcher that is both plugged and overheated bursts.
  if (lanciaRazzi->isTappato) {
    if (Giocatore* g = giocatore.Get()) g->SetCanTap(false);
    Ref<ControllerLanciaRazzi> io(this);
    lanciaRazzi->Ingorga([io] {
      if (ControllerLanciaRazzi* c = io.Get()) c->LanciarazziEsploso();
    });
    // Stops the plug's timer, which would otherwise unplug the launcher while the burst is
    // building up.
    lanciaRazzi->FermaTappo();
    return false;
  }
  if (lanciaRazzi->isSurriscaldato) {
    AudioManagerExtensionMethod::Play(lanciaRazzi->suonoScarico, 1.0f, 0.07f, 1.0f);
    return false;
  }
  // Picked only after the refusals above, because picking marks the projectile: a refused shot
  // would leave it targeted with no missile on its way.
  IBersaglioPerMissile* bersaglio = ScegliBersaglio(avversaria);
  if (!bersaglio) return false;
  return lanciaRazzi->Lancia(bersaglio);
}

void ControllerLanciaRazzi::LanciarazziEsploso() { StartRoutine(RoutineEsploso()); }

Routine ControllerLanciaRazzi::RoutineEsploso() {
  Effetti::Play(particellaEsplosione);
  co_await WaitSeconds{0.1f};
  if (Giocatore* g = giocatore.Get()) g->Esplodi(true, true, true);
}

}  // namespace vc
