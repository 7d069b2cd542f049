// The bot plays an Arcade run on the shipped environments — their real rung
// mixes, blended from easy to hard as the run climbs — through touches on the
// play area. With a fixed seed it must stay alive past at least three
// balloons and two environment changes: the proof that an Arcade run climbs
// past checkpoints and environment changes on the content the game ships.
//
// Under the sanitizers a frame costs many times more, so that build plays a
// shorter run and asks for one balloon and one change (the same path: block
// chaining, the description mark, the pop, the cross-fade).
#include "engine/Log.h"
#include "tests/support/FreshEngineFixture.h"
#include "tools/content/PartitaBot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vc {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr float kSecondi = 30.0f;
constexpr int kCheckpointMinimi = 1;
constexpr int kCambiMinimi = 1;
#else
constexpr float kSecondi = 75.0f;
constexpr int kCheckpointMinimi = 3;
constexpr int kCambiMinimi = 2;
#endif

class BotArcadeTest : public test::FreshEngineFixture<> {};

TEST_F(BotArcadeTest, ClimbsPastCheckpointsAndEnvironmentChangesOnTheShippedMixes) {
  LogCapture log;
  const EsitoPartitaBot partita = GiocaArcadeConBot(7, kSecondi);
  const BotScalatore::Rapporto& r = partita.bot;
  ASSERT_TRUE(r.arcade);
  ASSERT_EQ(r.esito, BotScalatore::Esito::InCorso)
      << BotScalatore::NomeEsito(r.esito) << ": " << r.motivo << " after " << r.metri << " m, " << r.checkpoint
      << " balloons";
  EXPECT_FALSE(partita.finitoNelTempo);  // the time limit ended it, not a death or a dead end

  EXPECT_GE(r.checkpoint, kCheckpointMinimi) << r.metri << " m";
  EXPECT_GE(r.cambiAmbientazione, kCambiMinimi) << r.metri << " m";
  // A balloon every 100 m, popped once the hands' midpoint is past it.
  EXPECT_GE(r.checkpoint, r.metri / 100 - 1);
  EXPECT_LE(r.checkpoint, r.metri / 100);
  EXPECT_GE(r.pioloMassimo, r.metri);

  // The run starts in Cielo and each change brings an environment not seen yet
  // (fewer changes than the cycle's length).
  ASSERT_EQ(static_cast<int>(r.ambientazioni.size()), r.cambiAmbientazione + 1);
  EXPECT_EQ(r.ambientazioni.front(), "Cielo");
  EXPECT_EQ(std::set<std::string>(r.ambientazioni.begin(), r.ambientazioni.end()).size(), r.ambientazioni.size());

  EXPECT_GT(r.difficolta, 0.0f);
  // The shipped mixes are not plain rungs: taps alone would not have done.
  EXPECT_GT(r.scambi + r.appesi + r.saltiDalRazzo, 0) << r.salite << " taps only";
}

}  // namespace
}  // namespace vc
