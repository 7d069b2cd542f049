// Pictures of the meta-game's screens at 720×1280 in three languages and at a
// 1080×2400 phone's shape in two (artifacts/menus/meta-*.png): the shop's buy view, its wheel, a new hand,
// the equip dialog, a miss and the free-spin dialog, the everything-owned
// badge; the collection's side choice and carousel; the achievements list;
// the local game services' leaderboard and achievement screens; the daily
// goal's dialog. Each is measured: texts whole inside their boxes, shown ones
// on the screen, controls thumb-sized; and each flow is checked on the save.
#include "engine/Adverts.h"
#include "engine/GameServices.h"
#include "engine/Random.h"
#include "menus/BottoneRotondo.h"
#include "menus/GestoreCarosello.h"
#include "menus/KitMenu.h"
#include "menus/MenuAchievement.h"
#include "menus/MenuCollections.h"
#include "menus/MenuShop.h"
#include "menus/Modale.h"
#include "menus/ControllerMenu.h"
#include "menus/SchedaCaroselloCollection.h"
#include "meta/AchievementManager.h"
#include "meta/AdManager.h"
#include "meta/DailyRewardManager.h"
#include "meta/MobileServicesManager.h"
#include "meta/Orologio.h"
#include "platform/services/GameServicesScreen.h"
#include "platform/services/LocalGameServices.h"
#include "presentation/ManoGrafica.h"
#include "render/ui/RectMask.h"
#include "scenes/menu/CostruttoreModale.h"
#include "tests/menus/SchermateFixture.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace vc {
namespace {

using test::ParametriSchermate;

// The text's characters (UTF-8 decoded); tags are not expected in these texts.
std::u32string Caratteri(const std::string& t) {
  // Assumes well-formed UTF-8. Each pass reads one whole character: the first byte gives its
  // length and the later bytes add six bits each, so an index in the result counts characters, not
  // bytes.
  std::u32string out;
  for (size_t i = 0; i < t.size();) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    // A first byte below 0x80 is a character by itself; below 0xE0 it opens two bytes, below 0xF0
    // three, otherwise four.
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For "ü" (C3 BC), 0xC3 & 0x1F is 3, and the next line makes (3 << 6) | 0x3C = 0xFC.
    char32_t v = n == 1 ? c : c & (0xFF >> (n + 1));
    // The size test keeps a sequence cut short at the end of the string from being read past it.
    for (int k = 1; k < n && i + k < t.size(); ++k) v = (v << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    out.push_back(v);
    i += static_cast<size_t>(n);
  }
  return out;
}
// The order matters: isalnum is defined only for unsigned char values and EOF, so larger code
// points must be answered first. They all count as parts of a word, accented letters and non-ASCII
// punctuation alike.
bool DiParola(char32_t c) { return c >= 0x80 || std::isalnum(static_cast<int>(c)); }

// Adverts that are always ready and end as the test says, a frame later.
class PubblicitaPronta : public Adverts {
 public:
  // Read at the moment Show is called; Finished is the result that earns the free spin.
  AdResult esito = AdResult::Finished;
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return true; }
  bool IsReady(const std::string&) const override { return true; }
  // The callback runs inside this call, before Show returns, so whatever the caller does after
  // Show comes after the result has been handled.
  void Show(const std::string& placement, Done done) override { done(placement, esito, ""); }
};

// Adds to the base fixture a fixed random seed, a fixed calendar day and a normalized save, so
// that the wheel's draws and the daily goal repeat from run to run. What it replaces is
// process-wide and must be put back in TearDown.
class MetaSchermateScreenshotTest : public test::SchermateFixture {
 protected:
  void SetUp() override {
    test::SchermateFixture::SetUp();
    // A skip in the base SetUp returns only from that function. Without this test the lines below
    // would go on and use a controller that was never set.
    if (IsSkipped()) return;
    Random::Seed(11);
    Orologio::Imposta(DataCalendario{2027, 1, 2});
    // Needs the save the base SetUp has just filled; 30 is the number of story levels it put
    // there.
    controller->salvataggio.Normalizza(30, AchievementManager::IdentificativiAchievement());
  }
  // GoogleTest calls this after a skipped SetUp too, so each reset has to work when nothing was
  // installed. The day, adverts and game services are cleared before the base resets the engine.
  void TearDown() override {
    Orologio::Imposta(std::nullopt);
    Adverts::Install(nullptr);
    GameServices::Install(nullptr);
    test::SchermateFixture::TearDown();
  }
  // A reference to the controller's own save, not a copy: writes through it are what the menus
  // read, and assigning to it replaces the save in place.
  SalvataggioVerticora& S() { return controller->salvataggio; }

  // Texts whole inside their boxes; shown ones on the screen unless a scrolling list clips them.
  void ControllaTesti(GameObject* radice, const std::string& cosa) {
    // ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(radice, nullptr) << cosa;
    const float W = static_cast<float>(Screen::Width()), H = static_cast<float>(Screen::Height());
    // Counts only the texts that get as far as the screen check, so a screen whose texts are all
    // hidden, empty or clipped fails at the end.
    int visti = 0;
    for (Text* t : radice->GetComponentsInChildren<Text>()) {
      if (!t->GetGameObject()->ActiveInHierarchy() || t->GetText().empty()) continue;
      const TextLayoutResult& l = t->Layout();
      const UiRect r = t->GetRectTransform()->Rect();
      // Truncation, line width and word breaks are checked before the mask is looked for, so rows
      // scrolled out of sight are held to them as well.
      EXPECT_FALSE(l.truncated) << cosa << ": \"" << t->GetText() << "\" cut";
      for (const TextLine& riga : l.lines)
        EXPECT_TRUE(riga.left >= r.x - 2 && riga.left + riga.width <= r.x + r.width + 2)
            << cosa << ": \"" << t->GetText() << "\" leaves its box";
      ControllaParole(t, cosa);
      float x0, y0, x1, y1;
      Box(t->GetRectTransform(), x0, y0, x1, y1);
      // Finds the nearest mask, starting at the text itself and climbing through its parents; it
      // stays null for a text that no list clips.
      const RectMask* maschera = nullptr;
      for (Transform* p = t->GetTransform(); p && !maschera; p = p->Parent())
        maschera = p->GetGameObject()->GetComponent<RectMask>();
      if (maschera) {
        const Vector4 c = maschera->ScreenClip();
        // Only the vertical edges are compared: c.y is the lower one and c.w the upper. With a
        // window from 100 to 900, a text from 920 to 950 is skipped here, and one from 880 to 920
        // on the next line.
        if (y1 < c.y || y0 > c.w) continue;  // scrolled out of the list's window
        if (y0 < c.y - 1 || y1 > c.w + 1) continue;  // half in the window: clipped on purpose
      }
      EXPECT_TRUE(x0 >= -1 && y0 >= -1 && x1 <= W + 1 && y1 <= H + 1) << cosa << ": \"" << t->GetText() << "\" off screen";
      ++visti;
    }
    EXPECT_GT(visti, 0) << cosa;
  }
  // No line of a text starts inside a word (a word too long for its box is broken, not shrunk).
  static void ControllaParole(Text* t, const std::string& cosa) {
    // Caratteri keeps tags as ordinary characters, so in a tagged text the positions could differ
    // from those the layout counts.
    if (t->GetText().find('<') != std::string::npos) return;
    const std::u32string c = Caratteri(t->GetText());
    for (const TextLine& riga : t->Layout().lines) {
      // The first line has no character before it, and a line starting at the end of the text has
      // none after; either would index outside c.
      if (riga.firstChar <= 0 || riga.firstChar >= static_cast<int>(c.size())) continue;
      // A break is wrong only between two word characters: "free | spin" and "free-|spin" pass,
      // "sp|in" fails.
      EXPECT_FALSE(DiParola(c[static_cast<size_t>(riga.firstChar) - 1]) && DiParola(c[static_cast<size_t>(riga.firstChar)]))
          << cosa << ": \"" << t->GetText() << "\" breaks a word";
    }
  }
  // ControllaImpaginazione, and no word broken across lines.
  void Impaginazione(GameObject* radice, const std::string& cosa) {
    // Also measures the buttons and leaves out off-centre carousel cards, but knows nothing of
    // RectMask. Screens with a clipped list therefore go through ControllaTesti instead.
    ControllaImpaginazione(radice, cosa);
    for (Text* t : radice->GetComponentsInChildren<Text>())
      if (t->GetGameObject()->ActiveInHierarchy() && !t->GetText().empty()) ControllaParole(t, cosa);
  }
  MenuShop* ApriShop() {
    // Apri reports a missing screen but still returns null, and ASSERT cannot be used in a
    // function that returns a value; every caller has to assert the pointer itself.
    auto* shop = static_cast<MenuShop*>(Apri(TipoMenu::Shop, 40));
    EXPECT_NE(shop, nullptr);
    return shop;
  }
};

TEST_P(MetaSchermateScreenshotTest, ShopWinsAHandAndEquipsIt) {
  S().diamanti = 3;  // a new player's two hands: every wheel hand is a silhouette
  MenuShop* shop = ApriShop();
  ASSERT_NE(shop, nullptr);
  // 36 is 18 skins on two sides; a fresh save owns one hand on each.
  EXPECT_EQ(shop->scrittaManiPossedute->GetText(), "2/36");
  Scatta("meta-shop-acquisto");
  Impaginazione(shop->GetGameObject(), "shop, buy view");

  shop->BottoneCompraPremuto();
  shop->BottoneCompraPremuto();  // the double press
  Frames(90);
  // 3 - 1 = 2: the second press was not charged.
  EXPECT_EQ(S().diamanti, 2);
  ASSERT_EQ(shop->listaManiRuota.size(), 10u);
  for (const ManoNellaRuota& m : shop->listaRuota) EXPECT_FALSE(m.posseduta);
  EXPECT_TRUE(shop->canTap);
  EXPECT_GT(shop->ticchettii, 0);
  Scatta("meta-shop-ruota");
  ControllaTesti(shop->GetGameObject(), "shop, wheel");

  shop->Tap();
  // Three seconds at 60 frames a second, for the wheel to stop on its prize and the result to
  // show.
  Frames(60 * 3);
  // Must stop the test here when empty, since the prize is dereferenced below.
  ASSERT_TRUE(shop->premio.has_value());
  EXPECT_EQ(shop->negozio.Fase(), FaseNegozio::RisultatoNuova);
  EXPECT_TRUE(S().IsManoPosseduta(shop->premio->skin, shop->premio->tipo));
  EXPECT_EQ(S().ContaManiPossedute(), 3);
  Scatta("meta-shop-nuova");
  Impaginazione(shop->GetGameObject(), "shop, new hand");

  shop->BottoneNicePremuto();
  Frames(30);
  EXPECT_TRUE(shop->modaleEquipaggia->isAperta);
  Scatta("meta-shop-equipaggia");
  Impaginazione(shop->modaleEquipaggia->GetGameObject(), "shop, equip dialog");
  shop->BottoneEquipaggiaPremuto();
  Frames(60);
  const Skin vinta = shop->premio->skin;
  // The draw decides the side, so the prize itself says which equipped hand to look at.
  EXPECT_EQ(shop->premio->tipo == TipoMano::Destra ? S().manoDestraEquipaggiata : S().manoSinistraEquipaggiata, vinta);
  EXPECT_TRUE(shop->viewBuy->ActiveSelf());
  // The count was 2/36 when the shop opened: the buy view must refresh it on its return.
  EXPECT_EQ(shop->scrittaManiPossedute->GetText(), "3/36");
}

TEST_P(MetaSchermateScreenshotTest, ShopMissesAndTheAdvertGivesAFreeSpin) {
  // Exactly one paid spin: after the miss nothing is left, so the second spin can only be the free
  // one.
  S().diamanti = 1;
  auto pubblicita = std::make_unique<PubblicitaPronta>();
  // Before the shop opens, so that it finds an advert ready from the start.
  Adverts::Install(std::move(pubblicita));
  MenuShop* shop = ApriShop();
  ASSERT_NE(shop, nullptr);
  shop->numeroManiOscurate = 0;  // a wheel of owned hands only: the spin misses
  // Gives the wheel owned hands to show; it has to come before the buy press that fills the wheel.
  for (int i = 0; i < 6; ++i) S().AggiungiManoAllaCollezione(static_cast<Skin>(i), TipoMano::Destra);
  shop->BottoneCompraPremuto();
  Frames(80);
  shop->Tap();
  Frames(60 * 2);
  ASSERT_EQ(shop->negozio.Fase(), FaseNegozio::RisultatoPosseduta);
  EXPECT_EQ(S().tentativiFallitiAcquistoMani, 1);
  Scatta("meta-shop-miss");
  Impaginazione(shop->GetGameObject(), "shop, miss");

  shop->BottoneAarghPremuto();
  Frames(30);
  ASSERT_TRUE(shop->modaleRetry->isAperta);
  Scatta("meta-shop-retry");
  Impaginazione(shop->modaleRetry->GetGameObject(), "shop, free spin dialog");
  // The advert finishes within this press, so the frames after it all belong to the new spin.
  // Nobody taps, which is why the phase is still Giro below.
  shop->BottoneRetryPremuto();
  Frames(80);
  EXPECT_EQ(shop->negozio.Fase(), FaseNegozio::Giro);
  EXPECT_TRUE(shop->negozio.IsGiroGratuito());
  EXPECT_EQ(S().diamanti, 0);  // the free spin costs nothing
  EXPECT_EQ(shop->listaManiRuota.size(), 10u);
  EXPECT_FALSE(shop->modaleRetry->isAperta);
}

TEST_P(MetaSchermateScreenshotTest, ShopWithEveryHandOwnedHidesTheBuyButton) {
  S().SbloccaTutteLeMani();
  // Diamonds to spare, so the buy button cannot be hidden for lack of them.
  S().diamanti = 4;
  MenuShop* shop = ApriShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->scrittaManiPossedute->GetText(), "36/36");
  EXPECT_FALSE(shop->bottoneCompra->ActiveSelf());
  EXPECT_TRUE(shop->bottoneTuttoSbloccato->ActiveSelf());
  Scatta("meta-shop-tutto");
  Impaginazione(shop->GetGameObject(), "shop, all owned");
}

TEST_P(MetaSchermateScreenshotTest, CollectionEquipsALeftSkin) {
  // With the one hand a fresh save owns on each side, this makes 1 + 3 = 4 on the left and 1 + 1 =
  // 2 on the right.
  for (Skin s : {Skin::Punk, Skin::Homer, Skin::Robot}) S().AggiungiManoAllaCollezione(s, TipoMano::Sinistra);
  S().AggiungiManoAllaCollezione(Skin::Ape, TipoMano::Destra);
  // Set before the menu opens: the carousel must come up centred on this skin.
  S().manoSinistraEquipaggiata = Skin::Homer;
  auto* menu = static_cast<MenuCollections*>(Apri(TipoMenu::Collection, 40));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->scrittaManiCollezionateSinistra->GetText(), "4/18");
  EXPECT_EQ(menu->scrittaManiCollezionateDestra->GetText(), "2/18");
  Scatta("meta-collezione-scelta");
  Impaginazione(menu->GetGameObject(), "collection, side choice");

  menu->ManoSelezionata(TipoMano::Sinistra);
  Frames(60);
  // The cards are indexed by the skin's enum value below, so a shorter list has to end the test
  // here.
  ASSERT_EQ(menu->listaSchede.size(), 18u);
  EXPECT_EQ(menu->carosello->SchedaAlCentro(), static_cast<int>(Skin::Homer));
  EXPECT_EQ(menu->scrittaTitolo->GetText(), KitMenu::Testo("Testi/Collezione/Sinistra"));
  for (SchedaCaroselloCollection* s : menu->listaSchede)
    EXPECT_LT(s->manoGrafica->GetGameObject()->GetTransform()->LocalScale().x, 0) << "left hands face left";
  EXPECT_TRUE(menu->listaSchede[static_cast<size_t>(Skin::Homer)]->fascioLuce->ActiveSelf());
  // Ape is owned on the right only; the lock shows that ownership is kept per side.
  EXPECT_TRUE(menu->listaSchede[static_cast<size_t>(Skin::Ape)]->bloccoLock->ActiveSelf());
  Scatta("meta-collezione-sinistra");
  Impaginazione(menu->GetGameObject(), "collection, left skins");

  menu->SelezionaSkin(Skin::Ape);  // not owned on the left: refused
  EXPECT_EQ(S().manoSinistraEquipaggiata, Skin::Homer);
  menu->SelezionaSkin(Skin::Robot);
  Frames(30);
  EXPECT_EQ(S().manoSinistraEquipaggiata, Skin::Robot);
  EXPECT_TRUE(menu->listaSchede[static_cast<size_t>(Skin::Robot)]->fascioLuce->ActiveSelf());
  EXPECT_FALSE(menu->listaSchede[static_cast<size_t>(Skin::Homer)]->fascioLuce->ActiveSelf());
  menu->TornaAllaSelezioneLeftRight();
  Frames(40);
  ASSERT_NE(menu->manoSinistra, nullptr);
  EXPECT_EQ(menu->manoSinistra->skin, Skin::Robot);  // the choice hand wears the new skin
}

TEST_P(MetaSchermateScreenshotTest, AchievementsListAndThePlatformsScreens) {
  // Written straight into the save before the menu opens, since the menu counts the completed
  // ones.
  for (const char* id : {"achievement_first_steps", "achievement_100_steps", "achievement_combo_rookie"})
    AchievementManager::ProgressoDi(S(), id).completato = true;
  auto* menu = static_cast<MenuAchievement*>(Apri(TipoMenu::Achievement, 40));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->completati, 3);
  Scatta("meta-achievement");
  ControllaTesti(menu->GetGameObject(), "achievements");

  // The local services' own screens, signed in, with a few scores and unlocks.
  // One folder per process: the phone shapes of a language run side by side under ctest -j.
  const std::string cartella = std::filesystem::temp_directory_path() /
                               ("vc-meta-servizi-" + std::string(GetParam().codice) + "-" + std::to_string(getpid()));
  // Clears what an earlier run with the same process id may have left after ending early; old
  // scores would show up in the pictures.
  std::filesystem::remove_all(cartella);
  LocalGameServices::Options o;
  // Next to no delay, so that the few frames run after each request are enough for its answer.
  o.signInDelay = 0.01;
  o.latency = 0;
  o.folder = cartella;
  // Must be in place before InizializzaGameServices, which signs in to the installed services.
  GameServices::Install(std::make_unique<LocalGameServices>(o));
  MobileServicesManager* servizi = MobileServicesManager::Instance();
  servizi->InizializzaGameServices();
  Frames(10);
  ASSERT_TRUE(servizi->isGameServicesInizializzato());
  Frames(5);  // the completed achievements were sent again after the sign-in
  for (int64_t m : {120, 340, 95}) servizi->SubmitScore(m, "leaderboard_arcade");
  servizi->SubmitScore(4250, "leaderboard_race_monday");
  Frames(5);
  servizi->MostraAchievement();
  Frames(10);
  ASSERT_NE(GameServicesScreen::Current(), nullptr);
  Scatta("meta-servizi-achievement");
  ControllaTesti(GameServicesScreen::Current()->GetGameObject(), "platform achievements");
  // Opened over the achievements without closing them, so Current() is asked again afterwards
  // instead of keeping the earlier pointer.
  servizi->MostraLeaderboard("leaderboard_arcade");
  Frames(10);
  Scatta("meta-servizi-leaderboard");
  ControllaTesti(GameServicesScreen::Current()->GetGameObject(), "platform leaderboard");
  servizi->MostraLeaderboard("");
  Frames(10);
  Scatta("meta-servizi-classifiche");
  ControllaTesti(GameServicesScreen::Current()->GetGameObject(), "platform leaderboards");
  GameServicesScreen::Current()->Close();
  Frames(2);
  EXPECT_EQ(GameServicesScreen::Current(), nullptr);
  std::filesystem::remove_all(cartella);
}

TEST_P(MetaSchermateScreenshotTest, TheDailyGoalsDialog) {
  MenuInterfaccia* m = Apri(TipoMenu::Main, 40);
  ASSERT_NE(m, nullptr);
  DailyRewardManager* daily = DailyRewardManager::Instance();
  daily->AggiornaDailyReward();
  Modale* modale = CostruttoreModale::Costruisci(m->GetTransform(), "ModaleDaily", "Testi/Daily/TitoloArcade",
                                                 "Testi/Daily/TitoloArcade", "Testi/Menu/Gioca", "Testi/Negozio/No",
                                                 TipoIcona::Play, KitMenu::Arcade(), [] {}, [] {});
  auto* bottone = GameObject::Create("Daily", m->GetTransform())->AddComponent<BottoneRotondo>();
  bottone->tipoBottone = BottoneRotondo::TipoBottone::DailyReward;
  bottone->modalita = Modalita::Arcade;
  bottone->modale.Reset(modale);
  // Replaces the state the base SetUp chose, a diamond waiting to be collected. It comes after
  // AggiornaDailyReward, so that the update cannot overwrite it, and before the press that reads
  // it.
  S().dailyReward.arcade = StatoDailyReward::DaFare;
  bottone->Premuto();
  Frames(30);
  ASSERT_TRUE(modale->isAperta);
  // The dialog was built with the bare title; the number in front has to come from the save's
  // goal.
  EXPECT_EQ(modale->scrittaTitolo->GetText(), std::to_string(S().dailyReward.valoreArcade) + " " + KitMenu::Testo("Testi/Daily/TitoloArcade"));
  Scatta("meta-daily");
  Impaginazione(modale->GetGameObject(), "daily dialog");
}

// The shop's back: from every view a player can be in, over the main menu or a result screen,
// pressed the first frame touches are back (as a quick thumb does), it brings the screen under
// the shop back; a paid spin left turning still gives its prize.
class ShopIndietroTest : public MetaSchermateScreenshotTest {};

TEST_P(ShopIndietroTest, BackLeavesTheShopFromEveryViewAndTheScreenUnderItReturns) {
  // The order is used: every view from ManoNuova on needs a tapped and finished spin, and the test
  // below compares with >=.
  enum class Vista { Acquisto, Ruota, ManoNuova, DopoNonOra, ManoPosseduta };
  struct Caso {
    const char* nome;
    Vista vista;
    TipoMenu sotto;
    int diamanti;    // after the back
    int tentativi;   // spins settled
    int possedute;   // hands owned
  };
  // Each case starts with 3 diamonds and 2 hands. A spin leaves 3 - 1 = 2 diamonds, and a win
  // makes 3 hands. The miss case adds six right hands, one of them already owned: 2 + 6 - 1 = 7,
  // and the spin adds none.
  const Caso casi[] = {
      {"buy view", Vista::Acquisto, TipoMenu::Main, 3, 0, 2},
      {"wheel turning", Vista::Ruota, TipoMenu::Main, 2, 1, 3},
      {"new hand", Vista::ManoNuova, TipoMenu::Main, 2, 1, 3},
      {"after not now", Vista::DopoNonOra, TipoMenu::Main, 2, 1, 3},
      {"miss, over the story result", Vista::ManoPosseduta, TipoMenu::PostStory, 2, 1, 7},
  };
  // A copy taken after SetUp, put back at the start of each case so that no case sees the spins or
  // hands of the one before.
  const SalvataggioVerticora inizio = S();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    S() = inizio;
    S().diamanti = 3;
    if (c.vista == Vista::ManoPosseduta)
      for (int i = 0; i < 6; ++i) S().AggiungiManoAllaCollezione(static_cast<Skin>(i), TipoMano::Destra);
    MenuInterfaccia* sotto = Apri(c.sotto, 90);
    ASSERT_NE(sotto, nullptr);
    // Not through Apri, which destroys the active menu: the screen underneath has to stay alive
    // for the back button to return to it.
    ControllerMenu::Instance()->CambiaMenu(TipoMenu::Shop, sotto, true, false);
    Frames(90);
    auto* shop = static_cast<MenuShop*>(ControllerMenu::Instance()->menuAttivo.Get());
    ASSERT_NE(shop, nullptr);
    // The cast above checks nothing; had the router stayed on the other screen, it would be used
    // as a shop from here on.
    ASSERT_EQ(shop->tipoMenu, TipoMenu::Shop);
    // Reads null once the shop is destroyed. The raw pointer must not be used after the back press
    // has run its frames.
    Ref<MenuShop> rif(shop);
    if (c.vista == Vista::ManoPosseduta) shop->numeroManiOscurate = 0;
    if (c.vista != Vista::Acquisto) {
      shop->BottoneCompraPremuto();
      Frames(90);
      // A tap before this is true would not count. The wheel-turning case stops here and leaves
      // with its paid spin unsettled.
      ASSERT_TRUE(shop->canTap);
    }
    if (c.vista >= Vista::ManoNuova) {
      shop->Tap();
      Frames(60 * 3);
      ASSERT_EQ(shop->negozio.Fase(), c.vista == Vista::ManoPosseduta ? FaseNegozio::RisultatoPosseduta : FaseNegozio::RisultatoNuova);
    }
    if (c.vista == Vista::DopoNonOra) {
      shop->BottoneNicePremuto();
      Frames(30);
      shop->BottoneNonEquipaggiarePremuto();
    }
    // The first frame touches are on again.
    for (int i = 0; i < 120 && !MenuInterfaccia::IsInterazioneAttiva(); ++i) Frames(1);
    // The loop gives up after 120 frames, two seconds; this tells touches that never came back
    // from a back button that fails.
    ASSERT_TRUE(MenuInterfaccia::IsInterazioneAttiva());
    Bottone* indietro = nullptr;
    for (Bottone* b : shop->GetGameObject()->GetComponentsInChildren<Bottone>())
      if (b->GetGameObject()->Name() == "Indietro") indietro = b;
    ASSERT_NE(indietro, nullptr);
    // Pressed as a touch, down and up a frame apart, so the button's own handling of a press is
    // tested and not just its action.
    indietro->OnPointerDown();
    Frames(1);
    indietro->OnPointerUp();
    Frames(120);
    EXPECT_EQ(rif.Get(), nullptr) << "the shop is still there";
    MenuInterfaccia* attivo = ControllerMenu::Instance()->menuAttivo.Get();
    ASSERT_NE(attivo, nullptr);
    // The very object opened before the shop, not a new screen of the same type.
    EXPECT_EQ(attivo, sotto);
    EXPECT_TRUE(sotto->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(MenuInterfaccia::IsInterazioneAttiva());
    EXPECT_EQ(S().diamanti, c.diamanti);
    // For the wheel left turning this expects 1 without any tap: leaving must settle the paid spin
    // and hand over its prize.
    EXPECT_EQ(S().tentativiTotaliAcquistoMani, c.tentativi);
    EXPECT_EQ(S().ContaManiPossedute(), c.possedute);
  }
}

// A derived fixture is a suite of its own and does not repeat its parent's tests: only the back
// test runs here, on one shape and language.
INSTANTIATE_TEST_SUITE_P(Telefono, ShopIndietroTest,
                         ::testing::Values(ParametriSchermate{test::kTelefono720, SystemLanguage::English, "en"}),
                         test::NomeParametri);

// Each shape and code pair must be unique, as it names both the test and its pictures. The tall
// phone is drawn at 540 by 1200, despite the size in its name.
INSTANTIATE_TEST_SUITE_P(Telefoni, MetaSchermateScreenshotTest,
                         ::testing::Values(ParametriSchermate{test::kTelefono720, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefono720, SystemLanguage::Italian, "it"},
                                           ParametriSchermate{test::kTelefono720, SystemLanguage::German, "de"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::German, "de"}),
                         test::NomeParametri);

}  // namespace
}  // namespace vc
