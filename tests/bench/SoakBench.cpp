// An hour of Arcade (216,000 frames at 1/60 s) played by the bot on the shipped
// environments, in a few seconds of wall time: the soak that shows whether
// anything grows with the run. At 1, 10 and 60 minutes it prints the scene's
// objects, the live rungs, the rungs the builder holds by slot, the resident
// and peak memory of the process. When the bot falls the run is continued (the
// post-game screen's one respawn, granted again), so the climb goes on for the
// whole hour and ever higher. Run it in its own process, so the peak is this
// run's: `verticora_bench --benchmark_filter=Soak`.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "play/ControllerLivello.h"
#include "scenes/ScenaGioco.h"
#include "scenes/Scenes.h"
#include "tools/bot/BotScalatore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace vc {
namespace {

constexpr float kPasso = 1.0f / 60.0f;

// VmRSS and VmHWM of this process, in MB.
void Memoria(double& residente, double& picco) {
  std::ifstream status("/proc/self/status");
  std::string riga;
  while (std::getline(status, riga)) {
    if (riga.rfind("VmRSS:", 0) == 0) residente = std::stod(riga.substr(6)) / 1024.0;
    if (riga.rfind("VmHWM:", 0) == 0) picco = std::stod(riga.substr(6)) / 1024.0;
  }
}

int PioliVivi(const EditorLivelli* editor) {
  int n = 0;
  for (Transform* t : editor->containerPioli->Children()) n += t->GetGameObject()->IsDestroyed() ? 0 : 1;
  return n;
}

void BM_SoakArcade(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  for (auto _ : state) {
    Engine::ResetForTests();
    Random::Seed(7);
    RegisterAllScenes();
    ScenaGioco::SetModalita(Modalita::Arcade);
    SceneManager::Load(ScenaGioco::nome);
    auto bot = std::make_unique<BotScalatore>();
    int rinascite = 0, segno = 0;
    const struct {
      int minuti;
      const char* nome;
    } segni[] = {{1, "1min"}, {10, "10min"}, {60, "60min"}};
    for (long long frame = 1; frame <= 60LL * 60 * 60; ++frame) {
      bot->Passo(kPasso);
      Engine::Frame(kPasso);
      ControllerLivello* c = GameObject::FindObjectOfType<ControllerLivello>();
      if (!c) {
        state.SkipWithError("no level controller");
        break;
      }
      if (bot->Finito()) {
        // Fallen (or stuck): continue the run from where it stands, with a fresh bot.
        c->isRinato = false;
        c->Rinasci();
        bot = std::make_unique<BotScalatore>();
        ++rinascite;
      }
      if (segno < 3 && frame == 3600LL * segni[segno].minuti) {
        double residente = 0, picco = 0;
        Memoria(residente, picco);
        const std::string n = segni[segno].nome;
        const int pioli = PioliVivi(c->editorLivelli.Get());
        state.counters["objects_" + n] = Engine::ObjectCount();
        state.counters["rungs_" + n] = pioli;
        state.counters["peakMB_" + n] = picco;
        std::fprintf(stderr,
                     "soak %5s: %d m, %d objects, %d live rungs, %zu rungs by slot, %.1f MB resident, %.1f MB "
                     "peak, %d respawns\n",
                     segni[segno].nome, c->metriPercorsi, Engine::ObjectCount(), pioli,
                     c->editorLivelli.Get()->PioliPerSlot(), residente, picco, rinascite);
        ++segno;
      }
    }
    state.counters["respawns"] = rinascite;
    ScenaGioco::SetModalita(Modalita::Story);
    Engine::ResetForTests();
  }
}
BENCHMARK(BM_SoakArcade)->Name("Soak/ArcadeUnOra")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vc
