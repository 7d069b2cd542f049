// What a death leads to in the loaded "Gioco" scene while no result screens
// exist: in Story and Race the level starts again from its beginning in a
// fresh scene that fades in from black (also for a game controller, whose
// reset mark the new scene consumes); in Arcade the scene stays and the
// arcade result screen is asked for over the post-game overlay.
#include "core/TipoMenu.h"
#include "engine/SceneManager.h"
#include "framework/Transizione.h"
#include "presentation/Interfaccia.h"
#include "tests/integration/ModesFixture.h"

#include <string>

namespace vc::test {
namespace {

class GiocoMorteTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    ScenaGioco::Registra();
  }

  // Loads the registered scene the way the game does and lets it settle.
  void Carica(Modalita modalita, int pioli = 30) {
    ScenaGioco::SetModalita(modalita);
    if (modalita != Modalita::Arcade) {
      auto livello = std::make_shared<Livello>(Piana(pioli));
      livello->nome = "Livelli/Prova";
      ScenaGioco::SetLivello(livello);
      if (controllerDiGioco) controllerDiGioco->livelloDaCaricare = livello;
    }
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Frames(3);
    ASSERT_NO_FATAL_FAILURE(Aggancia());
  }
  void Aggancia() {
    controller = GameObject::FindObjectOfType<ControllerLivello>();
    ASSERT_NE(controller, nullptr);
    giocatore = controller->giocatore.Get();
    hud = controller->interfaccia.Get();
    ASSERT_TRUE(giocatore && hud);
  }

  Interfaccia* hud = nullptr;
};

TEST_F(GiocoMorteTest, ADeathInStoryOrRaceStartsTheLevelAgainInAFreshSceneThatFadesIn) {
  struct Caso {
    const char* nome;
    Modalita modalita;
    bool controllerDiGioco;
  };
  const Caso casi[] = {{"story", Modalita::Story, false},
                       {"race", Modalita::Race, false},
                       {"story with a game controller", Modalita::Story, true}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Engine::ResetForTests();  // scenes and singletons too
    ScenaGioco::Registra();
    controllerDiGioco = c.controllerDiGioco ? CreaController(c.modalita) : nullptr;
    ASSERT_NO_FATAL_FAILURE(Carica(c.modalita));
    const float destraIniziale = Destra(), sinistraIniziale = Sinistra();
    for (int i = 0; i < 4; ++i) Tap();
    ASSERT_GT(Destra() + Sinistra(), destraIniziale + sinistraIniziale + 30);

    Ref<ControllerLivello> vecchio(controller);
    giocatore->Muori(TipoMorte::Caduta);
    Secondi(0.5);
    ASSERT_TRUE(vecchio.Get());  // the fall shows first, under the death fade
    EXPECT_TRUE(hud->faderMorte->GetGameObject()->ActiveSelf());
    for (int i = 0; i < 180 && vecchio.Get(); ++i) Frames(1);  // the fade covers the screen, then the reload
    ASSERT_EQ(vecchio.Get(), nullptr);  // the old scene is gone
    Frames(3);
    ASSERT_NO_FATAL_FAILURE(Aggancia());
    EXPECT_EQ(controller->modalita, c.modalita);
    EXPECT_FALSE(giocatore->isMorto);
    EXPECT_FLOAT_EQ(Destra(), destraIniziale);  // back at the beginning of the level
    EXPECT_FLOAT_EQ(Sinistra(), sinistraIniziale);
    EXPECT_TRUE(hud->faderIniziale->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hud->faderIniziale->isDisappearing);
    EXPECT_FALSE(hud->faderMorte->GetGameObject()->ActiveSelf());
    if (controllerDiGioco) {
      EXPECT_FALSE(controllerDiGioco->isResetting);  // taken by the new scene
    }
    Secondi(1.0);
    EXPECT_FALSE(hud->faderIniziale->GetGameObject()->ActiveSelf());

    Tap();  // and the new run climbs
    EXPECT_GT(Destra() + Sinistra(), destraIniziale + sinistraIniziale + 15);
  }
}

TEST_F(GiocoMorteTest, ADeathInArcadeOpensTheArcadeResultWithoutAReload) {
  AmbientazioniPiane();
  ASSERT_NO_FATAL_FAILURE(Carica(Modalita::Arcade));
  std::vector<TipoMenu> aperti;
  hud->apriMenu.AddPersistent([&](TipoMenu m) { aperti.push_back(m); });
  for (int i = 0; i < 4; ++i) Tap();
  Ref<ControllerLivello> stesso(controller);
  giocatore->Muori(TipoMorte::Caduta);
  Secondi(2.5);
  ASSERT_EQ(stesso.Get(), controller);  // the same scene
  EXPECT_EQ(aperti, std::vector<TipoMenu>{TipoMenu::PostArcade});
  EXPECT_FALSE(hud->bloccoGioco->ActiveSelf());
  EXPECT_TRUE(hud->bloccoPostGioco->ActiveSelf());
  EXPECT_FALSE(hud->faderMorte->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace vc::test
