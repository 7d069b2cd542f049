// The editor mode's keys and mouse, pressed through the engine's input the
// way the --keys option and a keyboard press them: cursor, kind, side and
// phase, create and delete, the inspection panel, block generation, the
// diagnostics, saving and Escape.
#include "tests/tools/editor/EditorFixture.h"

#include "engine/Input.h"
#include "ladder/GeneratoreLivelli.h"
#include "presentation/AssetAmbientazione.h"
#include "render/Camera.h"
#include "render/ui/Image.h"
#include "render/ui/Text.h"
#include "scenes/TemplatePioli.h"
#include "tools/editor/VistaEditor.h"

#include <algorithm>
#include <set>

namespace vc::test {
namespace {

class EditorKeysTest : public EditorTest {
 protected:
  void ApriNormali(int n) { Apri(ScriviLivello("normali.json", Livello(Normali(n)))); }
  VistaEditor* Vista() const { return sessione->GetGameObject()->GetComponent<VistaEditor>(); }
  std::string Titolo() const { return Vista()->titolo->GetText(); }
  std::string Pannello() const { return Vista()->pannello->GetText(); }
  bool PannelloVisibile() const { return Vista()->sfondoPannello->GetGameObject()->ActiveSelf(); }
  int Rung() const {
    Engine::FlushDestroyed();
    return editor->containerPioli->ChildCount();
  }
};

TEST_F(EditorKeysTest, ArrowsMoveTheCursorByOneOrTenWithShiftAndStayOnTheLadder) {
  ApriNormali(30);
  struct Caso {
    const char* tasti;
    int cursore;
  };
  // The cursor may go 60 slots above the top rung to grow the ladder, never below slot 1.
  const Caso casi[] = {
      {"up", 2},
      {"up,up,shift+up", 13},
      {"shift+up,shift+down,down", 1},
      {"down,shift+down", 1},
      {"shift+up,shift+up,shift+up,shift+up,shift+up,shift+up,shift+up,shift+up,shift+up,up", 90},
  };
  for (const Caso& c : casi) {
    sessione->PosizionaCursore(1);
    Premi(c.tasti);
    EXPECT_EQ(sessione->Cursore(), c.cursore) << c.tasti;
    const std::string dove = c.cursore > 30 ? ", above the top (30 slots)" : " of 30";  // never "Slot 90 of 30"
    EXPECT_NE(Titolo().find("Slot <b>" + std::to_string(c.cursore) + "</b>" + dove), std::string::npos) << Titolo();
  }
}

TEST_F(EditorKeysTest, TheTitleNamesTheLevelShortly) {
  struct Caso {
    std::string nome, breve;
  };
  const Caso casi[] = {
      {"Livelli/Livello_3", "Livello_3"},
      {"(new level)", "(new level)"},
      {"/tmp/a/Livello_4.json", "Livello_4.json"},
      {"/tmp/un_nome_di_livello_davvero_troppo_lungo.json", "...llo_davvero_troppo_lungo.json"},
      {"livello_èèèèèèèèèèèèèèèè_.json", "...èèèèèèèèèèè_.json"},  // never half a character
      {"cartella/", "cartella/"},
  };
  for (const Caso& c : casi) EXPECT_EQ(VistaEditor::NomeBreve(c.nome), c.breve) << c.nome;

  Apri(ScriviLivello("un_livello_dal_nome_lungo_che_non_sta_nel_titolo.json", Livello(Normali(3))));
  EXPECT_EQ(Titolo().rfind("<b>...o_che_non_sta_nel_titolo.json</b>\nSlot <b>1</b> of 3", 0), 0u)
      << Titolo();
}

TEST_F(EditorKeysTest, AHeldArrowRepeatsAfterAPauseAndStopsOnRelease) {
  ApriNormali(100);
  Input::FeedKey(KeyCode::UpArrow, true);
  Frames(18);  // 0.3 s: still inside the pause before repeating
  EXPECT_EQ(sessione->Cursore(), 2);
  Frames(42);  // a whole second held: about 13 repeats of 0.05 s after the 0.35 s pause
  const int dopoUnSecondo = sessione->Cursore();
  EXPECT_GE(dopoUnSecondo, 2 + 11);
  EXPECT_LE(dopoUnSecondo, 2 + 14);
  Input::FeedKey(KeyCode::UpArrow, false);
  Frames(30);
  EXPECT_EQ(sessione->Cursore(), dopoUnSecondo);

  // With Shift held every repeat is ten slots.
  sessione->PosizionaCursore(1);
  Input::FeedKey(KeyCode::Shift, true);
  Input::FeedKey(KeyCode::UpArrow, true);
  Frames(27);  // 0.45 s: the press and two repeats
  Input::FeedKey(KeyCode::UpArrow, false);
  Input::FeedKey(KeyCode::Shift, false);
  Frames(2);
  EXPECT_EQ((sessione->Cursore() - 1) % 10, 0) << sessione->Cursore();
  EXPECT_GE(sessione->Cursore(), 21);
}

TEST_F(EditorKeysTest, TabCyclesTheFourteenKindsBothWaysAndTheEditorStartsOnAPlainRung) {
  ApriNormali(3);
  EXPECT_EQ(sessione->PioloDaCreare().tipo, TipoPiolo::Normale);
  std::set<TipoPiolo> visti;
  for (int i = 0; i < 14; ++i) {
    Premi("tab");
    visti.insert(sessione->PioloDaCreare().tipo);
  }
  EXPECT_EQ(visti.size(), 14u);
  EXPECT_EQ(visti.count(TipoPiolo::Nessuno), 0u);
  EXPECT_EQ(sessione->PioloDaCreare().tipo, TipoPiolo::Normale) << "fourteen steps go round once";
  Premi("shift+tab");
  EXPECT_EQ(sessione->PioloDaCreare().tipo, TipoPiolo::Spinato);
  EXPECT_NE(Titolo().find("Next rung: <color=#7CF29A><b>spiked (Spinato), phase 0.0"), std::string::npos) << Titolo();
  Premi("tab,tab");
  EXPECT_EQ(sessione->PioloDaCreare().tipo, TipoPiolo::Mezzo);
}

TEST_F(EditorKeysTest, OChangesOnlyWhatTheKindReadsAndFStepsThePhaseByTenths) {
  ApriNormali(3);
  struct Caso {
    const char* scegli;  // Tab presses from Normale
    const char* atteso;  // the next rung after each O, in order
  };
  const Caso casi[] = {
      {"tab", "half rung (Mezzo), side right|half rung (Mezzo), side left"},
      {"tab,tab,tab", "cracked (Spezzato), bad side right|cracked (Spezzato), bad side left"},
      {"tab,tab,tab,tab,tab,tab", "iced (Ghiacciato), bad side right|iced (Ghiacciato), bad side left"},
      {"tab,tab,tab,tab,tab,tab,tab,tab,tab",
       "ghost (Ghost), piece right|ghost (Ghost), piece centre|ghost (Ghost), piece left"},
      {"tab,tab,tab,tab,tab",
       "pistons (Mobile), right piston only, phase 0.0|pistons (Mobile), both pistons in phase, phase 0.0|"
       "pistons (Mobile), pistons half a cycle apart, phase 0.0|pistons (Mobile), left piston only, phase 0.0"},
  };
  for (const Caso& c : casi) {
    editor->datiPioloDaCreare = DatiPiolo(TipoPiolo::Normale);
    Premi(c.scegli);
    std::string visti;
    const std::string atteso = c.atteso;
    const size_t passi = static_cast<size_t>(std::count(atteso.begin(), atteso.end(), '|')) + 1;
    for (size_t i = 0; i < passi; ++i) {
      Premi("o");
      visti += (i ? "|" : "") + sessione->TestoPioloDaCreare();
    }
    EXPECT_EQ(visti, atteso);
  }
  // A kind with nothing to choose says so and keeps its record.
  editor->datiPioloDaCreare = DatiPiolo(TipoPiolo::Normale);
  Premi("o");
  EXPECT_EQ(editor->datiPioloDaCreare, DatiPiolo(TipoPiolo::Normale));
  EXPECT_EQ(sessione->Stato(), "plain rung (Normale) has no side to choose");

  // Ten steps reach 1.0 exactly, the eleventh goes back to 0.
  Premi("shift+tab");  // Spinato reads its phase
  for (int i = 1; i <= 10; ++i) {
    Premi("f");
    EXPECT_FLOAT_EQ(sessione->PioloDaCreare().fase, static_cast<float>(i) / 10.0f) << i;
  }
  EXPECT_EQ(sessione->TestoPioloDaCreare(), "spiked (Spinato), phase 1.0");
  Premi("f");
  EXPECT_FLOAT_EQ(sessione->PioloDaCreare().fase, 0.0f);
}

TEST_F(EditorKeysTest, SpaceCreatesAtTheCursorXDeletesItBackspaceDeletesBelow) {
  ApriNormali(5);
  Premi("up,up,tab,tab,space");  // Elettrico replaces the plain rung at 3
  EXPECT_EQ(TipoAllo(3), TipoPiolo::Elettrico);
  EXPECT_EQ(sessione->Cursore(), 4);
  EXPECT_EQ(Rung(), 5) << "the rung that was there is replaced, not stacked on";
  EXPECT_EQ(sessione->Stato(), "Created electric (Elettrico), phase 0.0 at slot 3");
  EXPECT_TRUE(sessione->IsModificato());
  EXPECT_NE(Titolo().find("(modified)"), std::string::npos);

  Premi("x");  // the plain rung at 4
  EXPECT_EQ(TipoAllo(4), TipoPiolo::Nessuno);
  EXPECT_EQ(sessione->Cursore(), 4);
  Premi("x");
  EXPECT_EQ(sessione->Stato(), "No rung at slot 4");
  Premi("backspace");  // down to 3, the Elettrico goes
  EXPECT_EQ(sessione->Cursore(), 3);
  EXPECT_EQ(TipoAllo(3), TipoPiolo::Nessuno);
  EXPECT_EQ(Rung(), 3);
  for (int s : {1, 2, 5}) EXPECT_EQ(TipoAllo(s), TipoPiolo::Normale) << s;

  sessione->PosizionaCursore(1);
  Premi("backspace");
  EXPECT_EQ(sessione->Stato(), "Nothing below slot 1");
  EXPECT_EQ(TipoAllo(1), TipoPiolo::Normale);

  // Above the top the ladder grows; a bouncy rung jumps the cursor past its free stretch.
  sessione->PosizionaCursore(8);
  Premi("tab,tab,tab,tab,tab,space");  // Elettrico → Salterino
  EXPECT_EQ(TipoAllo(8), TipoPiolo::Salterino);
  EXPECT_EQ(sessione->Cursore(), 8 + 11);
  EXPECT_EQ(editor->numeroPioli, 18);
}

TEST_F(EditorKeysTest, IShowsTheInspectionOfTheRungUnderTheCursorAndFollowsIt) {
  std::vector<DatiPiolo> mappa = Normali(4);
  mappa[1] = DatiPiolo(TipoPiolo::Ghiacciato);
  mappa[1].lato = DatiPiolo::Lato::Destra;
  mappa[1].fase = 0.6f;
  mappa[3] = DatiPiolo();
  Apri(ScriviLivello("ispeziona.json", Livello(mappa)));
  LogCapture log;
  Premi("up,i");
  ASSERT_TRUE(sessione->IsIspezioneVisibile());
  EXPECT_TRUE(log.Contains(TestoIspezionePiolo(mappa[1]))) << "ControllaPiolo logs its text";
  Frames(1);
  EXPECT_TRUE(PannelloVisibile());
  EXPECT_NE(Pannello().find("Rung at slot 2"), std::string::npos);
  // In words and grouped; an iced rung has no phase to show.
  EXPECT_NE(Pannello().find("<b>iced (Ghiacciato)</b>\n<b>Hands</b>\n"), std::string::npos) << Pannello();
  EXPECT_NE(Pannello().find("left hand only: <color=#7CF29A>yes</color>\n"), std::string::npos);
  EXPECT_NE(Pannello().find("right hand only: <color=#9AA3B5>no</color>\n"), std::string::npos);
  EXPECT_NE(Pannello().find("\n<b>Danger</b>\n"), std::string::npos);
  EXPECT_NE(Pannello().find("\n<b>Placement in random blocks</b>\n"), std::string::npos);
  EXPECT_NE(Pannello().find("\n<b>Settings</b>\n  bad side right"), std::string::npos);
  EXPECT_EQ(Pannello().find("Fase"), std::string::npos);

  Premi("up,up");  // the panel follows the cursor to the empty slot 4
  EXPECT_EQ(sessione->TestoIspezione(), "NULL");
  EXPECT_NE(Pannello().find("Rung at slot 4</color>\nNULL"), std::string::npos) << Pannello();
  Premi("i");
  EXPECT_FALSE(sessione->IsIspezioneVisibile());
  EXPECT_FALSE(PannelloVisibile());
  Premi("i");
  EXPECT_TRUE(log.Contains("NULL"));

  // Escape closes an open panel first and only then quits.
  Premi("escape");
  EXPECT_FALSE(PannelloVisibile());
  EXPECT_FALSE(Application::IsQuitting());
  Premi("escape");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(EditorKeysTest, EscapeWithUnsavedChangesWarnsFirstAndQuitsOnlyWhenPressedAgainAtOnce) {
  ApriNormali(3);
  Premi("space,escape");
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_EQ(sessione->Stato(), "Unsaved changes: S saves them, Esc again quits without saving");
  Premi("tab,escape");  // another action replaced the warning: it comes again
  EXPECT_FALSE(Application::IsQuitting());
  Premi("escape");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(EditorKeysTest, GGeneratesABlockOfTheChosenDescriptionFromTheCursorKeepingTheLadderAroundIt) {
  const std::string descrizione = File("spinati.json");
  ASSERT_TRUE(FileSystem::WriteText(descrizione, R"({"lunghezzaDesiderata": 30, "percentualePioliSpinati": 20})"));
  ScriviLivello("alto.json", Livello(Normali(80)));
  OpzioniEditor o;
  o.livello = File("alto.json");
  o.descrizioni = {descrizione};
  Apri(o);
  ASSERT_EQ(sessione->Descrizioni().size(), 3u);  // the environment's easy and hard ones, then the file
  EXPECT_EQ(sessione->Descrizioni()[2].nome, "spinati.json");
  EXPECT_NE(Titolo().find("Block: spinati.json"), std::string::npos) << "a description given on the command line is chosen";

  Premi("up,up,up,up,g");  // the block's first rung at slot 5
  const int fine = 4 + static_cast<int>(GeneratoreLivelli::LunghezzaBlocco(sessione->Descrizioni()[2].blocco));
  EXPECT_EQ(fine, 34);
  EXPECT_EQ(sessione->Cursore(), fine + 1);
  EXPECT_EQ(sessione->Stato(), "Generated \"spinati.json\" at slots 5-34");
  int spinati = 0;
  for (int s = 5; s <= fine; ++s) {
    const TipoPiolo t = TipoAllo(s);
    EXPECT_TRUE(t == TipoPiolo::Normale || t == TipoPiolo::Spinato) << s << " " << NomeTipoPiolo(t);
    spinati += t == TipoPiolo::Spinato;
  }
  EXPECT_GE(spinati, 1);
  EXPECT_LE(spinati, 6);
  for (int s : {1, 4, fine + 1, 80}) EXPECT_EQ(TipoAllo(s), TipoPiolo::Normale) << "slot " << s << " outside the block";
  EXPECT_EQ(editor->numeroPioli, 80);
  EXPECT_EQ(Rung(), 80);

  // D goes round the descriptions; the environment's easy one grows the ladder past its top.
  Premi("d");
  EXPECT_EQ(sessione->IndiceDescrizione(), 0);
  EXPECT_EQ(sessione->Descrizioni()[0].nome, "Easy (Cielo)");
  sessione->PosizionaCursore(81);
  Premi("g");
  const int fineFacile =
      80 + static_cast<int>(GeneratoreLivelli::LunghezzaBlocco(sessione->Descrizioni()[0].blocco));
  EXPECT_EQ(editor->numeroPioli, fineFacile);
  EXPECT_EQ(sessione->Cursore(), fineFacile + 1);
  EXPECT_NE(TipoAllo(fineFacile), TipoPiolo::Nessuno) << "the block ends on a rung";
}

TEST_F(EditorKeysTest, CShowsTheDiagnosticsOfTheLadderAsItStandsAndCHidesThem) {
  std::vector<DatiPiolo> mappa = Normali(8);
  mappa[4] = DatiPiolo(TipoPiolo::Teletrasporto);
  Apri(ScriviLivello("diagnosi.json", Livello(mappa)));
  // A half rung under an electrified one and that under a teleport break placement rules
  // (each needs practicable or safe neighbours); the top slot is left empty.
  Premi("up,up,tab,space,tab,space");  // Mezzo at 3, Elettrico at 4, Teletrasporto at 5
  sessione->PosizionaCursore(8);
  LogCapture log;
  Premi("x,c");
  ASSERT_TRUE(sessione->IsDiagnosticaVisibile());
  const DiagnosticaLivello& d = sessione->UltimaDiagnostica();
  EXPECT_EQ(d.slotFuoriRegola, (std::vector<int>{3, 4}));
  EXPECT_TRUE(d.cimaVuota);
  EXPECT_EQ(d.pioliPerTipo[static_cast<size_t>(TipoPiolo::Normale)], 4);
  EXPECT_EQ(d.punteggioMassimo, 5);  // seven rungs less the teleport one, less one
  EXPECT_TRUE(log.Contains("EDITOR: 2 pioli non rispettano le regole di posizionamento"));
  EXPECT_TRUE(log.Contains("EDITOR: l'ultimo slot è vuoto, il traguardo non si raggiunge"));
  EXPECT_TRUE(log.Contains("5")) << "the builder's own score is logged";
  Frames(1);
  EXPECT_TRUE(PannelloVisibile());
  EXPECT_NE(Pannello().find("Placement rules (of random blocks) broken at slots 3, 4"), std::string::npos) << Pannello();
  EXPECT_NE(Pannello().find("The top slot is empty"), std::string::npos);
  EXPECT_EQ(sessione->Cursore(), 8) << "the diagnostics walk the cursor and put it back";
  Premi("c");
  EXPECT_FALSE(PannelloVisibile());
}

TEST_F(EditorKeysTest, SSavesANewLevelToTheFirstFreeLevelFileAndRefusesAnEmptyLadder) {
  Apri("");
  Resources::SetContentDir(Cartella());  // the new level's folder is the test's own
  const std::string cartella = File("Resources/Livelli");
  ASSERT_TRUE(FileSystem::WriteText(cartella + "/Livello_1.json", "{}"));

  LogCapture log;
  Premi("s");
  EXPECT_EQ(sessione->Stato(), "Nothing to save: the ladder has no rung");
  EXPECT_TRUE(log.Contains("EDITOR: la scala è vuota, niente da salvare"));
  EXPECT_FALSE(FileSystem::FileExists(cartella + "/Livello_2.json"));

  Premi("space,space,s");
  const std::string nuovo = cartella + "/Livello_2.json";
  ASSERT_TRUE(FileSystem::FileExists(nuovo)) << sessione->Stato();
  EXPECT_EQ(FileSystem::ReadText(cartella + "/Livello_1.json"), std::optional<std::string>("{}"));
  EXPECT_EQ(sessione->DestinazioneSalvataggio(), nuovo) << "later saves go to the same file";
  EXPECT_FALSE(sessione->IsModificato());
  EXPECT_EQ(Titolo().find("(modified)"), std::string::npos);
  Premi("space,s");
  std::shared_ptr<Livello> letto = CaricaLivelloDaFile(nuovo);
  ASSERT_TRUE(letto);
  EXPECT_EQ(letto->mappa.size(), 3u);
  EXPECT_FALSE(FileSystem::FileExists(cartella + "/Livello_3.json"));
}

TEST_F(EditorKeysTest, ALeftClickPutsTheCursorOnTheSlotUnderThePointerARightClickAlsoCreates) {
  ApriNormali(20);
  Frames(60);  // the camera has settled on the cursor
  const Camera* cam = Vista()->telecamera.Get();
  auto pixel = [cam](int slot) {
    const Vector3 p = cam->WorldToScreenPoint(Vector3(TemplatePioli::centroX, 10.0f * static_cast<float>(slot), 0));
    return Vector2(p.x, p.y);
  };
  auto clic = [](Vector2 dove, int tasto) {
    Input::FeedMouseMove(dove);
    Input::FeedMouseButton(tasto, true);
    Frames(1);
    Input::FeedMouseButton(tasto, false);
    Frames(2);
  };
  clic(pixel(6), 0);
  EXPECT_EQ(sessione->Cursore(), 6);
  EXPECT_EQ(TipoAllo(6), TipoPiolo::Normale) << "a left click only moves the cursor";
  Premi("tab");
  clic(pixel(4), 1);
  EXPECT_EQ(TipoAllo(4), TipoPiolo::Mezzo);
  EXPECT_EQ(sessione->Cursore(), 5);
}

}  // namespace
}  // namespace vc::test
