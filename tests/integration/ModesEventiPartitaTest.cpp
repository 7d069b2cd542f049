// The run events of the level controller, which the boss fight and the
// post-game screens plug into: each moment is told once, in order, and only
// after the controller has done its own handling (results filled, time scale
// set), so a subscriber can read them.
#include "tests/integration/ModesFixture.h"

#include <string>
#include <vector>

namespace vc::test {
namespace {

using ModesEventiPartitaTest = ModesTest;

// Subscribes to every list of `c`, writing what each subscriber could read when told.
void Registra(ControllerLivello& c, std::vector<std::string>& visti) {
  ControllerLivello* p = &c;
  c.eventiPartita.onInizio.Add([&visti] { visti.push_back("inizio"); });
  c.eventiPartita.onPartito.Add([&visti, p] { visti.push_back(p->isPartito ? "partito" : "partito?"); });
  c.eventiPartita.onMorte.Add([&visti, p](TipoMorte tipo) {
    visti.push_back("morte " + std::to_string(static_cast<int>(tipo)) + " " +
                    std::to_string(p->risultatiArcade.metriPercorsi) + " " + std::to_string(Time::TimeScale()));
  });
  c.eventiPartita.onRinascita.Add([&visti, p] { visti.push_back(p->isRinato ? "rinascita" : "rinascita?"); });
  c.eventiPartita.onVittoria.Add([&visti, p] {
    visti.push_back("vittoria " + std::to_string(p->vinto) + " " + std::to_string(p->risultatiStory.stelleOttenute));
  });
}

TEST_F(ModesEventiPartitaTest, AStoryVictoryIsToldAfterItsStarsAreCounted) {
  CreaController(Modalita::Story);
  std::vector<std::string> visti;
  Costruisci(Modalita::Story, Piana(10), [&visti](ControllerLivello& c) { Registra(c, visti); });
  EXPECT_EQ(visti, std::vector<std::string>{"inizio"});
  for (int tap = 0; tap < 9; ++tap) Tap();
  ASSERT_TRUE(giocatore->vinto);
  Secondi(1.5);
  ASSERT_TRUE(controller->vinto);
  EXPECT_EQ(visti, (std::vector<std::string>{"inizio", "partito", "vittoria 1 4"}));
}

TEST_F(ModesEventiPartitaTest, AnArcadeDeathIsToldWithItsResultAndOnlyTheOneContinueIsTold) {
  AmbientazioniPiane();
  CreaController(Modalita::Arcade);
  std::vector<std::string> visti;
  Costruisci(Modalita::Arcade, {}, [&visti](ControllerLivello& c) { Registra(c, visti); });
  SaliFino(60.0f);
  giocatore->Muori(TipoMorte::Esploso);
  Secondi(1.2);  // an explosion reaches the level controller after a second
  ASSERT_EQ(controller->morti, 1);
  const std::string morte = "morte 1 " + std::to_string(controller->metriPercorsi) + " " + std::to_string(1.0f);
  EXPECT_EQ(visti, (std::vector<std::string>{"inizio", "partito", morte}));
  controller->Rinasci();
  controller->Rinasci();  // refused: not told again
  EXPECT_EQ(visti, (std::vector<std::string>{"inizio", "partito", morte, "rinascita"}));
}

}  // namespace
}  // namespace vc::test
