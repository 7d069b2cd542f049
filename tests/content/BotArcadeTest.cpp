// The bot plays an Arcade run on the shipped environments — their real rung
// mixes, blended from easy to hard as the run climbs — through touches on the
// play area. With a fixed seed it must stay alive past at least three
// balloons and two environment changes: the proof that an Arcade run climbs
// past checkpoints and environment changes on the content the game ships.
//
// Under the sanitizers a frame costs many times more, so that build plays a
// shorter run and asks for one balloon and one change (the same path: block
// chaining, the description mark, the pop, the cross-fade).
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Piolo.h"
#include "play/ControllerLivello.h"
#include "tests/support/FreshEngineFixture.h"
#include "tools/content/PartitaBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
// The long run is as long in every build: rockets come only with the harder blocks of later minutes,
// and a run that rides none cannot show a rung outliving its block.
constexpr float kSecondiLunghi = 300.0f;
constexpr int kCateneMinime = 15;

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

TEST_F(BotArcadeTest, NoRungOutlivesItsBlockOverALongRun) {
  // Blocks chain behind the climber for minutes; rockets ridden on the way
  // leave their slots. After every chain only the three standing blocks' rungs
  // may stand (a rocket may have flown its ride above them), and the builder
  // holds nothing for the removed slots.
  int catene = 0, fuoriDaiBlocchi = 0, pioliMassimi = 0;
  size_t tenutiPerSlotMassimi = 0;
  int prossimoVisto = -1;
  const EsitoPartitaBot partita = GiocaArcadeConBot(7, kSecondiLunghi, {}, 1.0f / 60.0f, [&] {
    ControllerLivello* c = GameObject::FindObjectOfType<ControllerLivello>();
    EditorLivelli* editor = c ? c->editorLivelli.Get() : nullptr;
    if (!editor || c->prossimoCheckpoint == prossimoVisto) return;
    prossimoVisto = c->prossimoCheckpoint;
    ++catene;
    const int basso = c->hasBloccoPrecedente ? c->bloccoPrecedente.indiceIniziale : 0;
    const int alto = c->bloccoSuccessivo.indiceFinale + 53;
    int pioli = 0;
    for (Transform* t : editor->containerPioli->Children()) {
      if (t->GetGameObject()->IsDestroyed()) continue;
      ++pioli;
      const int slot = static_cast<int>(std::lround(t->Position().y / 10.0f));
      if (slot < basso || slot > alto) ++fuoriDaiBlocchi;
    }
    pioliMassimi = std::max(pioliMassimi, pioli);
    tenutiPerSlotMassimi = std::max(tenutiPerSlotMassimi, editor->PioliPerSlot());
  });
  const BotScalatore::Rapporto& r = partita.bot;
  ASSERT_GT(r.saltiDalRazzo, 0) << "no rocket ridden: the run cannot show the fault";
  ASSERT_GE(catene, kCateneMinime) << r.metri << " m";
  EXPECT_EQ(fuoriDaiBlocchi, 0);
  // Three blocks of 100 ordinary slots with their long obstacles' room: a few hundred rungs at most.
  EXPECT_LE(pioliMassimi, 400);
  EXPECT_LE(tenutiPerSlotMassimi, 400u);
}

}  // namespace
}  // namespace vc
