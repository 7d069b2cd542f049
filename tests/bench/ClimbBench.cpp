// One frame of play in the "Gioco" scene at the fixed step of 1/60 s: the
// level controller, the climber and its two hands, the tween manager and 300
// live rungs of every kind (electric cycles, pistons, magnets, spikes, ice and
// ghosts watching the climber, rockets, …). The climber keeps moving: every
// 12 frames it alternately climbs (a tap: the lower hand two rungs up, probe,
// grip, combo) and steps its higher hand back down, so it stays in the plain
// rungs at the bottom and the run is the same however long the benchmark
// runs.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "scenes/ScenaGioco.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<Livello> LivelloMisto(int lunghezza) {
  // Every kind but the empty slot, with their orientations and phases varied.
  constexpr TipoPiolo tipi[] = {TipoPiolo::Normale,     TipoPiolo::Mezzo,     TipoPiolo::Elettrico,
                                TipoPiolo::Spezzato,    TipoPiolo::Incandescente, TipoPiolo::Mobile,
                                TipoPiolo::Ghiacciato,  TipoPiolo::Salterino, TipoPiolo::Razzo,
                                TipoPiolo::Ghost,       TipoPiolo::Magnetico, TipoPiolo::Teletrasporto,
                                TipoPiolo::Invertito,   TipoPiolo::Spinato};
  std::vector<DatiPiolo> mappa;
  for (int i = 0; i < lunghezza; ++i) {
    DatiPiolo d(i < 10 ? TipoPiolo::Normale : tipi[i % std::size(tipi)]);
    d.lato = static_cast<DatiPiolo::Lato>(i % 2);
    d.latoCentrale = static_cast<DatiPiolo::LatoCentrale>(i % 3);
    d.movimento = static_cast<DatiPiolo::MovimentoMobile>(i % 4);
    d.fase = static_cast<float>(i % 10) / 10.0f;
    mappa.push_back(d);
  }
  auto livello = std::make_shared<Livello>(mappa);
  livello->nome = "Livelli/Bench";
  livello->mosseConsentite.scendiAttivo = true;
  return livello;
}

void BM_FrameDiGioco(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  ScenaGioco::Registra();
  ScenaGioco::SetLivello(LivelloMisto(300));
  SceneManager::Load(ScenaGioco::nome);
  for (int i = 0; i < 3; ++i) Engine::Frame(kFrame);
  Giocatore* giocatore = GameObject::FindObjectOfType<Giocatore>();
  if (!giocatore) {
    state.SkipWithError("no climber in the scene");
    return;
  }
  for (int i = 0; i < 2; ++i) {  // left 20, right 30: off the ground, so a step down finds a rung
    giocatore->Tap();
    for (int f = 0; f < 18; ++f) Engine::Frame(kFrame);
  }
  int64_t frame = 0, salite = 0;
  for (auto _ : state) {
    if (frame % 12 == 0) {
      if ((frame / 12) % 2 == 0) {
        giocatore->Tap();
        ++salite;
      } else {
        giocatore->Scendi();
      }
    }
    Engine::Frame(kFrame);
    ++frame;
  }
  const float quota = std::max(giocatore->manoDestra->GetTransform()->Position().y,
                               giocatore->manoSinistra->GetTransform()->Position().y);
  if (giocatore->isMorto || quota > 100.0f) state.SkipWithError("the climber left the plain rungs");
  state.counters["taps"] = static_cast<double>(salite);
  state.counters["colliders"] = static_cast<double>(Physics::ColliderCount());
  ScenaGioco::SetLivello(nullptr);
  Engine::ResetForTests();
}
BENCHMARK(BM_FrameDiGioco)->Name("Climb/FrameDiGioco");

}  // namespace
}  // namespace vc
