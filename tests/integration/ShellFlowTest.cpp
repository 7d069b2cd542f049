// The app from its first frame, with stand-in screens: start-up behind the
// curtain, the main menu after a second with touches on, then real touches
// on named buttons — Story, the first card — into story level 1; the bot
// wins it, the HUD opens the story result screen through the router, "next"
// starts level 2 and home goes back to the menus.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RunReport.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "ladder/Livello.h"
#include "menus/ControllerMenu.h"
#include "render/ui/RectTransform.h"
#include "scenes/Scenes.h"
#include "shell/Controller.h"
#include "shell/Loader.h"
#include "tests/support/SchermateDiProva.h"
#include "tools/bot/BotScalatore.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

using test::SchermateDiProva;

constexpr double kDt = 1.0 / 60.0;

class ShellFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    Controller::salvataggioDisattivato = true;
    RegisterAllScenes();
    schermate.Registra(TipoMenu::Main, {{"Story", [](MenuInterfaccia& m) {
                                           ControllerMenu::Instance()->CambiaMenu(TipoMenu::Story, &m, true, false);
                                         }}});
    schermate.Registra(TipoMenu::Story, {{"Card_1", [](MenuInterfaccia&) {
                                            Controller::Instance()->CaricaLivello("1", Modalita::Story);
                                          }}});
    schermate.Registra(TipoMenu::PostStory,
                       {{"Next", [](MenuInterfaccia&) {
                          Controller* c = Controller::Instance();
                          c->CaricaLivello(std::to_string(c->GetNumeroLivello(c->livelloDaCaricare.get()) + 1),
                                           Modalita::Story);
                        }},
                        {"Home", [](MenuInterfaccia&) { Controller::Instance()->CambiaScena(TipoMenu::Main); }}});
  }
  void TearDown() override {
    Controller::salvataggioDisattivato = false;
    Debug::SetConsoleEnabled(true);
    Engine::ResetForTests();
  }
  static void Secondi(double s) {
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) Engine::Frame(kDt);
  }
  static Json Shell() {
    Json report = Json::object();
    RunReport::Fill(report);
    return report["shell"];
  }
  // A finger on the named button's centre, as a player's.
  static void Tocca(const std::string& nome) {
    GameObject* go = GameObject::Find(nome);
    ASSERT_TRUE(go) << nome << " is not on screen";
    Vector3 angoli[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(angoli);
    const Vector2 centro((angoli[0].x + angoli[2].x) / 2, (angoli[0].y + angoli[2].y) / 2);
    Input::FeedTouchDown(0, centro);
    Secondi(0.1);
    Input::FeedTouchUp(0, centro);
    Secondi(0.1);
  }
  // Plays until the climb is won (the bot's touches), at most `secondi`.
  static bool VinciConBot(double secondi) {
    BotScalatore bot;
    for (int i = 0; i < static_cast<int>(secondi / kDt); ++i) {
      bot.Passo(static_cast<float>(kDt));
      if (bot.Finito()) {
        if (bot.GetRapporto().esito == BotScalatore::Esito::Vinto) return true;
        break;
      }
      Engine::Frame(kDt);
    }
    ADD_FAILURE() << "the bot: " << BotScalatore::NomeEsito(bot.GetRapporto().esito) << " " << bot.GetRapporto().motivo;
    return false;
  }

  SchermateDiProva schermate;
};

TEST_F(ShellFlowTest, FromTheCurtainToTheMainMenuThenStoryLevelOneWonAndOnToLevelTwo) {
  StartShell();
  SceneManager::Load("Menu");
  Controller* c = Controller::Instance();
  Engine::Frame(kDt);
  EXPECT_TRUE(c->loader->GetGameObject()->ActiveSelf());  // the splash, at once
  EXPECT_FALSE(c->loader->FraseMostrata().empty());
  EXPECT_FALSE(Shell()["interaction"].get<bool>());
  ASSERT_TRUE(c->menuIniziale.Get());
  EXPECT_FALSE(c->menuIniziale->ActiveSelf());
  Secondi(0.8);
  EXPECT_FALSE(c->menuIniziale->ActiveSelf());  // the first menu waits for a second
  Secondi(0.4);
  EXPECT_TRUE(c->menuIniziale->ActiveSelf());
  Secondi(0.5);
  Json s = Shell();
  EXPECT_TRUE(c->inizializzato);
  EXPECT_EQ(s["scene"], "Menu");
  EXPECT_EQ(s["menu"], "Main");
  EXPECT_TRUE(s["interaction"].get<bool>());
  EXPECT_FALSE(s["loader"].get<bool>());

  Tocca("Story");
  Secondi(0.6);
  EXPECT_EQ(Shell()["menu"], "Story");
  Tocca("Card_1");
  Secondi(1.5);
  s = Shell();
  EXPECT_EQ(s["scene"], "Gioco");
  EXPECT_EQ(s["level"], "Livelli/Livello_1");
  EXPECT_EQ(s["mode"], static_cast<int>(Modalita::Story));
  EXPECT_TRUE(s["interaction"].get<bool>());

  ASSERT_TRUE(VinciConBot(120.0));
  Secondi(4.0);
  s = Shell();
  EXPECT_EQ(s["scene"], "Gioco");
  EXPECT_EQ(s["menu"], "PostStory");
  EXPECT_TRUE(s["interaction"].get<bool>());
  EXPECT_GT(c->salvataggio.listaProgressoLivelli.at(0).stelline, 0);

  Tocca("Next");
  Secondi(1.5);
  s = Shell();
  EXPECT_EQ(s["scene"], "Gioco");
  EXPECT_EQ(s["level"], "Livelli/Livello_2");
  EXPECT_EQ(s["menu"], nullptr);  // the result screen went with the old play scene
  const std::vector<std::string> percorso = s["route"];
  const std::vector<std::string> atteso = {"scene:Menu", "menu:Main", "menu:Story", "scene:Gioco", "menu:PostStory",
                                           "scene:Gioco"};
  EXPECT_EQ(percorso, atteso);
}

// Touches come back halfway through the curtain's fade: a tap a tenth of a second later, while the
// curtain still fades, reaches the main menu through it (a leaving curtain catches no touch).
TEST_F(ShellFlowTest, ATapAsSoonAsTouchesAreBackReachesTheMenuThroughTheFadingCurtain) {
  StartShell();
  SceneManager::Load("Menu");
  Controller* c = Controller::Instance();
  int frames = 0;
  while (!Shell()["interaction"].get<bool>() && frames++ < 600) Engine::Frame(kDt);
  ASSERT_TRUE(Shell()["interaction"].get<bool>());
  EXPECT_TRUE(c->loader->GetGameObject()->ActiveSelf()) << "the curtain is still fading";
  EXPECT_NEAR(frames * kDt, 1.2, 0.1) << "the splash's second and half of the curtain's 0.4 s fade";
  Secondi(0.1);
  EXPECT_TRUE(c->loader->GetGameObject()->ActiveSelf());
  Tocca("Story");
  Secondi(0.6);
  EXPECT_EQ(Shell()["menu"], "Story");
}

TEST_F(ShellFlowTest, TheResultScreensHomeGoesBackToTheMainMenu) {
  StartShell();
  SceneManager::Load("Menu");
  Secondi(2.0);
  Controller* c = Controller::Instance();
  c->CaricaLivello("1", Modalita::Story);
  Secondi(1.5);
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Gioco");
  // Level 1 opens with a tutorial card, which stops the game clock: the screens run on real time.
  ASSERT_EQ(Time::TimeScale(), 0.0f);
  ControllerMenu::Instance()->CambiaMenu(TipoMenu::PostStory, nullptr);
  Secondi(0.5);
  EXPECT_TRUE(Shell()["interaction"].get<bool>());
  Tocca("Home");
  Secondi(1.5);
  const Json s = Shell();
  EXPECT_EQ(s["scene"], "Menu");
  EXPECT_EQ(s["menu"], "Main");
  EXPECT_TRUE(s["interaction"].get<bool>());
  EXPECT_EQ(c->modalitaDalQualeSiamoUsciti, Modalita::Story);
  EXPECT_EQ(Time::TimeScale(), 1.0f);  // the menus never inherit a paused clock
}

}  // namespace
}  // namespace vc
