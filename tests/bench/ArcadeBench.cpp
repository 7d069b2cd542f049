// One frame of an Arcade run in the "Gioco" scene at the fixed step of 1/60 s,
// with the real environment data, at rung 100, 1,000 and 10,000. To get there
// without a bot the run is carried up: the hands are put at the rung, and
// frames run until the run has caught up — blocks chained one per frame up to
// the climber (so the three standing blocks are the ones around it), the
// balloon popped up past it, the environment cycled, difficulty and time
// scale set by the height. Then the climber holds three plain rungs of the
// block being climbed and, as in the climb benchmark, alternately climbs (a
// tap) and steps back down every 12 frames. At rung 1,000 and above the
// difficulty is full, so 1,000 against 10,000 compares heights alone; at rung
// 100 the rung mix is still the easy one.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "play/CheckPointArcade.h"
#include "play/ControllerLivello.h"
#include "scenes/ScenaGioco.h"

#include <benchmark/benchmark.h>

namespace vc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

bool Piano(EditorLivelli* editor, int slot) {
  Piolo* p = editor->PrendiPiolo(10.0f * static_cast<float>(slot));
  return p && p->dati.tipo == TipoPiolo::Normale;
}

void Afferra(Mano* mano, EditorLivelli* editor, int slot) {
  Vector3 p = mano->GetTransform()->Position();
  p.y = 10.0f * static_cast<float>(slot);
  mano->GetTransform()->SetPosition(p);
  mano->SetPioloCorrente(editor->PrendiPiolo(p.y));
}

// The run carried up to `rung`; false when it did not settle there.
bool PortaAlPiolo(ControllerLivello* c, int rung) {
  Giocatore* g = c->giocatore.Get();
  EditorLivelli* editor = c->editorLivelli.Get();
  Afferra(g->manoSinistra, editor, rung);
  Afferra(g->manoDestra, editor, rung + 1);
  CheckPointArcade* balloon = c->checkPointArcade.Get()->GetComponent<CheckPointArcade>();
  // Settled: the standing blocks cover the rung and a few above, the balloon is above the climber.
  const auto coperto = [&] {
    return c->bloccoCorrente.indiceIniziale <= rung && c->bloccoSuccessivo.indiceFinale > rung + 3;
  };
  for (int f = 0; f < 20000; ++f) {
    Engine::Frame(kFrame);
    if (coperto() && balloon->GetTransform()->Position().y > 10.0f * static_cast<float>(rung + 1) &&
        !balloon->isStappando)
      break;
  }
  if (!coperto()) return false;
  // Three plain rungs in a row: left on the first, right on the second.
  for (int s = rung; s + 2 <= c->bloccoSuccessivo.indiceFinale; ++s) {
    if (Piano(editor, s) && Piano(editor, s + 1) && Piano(editor, s + 2)) {
      Afferra(g->manoSinistra, editor, s);
      Afferra(g->manoDestra, editor, s + 1);
      for (int f = 0; f < 30; ++f) Engine::Frame(kFrame);
      return !g->isMorto;
    }
  }
  return false;
}

void BM_FrameArcade(benchmark::State& state) {
  const int rung = static_cast<int>(state.range(0));
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  Random::Seed(7);
  ScenaGioco::Registra();
  ScenaGioco::SetModalita(Modalita::Arcade);
  SceneManager::Load(ScenaGioco::nome);
  for (int i = 0; i < 3; ++i) Engine::Frame(kFrame);
  ControllerLivello* c = GameObject::FindObjectOfType<ControllerLivello>();
  Giocatore* g = c ? c->giocatore.Get() : nullptr;
  if (!g || !g->ManiInizializzate() || !PortaAlPiolo(c, rung)) {
    state.SkipWithError("the run did not settle at the rung");
    ScenaGioco::SetModalita(Modalita::Story);
    Engine::ResetForTests();
    return;
  }
  g->mosseConsentite.scendiAttivo = true;
  const float base = g->BaricentroMani().y;
  int64_t frame = 0;
  for (auto _ : state) {
    if (frame % 12 == 0) {
      if ((frame / 12) % 2 == 0)
        g->Tap();
      else
        g->Scendi();
    }
    Engine::Frame(kFrame);
    ++frame;
  }
  if (g->isMorto || g->BaricentroMani().y > base + 25.0f) state.SkipWithError("the climber left its rungs");
  state.counters["liveRungs"] = static_cast<double>(c->editorLivelli.Get()->containerPioli->Children().size());
  state.counters["colliders"] = static_cast<double>(Physics::ColliderCount());
  state.counters["objects"] = static_cast<double>(Engine::ObjectCount());
  state.counters["timeScale"] = Time::TimeScale();
  state.counters["environmentChanges"] = c->cambiAmbientazione;
  ScenaGioco::SetModalita(Modalita::Story);
  Engine::ResetForTests();
}
BENCHMARK(BM_FrameArcade)->Name("Arcade/Frame")->ArgName("rung")->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace vc
