// One frame of a boss fight in the "Gioco" scene at 1/60 s: the level
// controller, the climber in rocket mode, 300 live rungs of every kind, the
// two boss hands, 20 boss projectiles in flight and 10 homing missiles with
// their trails, each following its target along a Bezier path that is
// refreshed every frame. Projectiles and missiles are given long flights so
// the same number is in the air however long the benchmark runs.
#include "bosses/Boss.h"
#include "bosses/ControllerLanciaRazzi.h"
#include "bosses/LanciaRazzi.h"
#include "bosses/ManoBoss.h"
#include "bosses/Missile.h"
#include "bosses/ProiettileBoss.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "framework/CurvaBezier.h"
#include "framework/PoolSystem.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "scenes/ScenaGioco.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace vc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<Livello> LivelloBoss(int lunghezza) {
  constexpr TipoPiolo tipi[] = {TipoPiolo::Normale,    TipoPiolo::Mezzo,     TipoPiolo::Elettrico,
                                TipoPiolo::Spezzato,   TipoPiolo::Incandescente, TipoPiolo::Mobile,
                                TipoPiolo::Ghiacciato, TipoPiolo::Salterino, TipoPiolo::Razzo,
                                TipoPiolo::Ghost,      TipoPiolo::Magnetico, TipoPiolo::Teletrasporto,
                                TipoPiolo::Invertito,  TipoPiolo::Spinato};
  std::vector<DatiPiolo> mappa;
  for (int i = 0; i < lunghezza; ++i) mappa.emplace_back(i < 10 ? TipoPiolo::Normale : tipi[i % std::size(tipi)]);
  auto livello = std::make_shared<Livello>(mappa);
  livello->nome = "Livelli/BenchBoss";
  livello->variabili.isBoss = true;
  livello->variabili.difficoltaBoss = 0.5f;
  livello->mosseConsentite.sparaDestra = livello->mosseConsentite.sparaSinistra = true;
  return livello;
}

void BM_FrameBoss(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  ScenaGioco::Registra();
  ScenaGioco::SetLivello(LivelloBoss(300));
  SceneManager::Load(ScenaGioco::nome);
  for (int i = 0; i < 60; ++i) Engine::Frame(kFrame);
  Boss* boss = GameObject::FindObjectOfType<Boss>();
  Giocatore* g = GameObject::FindObjectOfType<Giocatore>();
  auto* lanciaRazzi = g ? dynamic_cast<ControllerLanciaRazzi*>(g->controllerLanciaRazzi) : nullptr;
  if (!boss || !lanciaRazzi || !lanciaRazzi->inizializzato || !boss->manoSinistra.Get()) {
    state.SkipWithError("no boss fight in the scene");
    return;
  }
  boss->CPU = false;
  ManoBoss* mani[2] = {boss->manoDestra.Get(), boss->manoSinistra.Get()};
  for (ManoBoss* m : mani) m->vita = 1 << 30;
  // Twenty projectiles crawling towards the climber.
  for (ManoBoss* m : mani)
    for (int i = 0; i < 10; ++i)
      if (ProiettileBoss* p = m->PrendiProiettile(m->poolProiettili->Instantiate(m->GetTransform()->Position())))
        p->Spawna(m->bersaglioProiettili.Get(), 1e6f, nullptr);
  // Ten missiles on long flights at the boss hands.
  std::vector<Missile*> missili;
  auto lancia = [&](Missile* m, int i) {
    LanciaRazzi* l = i % 2 ? lanciaRazzi->lanciaRazziDestra : lanciaRazzi->lanciaRazziSinistra;
    ManoBoss* bersaglio = mani[i % 2];
    m->GetGameObject()->SetActive(true);
    m->GetTransform()->SetPosition(l->cannone->Position());
    m->durataMassimaViaggio = 600.0f;  // a long flight: about 100 s to the hands
    m->Lancia(std::make_shared<CurvaBezier>(l->puntoInizialeTraiettoria, l->manigliaInizialeTraiettoria,
                                            l->manigliaFinaleTraiettoria, bersaglio->PrendiTransform()),
              bersaglio);
  };
  for (int i = 0; i < 10; ++i) {
    auto& lista = i % 2 ? lanciaRazzi->listaMissiliDestra : lanciaRazzi->listaMissiliSinistra;
    Missile* m = lista[static_cast<size_t>(i / 2)];
    lancia(m, i);
    missili.push_back(m);
  }
  for (auto _ : state) Engine::Frame(kFrame);
  int inVolo = 0, proiettili = 0;
  for (Missile* m : missili) inVolo += m->attivo;
  for (ManoBoss* m : mani)
    for (ProiettileBoss* p : m->listaProiettili) proiettili += p->attivo;
  if (inVolo != 10 || proiettili != 20 || g->isMorto) state.SkipWithError("the fight did not hold its numbers");
  state.counters["missiles"] = inVolo;
  state.counters["projectiles"] = proiettili;
  ScenaGioco::SetLivello(nullptr);
  Engine::ResetForTests();
}
BENCHMARK(BM_FrameBoss)->Name("Boss/FrameScontro");

}  // namespace
}  // namespace vc
