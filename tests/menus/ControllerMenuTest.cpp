// The menu router: one change at a time, a screen left without destruction
// kept for later, closing back to the parent, the back key and modals, and
// the faults it must survive (a missing template, a template with no screen).
#include "menus/ControllerMenu.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "framework/Transizione.h"
#include "menus/Modale.h"
#include "menus/TastoBack.h"
#include "tests/support/SchermateDiProva.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

using test::SchermateDiProva;

// Waits are counted in fixed steps of a sixtieth of a second, so the timings do not depend on the
// machine's speed.
constexpr double kDt = 1.0 / 60.0;

// A router on a reset engine, with test screens registered for four menu types. Tests ask for a
// change, step the frames, then look at which screens exist, which are active and what the
// router's own state says.
class ControllerMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    router = GameObject::Create("ControllerMenu")->AddComponent<ControllerMenu>();
    // Credits and Options are left out: one test needs Credits to have no template, and another
    // registers a faulty one for Options.
    for (TipoMenu t : {TipoMenu::Main, TipoMenu::Story, TipoMenu::Shop, TipoMenu::PostStory}) schermate.Registra(t);
  }
  void TearDown() override {
    Debug::SetConsoleEnabled(true);
    Engine::ResetForTests();
  }
  static void Secondi(double s) {
    // Adding 0.5 rounds to the nearest frame, so half a second is 30 frames even if the division
    // falls just short of 30.
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) Engine::Frame(kDt);
  }
  // The main menu as the Menu scene opens it.
  MenuInterfaccia* ApriMain() {
    GameObject* go = Instantiate(Templates::Find(ControllerMenu::NomeTemplate(TipoMenu::Main)));
    // Handed over inactive, so a main menu found active afterwards was switched on by the router.
    go->SetActive(false);
    router->AttivaMenuIniziale(go);
    Secondi(0.5);
    return go->GetComponent<MenuInterfaccia>();
  }
  // Lists the live screens of one type. The true argument brings in inactive ones too, so a screen
  // that is kept but hidden still counts, while a destroyed one is filtered out.
  static std::vector<MenuInterfaccia*> Schermate(TipoMenu tipo) {
    std::vector<MenuInterfaccia*> out;
    for (MenuInterfaccia* m : GameObject::FindObjectsOfType<MenuInterfaccia>(true))
      if (m->tipoMenu == tipo && !m->IsDestroyed()) out.push_back(m);
    return out;
  }
  static bool Attiva(const MenuInterfaccia* m) { return m && m->GetGameObject()->ActiveInHierarchy(); }

  SchermateDiProva schermate;
  ControllerMenu* router = nullptr;
};

TEST(ControllerMenuNomi, TheTemplateIsMenuSlashMenuUnderscoreTheNameInCapitals) {
  // The name is capitalised as one word, with no underscore inside it: PostStory gives
  // MENU_POSTSTORY.
  const std::pair<TipoMenu, const char*> casi[] = {
      {TipoMenu::Main, "Menu/MENU_MAIN"},        {TipoMenu::PostStory, "Menu/MENU_POSTSTORY"},
      {TipoMenu::Leaderboard, "Menu/MENU_LEADERBOARD"}, {TipoMenu::Credits, "Menu/MENU_CREDITS"},
      {TipoMenu::Achievement, "Menu/MENU_ACHIEVEMENT"}, {TipoMenu::PostArcade, "Menu/MENU_POSTARCADE"},
  };
  for (const auto& [tipo, nome] : casi) EXPECT_EQ(ControllerMenu::NomeTemplate(tipo), nome);
}

TEST_F(ControllerMenuTest, TheMainMenuOpensAsTheActiveScreenWithTouchesOn) {
  MenuInterfaccia* main = ApriMain();
  EXPECT_TRUE(Attiva(main));
  EXPECT_EQ(router->menuAttivo.Get(), main);
  EXPECT_EQ(router->tipoMenuAttivo, TipoMenu::Main);
  EXPECT_TRUE(router->interazioneAttiva);
}

TEST_F(ControllerMenuTest, ASecondChangeInTheSameFrameIsDroppedAndTheFirstGoesOn) {
  MenuInterfaccia* main = ApriMain();
  router->CambiaMenu(TipoMenu::Story, main);
  router->CambiaMenu(TipoMenu::Shop, main);
  // Checked before any frame runs: the refusal is counted at once, and the active type is already
  // that of the first request.
  EXPECT_EQ(router->cambiRifiutati, 1);
  EXPECT_EQ(router->tipoMenuAttivo, TipoMenu::Story);
  EXPECT_FALSE(router->interazioneAttiva);  // touches are off while screens change
  Secondi(1.0);
  ASSERT_EQ(Schermate(TipoMenu::Story).size(), 1u);
  EXPECT_TRUE(Attiva(Schermate(TipoMenu::Story)[0]));
  EXPECT_TRUE(Schermate(TipoMenu::Shop).empty());
  EXPECT_TRUE(Schermate(TipoMenu::Main).empty());  // left with destruction
  EXPECT_FALSE(router->isCambiandoMenu);
  EXPECT_TRUE(router->interazioneAttiva);
  // Once the change is over the router takes the next one.
  router->CambiaMenu(TipoMenu::Shop, Schermate(TipoMenu::Story)[0]);
  Secondi(1.0);
  EXPECT_EQ(Schermate(TipoMenu::Shop).size(), 1u);
  // Still 1, because the accepted change did not count as a refusal.
  EXPECT_EQ(router->cambiRifiutati, 1);
}

TEST_F(ControllerMenuTest, TheShopOverAResultScreenWaitsForItsExitAndKeepsIt) {
  router->CambiaMenu(TipoMenu::PostStory, nullptr);
  Secondi(0.5);
  ASSERT_EQ(Schermate(TipoMenu::PostStory).size(), 1u);
  MenuInterfaccia* risultato = Schermate(TipoMenu::PostStory)[0];
  ASSERT_TRUE(Attiva(risultato));

  // With these last two arguments the new screen waits for the caller's exit, and the caller is
  // hidden instead of destroyed.
  router->CambiaMenu(TipoMenu::Shop, risultato, true, false);
  // Halfway through the exit the shop must not exist even as an inactive object, since the search
  // would find that too.
  Secondi(SchermateDiProva::kUscita * 0.5);
  EXPECT_TRUE(Schermate(TipoMenu::Shop).empty()) << "the shop must wait for the result screen to leave";
  Secondi(1.0);
  ASSERT_EQ(Schermate(TipoMenu::Shop).size(), 1u);
  EXPECT_TRUE(Attiva(Schermate(TipoMenu::Shop)[0]));
  ASSERT_EQ(Schermate(TipoMenu::PostStory).size(), 1u);
  // The same pointer as before: the result screen was kept, not built again.
  EXPECT_EQ(Schermate(TipoMenu::PostStory)[0], risultato);
  EXPECT_FALSE(Attiva(risultato));
  // This link is what closing follows to get back to the kept screen.
  EXPECT_EQ(Schermate(TipoMenu::Shop)[0]->menuPadre.Get(), risultato);

  // Closing the shop brings the kept result screen back.
  Schermate(TipoMenu::Shop)[0]->Chiudi();
  Secondi(1.0);
  EXPECT_TRUE(Schermate(TipoMenu::Shop).empty());
  EXPECT_TRUE(Attiva(risultato));
  EXPECT_EQ(router->menuAttivo.Get(), risultato);
  EXPECT_TRUE(router->interazioneAttiva);
}

TEST_F(ControllerMenuTest, ClosingAScreenOpenedFromTheMainMenuBringsTheMainMenuBack) {
  MenuInterfaccia* main = ApriMain();
  router->CambiaMenu(TipoMenu::Story, main, true, false);
  Secondi(1.0);
  MenuInterfaccia* story = Schermate(TipoMenu::Story).at(0);
  EXPECT_FALSE(Attiva(main));
  story->Chiudi();
  // Closing acts at once, before the next frame: touches go off and the link to the parent is
  // cleared, while the screens themselves change over the following frames.
  EXPECT_FALSE(router->interazioneAttiva);
  EXPECT_EQ(story->menuPadre.Get(), nullptr);
  Secondi(1.0);
  EXPECT_TRUE(Schermate(TipoMenu::Story).empty());
  EXPECT_TRUE(Attiva(main));
  EXPECT_EQ(router->menuAttivo.Get(), main);
  EXPECT_EQ(router->tipoMenuAttivo, TipoMenu::Main);
  EXPECT_TRUE(router->interazioneAttiva);
}

TEST_F(ControllerMenuTest, AMissingTemplateIsLoggedTheCallerStaysAndTheRouterIsFree) {
  MenuInterfaccia* main = ApriMain();
  // Capturing starts before the change, so the message is caught whenever the router logs it.
  LogCapture log;
  router->CambiaMenu(TipoMenu::Credits, main);
  Secondi(0.5);
  EXPECT_TRUE(log.ContainsSubstring("nessuna schermata Menu/MENU_CREDITS"));
  EXPECT_TRUE(Attiva(main));
  // This form of the call destroys the caller when a change succeeds, so the router must not let
  // go of it before it has a new screen.
  EXPECT_FALSE(main->IsDestroyed());
  EXPECT_FALSE(router->isCambiandoMenu);
  EXPECT_TRUE(router->interazioneAttiva);
  EXPECT_EQ(router->menuAttivo.Get(), main);
  // A second, valid change shows that the failed one did not leave the router busy.
  router->CambiaMenu(TipoMenu::Story, main);
  Secondi(1.0);
  EXPECT_EQ(Schermate(TipoMenu::Story).size(), 1u);
}

TEST_F(ControllerMenuTest, ATemplateWithoutAScreenIsLoggedAndAHiddenCallerComesBack) {
  // The template does build an object, but one without a MenuInterfaccia, so the fault only shows
  // after it has been instantiated.
  Templates::Register(ControllerMenu::NomeTemplate(TipoMenu::Options), [](Transform* p) {
    return GameObject::Create("NonUnaSchermata", p);
  });
  MenuInterfaccia* main = ApriMain();
  LogCapture log;
  router->CambiaMenu(TipoMenu::Options, main, true, false);
  Secondi(1.0);
  // Taken back before the checks, so this template does not stay registered for later tests.
  Templates::Unregister(ControllerMenu::NomeTemplate(TipoMenu::Options));
  EXPECT_TRUE(log.ContainsSubstring("non costruisce una schermata"));
  EXPECT_TRUE(Attiva(main));
  EXPECT_FALSE(router->isCambiandoMenu);
  EXPECT_TRUE(router->interazioneAttiva);
  // The object that was built in vain must not be left in the scene.
  EXPECT_EQ(GameObject::Find("NonUnaSchermata"), nullptr);
}

TEST_F(ControllerMenuTest, TheBackKeyIsInertWhileAModalIsOpenAndWorksAgainAfterItCloses) {
  MenuInterfaccia* main = ApriMain();
  int indietro = 0;
  auto* back = main->GetGameObject()->AddComponent<TastoBack>();
  back->suono = false;
  back->callback.AddPersistent([&] { ++indietro; });
  GameObject* oggettoModale = GameObject::Create("Modale", main->GetTransform());
  // The entrance and exit animations give the modal an appear and a disappear phase that last
  // several frames, so a key press can land inside each.
  auto* t = oggettoModale->AddComponent<Transizione>();
  t->animazioneEntrata.SCALA = true;
  t->animazioneEntrata.scala.parametri = ParametriAnimazione(0.0f, 0.3f);
  t->animazioneUscita.SCALA = true;
  t->animazioneUscita.scala.parametri = ParametriAnimazione(0.0f, 0.3f);
  auto* modale = oggettoModale->AddComponent<Modale>();
  oggettoModale->SetActive(false);

  // Two frames down and two up make each call one complete press. At four frames, about 0.07
  // seconds, it still fits inside the modal's animations.
  auto premiBack = [] {
    Input::FeedKey(KeyCode::Escape, true);
    Secondi(2 * kDt);
    Input::FeedKey(KeyCode::Escape, false);
    Secondi(2 * kDt);
  };
  premiBack();
  EXPECT_EQ(indietro, 1);

  modale->Apri();
  EXPECT_TRUE(router->isModaleAperta);
  EXPECT_FALSE(router->interazioneAttiva);
  premiBack();  // during the appear
  Secondi(0.5);
  EXPECT_TRUE(router->interazioneAttiva);
  // Touches are back on by now, so it is the open modal alone that holds the key back.
  premiBack();  // open, touches on
  EXPECT_EQ(indietro, 1);

  modale->Chiudi();
  // The modal flag drops as soon as closing starts, so from here until the disappear ends only the
  // disabled touches block the key.
  EXPECT_FALSE(router->isModaleAperta);
  premiBack();  // during the disappear: touches are off
  EXPECT_EQ(indietro, 1);
  Secondi(0.5);
  EXPECT_FALSE(oggettoModale->ActiveSelf());
  premiBack();
  // Of the five presses only the first and the last count: one before the modal opened and one
  // after it had gone.
  EXPECT_EQ(indietro, 2);
}

}  // namespace
}  // namespace vc
