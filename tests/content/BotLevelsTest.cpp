// The content check: the bot climbs every shipped story and race level in the
// real play scene, through touches on the play area, and must win it in no
// more than the level's reference time plus the two seconds the three-star
// rule allows over it (a good player's time earns the stars it is meant to).
// One test per level, so the suite spreads over the cores and a failure
// names its level. A level takes a fraction of a second in the release build
// (the whole set about fifteen seconds of one core). Under the sanitizers a
// level takes seconds, so that run plays a subset that still meets every
// card, every move and every rung kind: levels 1 (tap card), 2 (glowing-hot
// rungs), 3 (swap card), 10 (the first boss and its three cards), 13 (hang card), 21 (teleports), 23 (rockets), the
// last level (nearly every kind) and Sunday's race.
#include "core/GiornoDellaSettimana.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ladder/Livello.h"
#include "tests/support/FreshEngineFixture.h"
#include "tools/content/PartitaBot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vc {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSottoinsieme = true;
#else
constexpr bool kSottoinsieme = false;
#endif

bool NelSottoinsieme(const std::string& nome, int ultimo) {
  for (const char* n : {"1", "2", "3", "10", "13", "21", "23", "Domenica"})
    if (nome == n) return true;
  return nome == std::to_string(ultimo);
}

struct VoceLivello {
  std::string nome;  // "3" or "Lunedi": the file Livelli/Livello_ + nome
  Modalita modalita;
};

void PrintTo(const VoceLivello& v, std::ostream* os) { *os << v.nome; }

std::vector<VoceLivello> LivelliSpediti() {
  std::vector<VoceLivello> voci;
  int ultimo = 0;
  while (Resources::Exists("Livelli/Livello_" + std::to_string(ultimo + 1))) ++ultimo;
  for (int n = 1; n <= ultimo; ++n) voci.push_back({std::to_string(n), Modalita::Story});
  for (int g = 0; g < 7; ++g)
    voci.push_back({NomeGiornoDellaSettimana(static_cast<GiornoDellaSettimana>(g)), Modalita::Race});
  if (kSottoinsieme) std::erase_if(voci, [&](const VoceLivello& v) { return !NelSottoinsieme(v.nome, ultimo); });
  return voci;
}

class BotLevelsTest : public test::FreshEngineFixture<::testing::TestWithParam<VoceLivello>> {};

TEST_P(BotLevelsTest, TheBotClimbsItWithinTheReferenceTime) {
  const VoceLivello& voce = GetParam();
  std::shared_ptr<Livello> livello = CaricaLivelloDaRisorse("Livelli/Livello_" + voce.nome);
  ASSERT_NE(livello, nullptr);
  LogCapture log;
  const EsitoPartitaBot partita = GiocaLivelloConBot(livello, voce.modalita);
  ASSERT_EQ(partita.bot.esito, BotScalatore::Esito::Vinto)
      << BotScalatore::NomeEsito(partita.bot.esito) << ": " << partita.bot.motivo << " (highest rung "
      << partita.bot.pioloMassimo << " of " << livello->mappa.size() << ")";
  EXPECT_GT(partita.bot.tempo, 0.0f);
  EXPECT_LE(partita.bot.tempo, TempoRiferimento(*livello) + margineTempoRiferimento)
      << "reference " << TempoRiferimento(*livello) << " s";
  if (voce.modalita == Modalita::Story) {
    EXPECT_GE(partita.bot.stelle, 1);
    EXPECT_LE(partita.bot.stelle, 4);
  } else {
    EXPECT_NEAR(partita.bot.tempoRace, partita.bot.tempo * 100.0f, 1.0f);  // the race result, in hundredths
  }
  // A boss level is won only past its boss.
  EXPECT_EQ(partita.bossSconfitto, livello->variabili.isBoss);
  // Every event of the level named an operation the controller has.
  EXPECT_FALSE(log.ContainsSubstring("non trovato su ControllerLivello"));
}

INSTANTIATE_TEST_SUITE_P(Livelli, BotLevelsTest, ::testing::ValuesIn(LivelliSpediti()),
                         [](const ::testing::TestParamInfo<VoceLivello>& info) { return "Livello_" + info.param.nome; });

}  // namespace
}  // namespace vc
