// The level controller on its own: operations by name, events loading, skins
// and the game controller's presence.
#include "core/GiornoDellaSettimana.h"
#include "shell/Controller.h"
#include "tests/ladder/LevelFixture.h"

namespace vc::test {
namespace {

// Drives a ControllerLivello directly, without loading a scene in the test bodies: Crea puts one
// on a new object, and each test calls it and reads back its fields, return values or log lines.
// Named operations are judged both by InvocaPerNome's result and by the captured log, so a name
// that fails must also leave its warning.
class ControllerLivelloTest : public LevelTest {
 protected:
  ControllerLivello* Crea() { return GameObject::Create("Livello")->AddComponent<ControllerLivello>(); }
};

TEST_F(ControllerLivelloTest, EveryNamedOperationIsReachableByItsName) {
  LogCapture log;
  ControllerLivello* c = Crea();
  const std::vector<std::string> nomi = ControllerLivello::NomiOperazioni();
  EXPECT_EQ(nomi.size(), 16u);
  for (const std::string& nome : nomi) {
    EXPECT_TRUE(c->InvocaPerNome(nome)) << nome;
    // Put back after each call so that a frozen clock doesn't carry over into the next operation.
    Time::SetTimeScale(1.0f);  // some of them freeze time
  }
  EXPECT_EQ(log.Count("OK"), 1);  // Provaaa
  EXPECT_FALSE(log.ContainsSubstring("non trovato"));
}

TEST_F(ControllerLivelloTest, NamesTheControllerLacksAreWarnedAndDottedNamesReachTheBuilder) {
  LogCapture log;
  ControllerLivello* c = Crea();
  BuilderDiProva b;
  c->editorLivelli.Reset(b.editor);
  b.editor->PosizionaCursore(3);
  // Both spellings of the first letter must reach the same builder: the cursor goes 3, 4, 5.
  EXPECT_TRUE(c->InvocaPerNome("editorLivelli.Avanza"));
  EXPECT_TRUE(c->InvocaPerNome("EditorLivelli.Avanza"));
  EXPECT_EQ(b.editor->cursore, 5);
  struct Caso {
    const char* nome;
    const char* avviso;
  };
  // An undotted miss names the class it was sought on; a dotted one quotes the whole path, whether
  // the part before or after the dot is at fault.
  for (const Caso& k : {Caso{"", "SendMessage: inserisci un nome al campo da cercare!"},
                        Caso{"Vola", "SendMessage: Vola non trovato su ControllerLivello"},
                        Caso{"editorLivelli.Vola", "SendMessage: editorLivelli.Vola non trovato"},
                        Caso{"boss.Entra", "SendMessage: boss.Entra non trovato"}}) {
    EXPECT_FALSE(c->InvocaPerNome(k.nome)) << k.nome;
    EXPECT_TRUE(log.Contains(k.avviso)) << k.nome;
  }
}

TEST_F(ControllerLivelloTest, EventsAreCopiedInOrderAndAMissingLevelChangesNothing) {
  ControllerLivello* c = Crea();
  c->CaricaEventi(nullptr);
  EXPECT_FALSE(c->hasEventiPiolo || c->hasEventiUpdate);
  Livello l;
  // Rungs 7 and 3 are deliberately out of order: a load that sorted them would fail the checks
  // below.
  l.eventiPiolo = {{7, "BloccaTempo"}, {3, "SbloccaTempo"}};
  c->CaricaEventi(&l);
  ASSERT_EQ(c->eventiLivelloPiolo.size(), 2u);
  EXPECT_EQ(c->eventiLivelloPiolo[0].piolo, 7);
  EXPECT_EQ(c->eventiLivelloPiolo[1].nomeEvento, "SbloccaTempo");
  EXPECT_FALSE(c->eventiLivelloPiolo[0].isConsumato);
  EXPECT_TRUE(c->hasEventiPiolo);
  EXPECT_FALSE(c->hasEventiUpdate);
}

TEST_F(ControllerLivelloTest, SkinsComeFromTheSaveRecordOnlyWithAGameController) {
  // Must come before the Controller is created, since this half expects none to exist.
  ControllerLivello* solo = Crea();
  EXPECT_FALSE(solo->IsControllerPresente());
  EXPECT_EQ(solo->PrendiSkin(TipoMano::Destra), Skin::Normale);

  Controller* gioco = GameObject::Create("Controller")->AddComponent<Controller>();
  // A different skin for each hand, so swapped sides would show.
  gioco->salvataggio.manoDestraEquipaggiata = Skin::Robot;
  gioco->salvataggio.manoSinistraEquipaggiata = Skin::Ape;
  ControllerLivello* c = Crea();
  EXPECT_TRUE(c->IsControllerPresente());
  EXPECT_EQ(c->PrendiSkin(TipoMano::Destra), Skin::Robot);
  EXPECT_EQ(c->PrendiSkin(TipoMano::Sinistra), Skin::Ape);
}

TEST_F(ControllerLivelloTest, WeekdaysAreNamedForTheirRaceLevels) {
  EXPECT_EQ(NomeGiornoDellaSettimana(GiornoDellaSettimana::Lunedi), "Lunedi");
  EXPECT_EQ(NomeGiornoDellaSettimana(GiornoDellaSettimana::Domenica), "Domenica");
  // A value outside the week falls back to its number as text.
  EXPECT_EQ(NomeGiornoDellaSettimana(static_cast<GiornoDellaSettimana>(9)), "9");
  // The result depends on the day the test runs, so only its range is checked.
  const auto oggi = static_cast<int32_t>(Oggi());
  EXPECT_TRUE(oggi >= 0 && oggi <= 6);
}

}  // namespace
}  // namespace vc::test
