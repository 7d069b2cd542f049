/*
 * Plays the scene headless with the bot at the controls and gathers the outcome. Both public entry
 * points hand over to Gioca, which resets the engine, seeds it, loads the scene and then
 * alternates a bot step with an engine frame. The result is read while the scene still stands, and
 * only then are the engine and the scene's shared settings put back.
 */
#include "tools/content/PartitaBot.h"

#include "bosses/Boss.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "ladder/Livello.h"
#include "scenes/ScenaGioco.h"
#include "scenes/ScenaGiocoBoss.h"
#include "scenes/Scenes.h"

#include <cmath>

namespace vc {

namespace {

// The boss's entry and the camera's pan before the first shot can hurt, s.
constexpr float kIngressoBoss = 6.0f;
// A life of each hand, both launchers firing while breaking what comes, s.
constexpr float kSecondiPerVita = 0.8f;

EsitoPartitaBot Gioca(const std::shared_ptr<Livello>& livello, Modalita modalita, const BotScalatore::Opzioni& opzioni,
                      float dt, float secondiMassimi, uint32_t seme,
                      const std::function<void()>& dopoOgniFrame = {}) {
  EsitoPartitaBot esito;
  // Without a level, as in Arcade, the reference time stays 0.
  if (livello) esito.tempoRiferimento = TempoRiferimento(*livello);
  Engine::ResetForTests();
  Random::Seed(seme);
  RegisterAllScenes();
  ScenaGioco::SetModalita(modalita);
  // Arcade generates its ladder; the scene is set up as the headless runner sets it.
  if (modalita != Modalita::Arcade) ScenaGioco::SetLivello(livello ? livello : std::make_shared<Livello>());
  SceneManager::Load(ScenaGioco::nome);

  BotScalatore bot(opzioni);
  // Rounded up, so a part frame counts whole: 1 s at 0.3 s a step gives 4 frames. dt must be above
  // zero.
  const auto frameMassimi = static_cast<long long>(std::ceil(secondiMassimi / dt));
  for (; esito.frame < frameMassimi && !bot.Finito(); ++esito.frame) {
    bot.Passo(dt);
    Engine::Frame(dt);
    if (dopoOgniFrame) dopoOgniFrame();
  }
  // Asked of the bot, not of the frame count: a bot that finishes on the last allowed frame still
  // counts as in time.
  esito.finitoNelTempo = bot.Finito();
  if (const Boss* boss = GameObject::FindObjectOfType<Boss>(true)) esito.bossSconfitto = boss->finito;
  esito.bot = bot.GetRapporto();

  Engine::ResetForTests();
  ScenaGioco::SetModalita(Modalita::Story);
  ScenaGioco::SetLivello(nullptr);
  return esito;
}

}  // namespace

float TempoRiferimento(const Livello& livello) {
  float tempo = livello.GetTempoLivello();
  if (livello.variabili.isBoss) {
    // A copy, fitted to this level's difficulty before vitaMano is read; a vitaMano of 10 adds 6 +
    // 0.8 * 10 = 14 s.
    ParametriDifficoltaBoss p = ScenaGiocoBoss::Parametri();
    p.CalcolaLimiti(livello.variabili.difficoltaBoss);
    tempo += kIngressoBoss + kSecondiPerVita * static_cast<float>(p.vitaMano);
  }
  return tempo;
}

EsitoPartitaBot GiocaLivelloConBot(const std::shared_ptr<Livello>& livello, Modalita modalita,
                                   const BotScalatore::Opzioni& opzioni, float dt, float secondiMassimi,
                                   const std::function<void()>& dopoOgniFrame) {
  // The fixed seed 0 starts each run from the same random state.
  return Gioca(livello, modalita, opzioni, dt, secondiMassimi, 0, dopoOgniFrame);
}

EsitoPartitaBot GiocaArcadeConBot(uint32_t seme, float secondi, const BotScalatore::Opzioni& opzioni, float dt,
                                  const std::function<void()>& dopoOgniFrame) {
  return Gioca(nullptr, Modalita::Arcade, opzioni, dt, secondi, seme, dopoOgniFrame);
}

}  // namespace vc
