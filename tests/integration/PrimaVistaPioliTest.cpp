// The rung card in the real play scene, level 2 from a new player's record:
// the card of the hot rung comes up before that rung is within reach, with
// the rung on screen and the game frozen; nothing closes it in its first
// second, then a touch anywhere closes it without climbing (the touch is
// the card's, not a move); the climb goes past the hot rung with no second
// card, and the next run with the same record shows none. A record from
// before the cards, with stars on level 2, has met the hot rung already. A
// level played without a game controller (no record to remember it in)
// shows no card.
#include "engine/Input.h"
#include "engine/RunReport.h"
#include "play/PrimaVistaPioli.h"
#include "play/Tutorial.h"
#include "presentation/Risorse.h"
#include "presentation/SuggerimentoPiolo.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "tests/integration/ModesFixture.h"

namespace vc::test {
namespace {

class PrimaVistaPioliTest : public ModesTest {
 protected:
  void Livello2() {
    auto livello = Risorse::PrendiLivello(2);
    ASSERT_TRUE(livello);
    mosseLivello = livello->mosseConsentite;
    Costruisci(Modalita::Story, livello->mappa);
  }
  int SlotAlto() const { return EditorLivelli::SlotDaAltezza(std::max(Destra(), Sinistra())); }
  static Json Climb() {
    Json r = Json::object();
    RunReport::Fill(r);
    return r["climb"];
  }
  static constexpr int kSlotCaldo = 13;  // the first hot rung of level 2 (map entry 12)
  // A real touch in the middle of the screen, through the input and the event system.
  void Tocca() {
    const Vector2 centro(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    Input::FeedTouchDown(0, centro);
    Frames(3);
    Input::FeedTouchUp(0, centro);
    Frames(1);
  }
};

TEST_F(PrimaVistaPioliTest, TheHotRungsCardComesUpBeforeItIsInReachAndOnlyOnce) {
  CreaController(Modalita::Story);
  ASSERT_NO_FATAL_FAILURE(Livello2());
  ASSERT_EQ(Climb()["rungCardsToCome"], Json::parse(R"([{"kind": "Incandescente", "slot": 13}])"));
  while (!controller->isTutorialAttivo && SlotAlto() < kSlotCaldo) Tap();
  ASSERT_TRUE(controller->isTutorialAttivo) << "no card before the hot rung";
  EXPECT_EQ(controller->tutorialAperto.Get(), controller->tutorialPiolo.Get());
  // Not within reach (the next grip is one slot over the higher hand), yet close and on screen.
  EXPECT_GT(kSlotCaldo, SlotAlto() + 1);
  EXPECT_LE(kSlotCaldo, SlotAlto() + PrimaVistaPioli::anticipo);
  const Vector3 suSchermo = Camera::Main()->WorldToScreenPoint(Vector3(7.5f, kSlotCaldo * 10.0f, 0.0f));
  EXPECT_GT(suSchermo.y, 0.0f);
  EXPECT_LT(suSchermo.y, static_cast<float>(Screen::Height()));
  EXPECT_EQ(Climb()["rungCard"], "Incandescente");
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_FALSE(controllerDiGioco->salvataggio.IsPioloVisto(TipoPiolo::Incandescente));  // not before it is closed

  const float sinistra = Sinistra(), destra = Destra();
  Tocca();  // too early: the card stays
  Secondi(0.3);
  EXPECT_TRUE(controller->isTutorialAttivo);
  Secondi(0.8);
  Tocca();  // closes it, and is no climb
  Secondi(0.5);
  EXPECT_FALSE(controller->isTutorialAttivo);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Sinistra(), sinistra);
  EXPECT_EQ(Destra(), destra);
  EXPECT_EQ(giocatore->comandoInCoda, TipoComandoInput::Nessuno);
  EXPECT_TRUE(controllerDiGioco->salvataggio.IsPioloVisto(TipoPiolo::Incandescente));

  SaliFino((kSlotCaldo + 3) * 10.0f);
  EXPECT_FALSE(giocatore->isMorto);
  EXPECT_EQ(Climb()["rungCards"], 1);

  // The next run with the same record: nothing to introduce.
  ASSERT_NO_FATAL_FAILURE(Livello2());
  EXPECT_TRUE(Climb()["rungCardsToCome"].empty());
  bool carta = false;
  dopoOgniFrame = [&] { carta = carta || controller->isTutorialAttivo; };
  SaliFino((kSlotCaldo + 3) * 10.0f);
  EXPECT_FALSE(carta);
  EXPECT_EQ(Climb()["rungCards"], 0);
}

TEST_F(PrimaVistaPioliTest, ARecordFromBeforeTheCardsHasMetTheKindsOfTheLevelsItHasStarsFor) {
  CreaController(Modalita::Story);
  controllerDiGioco->CaricaListaLivelli();
  controllerDiGioco->salvataggio.Normalizza(static_cast<int>(controllerDiGioco->listaLivelli.size()), {});
  controllerDiGioco->salvataggio.listaProgressoLivelli[1].stelline = 3;  // level 2 won, before the cards existed
  controllerDiGioco->salvataggio.pioliVisti = 0;
  // Level 3: its half rung is new, level 2's hot rung is not.
  auto livello = controllerDiGioco->listaLivelli.at(2);
  mosseLivello = livello->mosseConsentite;
  ScenaGioco::SetModalita(Modalita::Story);
  ScenaGioco::SetLivello(livello);
  controllerDiGioco->livelloDaCaricare = livello;
  controller = ScenaGioco::Costruisci();
  Frames(3);
  EXPECT_TRUE(controllerDiGioco->salvataggio.IsPioloVisto(TipoPiolo::Incandescente));
  EXPECT_EQ(Climb()["rungCardsToCome"], Json::parse(R"([{"kind": "Mezzo", "slot": 13}])"));
}

TEST_F(PrimaVistaPioliTest, WithoutAGameControllerNoCardComesUp) {
  ASSERT_NO_FATAL_FAILURE(Livello2());
  EXPECT_TRUE(Climb()["rungCardsToCome"].empty());
  bool carta = false;
  dopoOgniFrame = [&] { carta = carta || controller->isTutorialAttivo; };
  SaliFino((kSlotCaldo - 2) * 10.0f);
  EXPECT_GE(SlotAlto(), kSlotCaldo - PrimaVistaPioli::anticipo);
  EXPECT_FALSE(carta);
}

}  // namespace
}  // namespace vc::test
