// What goes wrong in the editor mode is logged in one clear line and costs
// nothing: a save that cannot be written keeps the ladder (and the file it
// would have replaced), an unreadable level opens an empty ladder without
// making the broken file the save target, and a block description that does
// not read is left out while the others stay usable.
#include "tests/tools/editor/EditorFixture.h"

namespace vc::test {
namespace {

// Each test writes its own input files in the fixture's private folder, opens them with Apri,
// which sets the sessione and editor pointers, and then drives the session with key lists through
// Premi. Results are read from four places: the status line, the kinds on the built ladder, the
// captured log and the files read back from disk. A LogCapture has to exist before the step whose
// messages it checks, so its position in a test matters.
class EditorErrorsTest : public EditorTest {
 protected:
  // Pending destructions are carried out before counting, so a rung already replaced or deleted is
  // not counted as a child still on the ladder.
  int Rung() const {
    Engine::FlushDestroyed();
    return editor->containerPioli->ChildCount();
  }
};

TEST_F(EditorErrorsTest, ASaveThatCannotBeWrittenIsLoggedAndKeepsTheLadderForTheNextSave) {
  ASSERT_TRUE(FileSystem::WriteText(File("un_file"), "not a folder"));
  ASSERT_TRUE(std::filesystem::create_directories(File("una_cartella.json")));
  const std::string sorgente = ScriviLivello("sorgente.json", Livello(Normali(6)));
  // Taken before the editor opens the file, so the comparison after the failed saves is against
  // the untouched text.
  const std::optional<std::string> testoSorgente = FileSystem::ReadText(sorgente);
  struct Caso {
    std::string destinazione;
    const char* perche;
  };
  const Caso casi[] = {
      {File("un_file/livello.json"), "a file stands where its folder should be"},
      {File("una_cartella.json"), "the name is taken by a folder"},
  };
  Apri(sorgente);
  // The cursor goes from 1 to 2, Tab turns the next rung from Normale to Mezzo, and Space replaces
  // the rung at 2 and moves the cursor to 3. The count therefore stays at 6.
  Premi("up,tab,space");  // a change the failed saves must not lose
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.perche);
    // Only the destination changes between cases. The session stays open, so the same unsaved rung
    // must survive both failures.
    sessione->percorsoSalvataggio = c.destinazione;
    LogCapture log;
    Premi("s");
    EXPECT_TRUE(log.ContainsSubstring("LIVELLO: impossibile scrivere " + c.destinazione));
    EXPECT_EQ(sessione->Stato(), "Could not write " + c.destinazione);
    EXPECT_TRUE(sessione->IsModificato());
    EXPECT_EQ(TipoAllo(2), TipoPiolo::Mezzo);
    EXPECT_EQ(Rung(), 6);
  }
  EXPECT_TRUE(std::filesystem::is_directory(File("una_cartella.json")));
  EXPECT_EQ(FileSystem::ReadText(sorgente), testoSorgente) << "the level's own file was never touched";

  // The editor carries on: the next key works and a good destination gets the whole ladder.
  sessione->percorsoSalvataggio = File("buono.json");
  // The cursor was left at 3 by Space, so one step up gives 4. The map counts from 0, so slot 2 is
  // mappa[1] below.
  Premi("up,s");
  EXPECT_EQ(sessione->Cursore(), 4);
  std::shared_ptr<Livello> letto = CaricaLivelloDaFile(File("buono.json"));
  ASSERT_TRUE(letto);
  ASSERT_EQ(letto->mappa.size(), 6u);
  EXPECT_EQ(letto->mappa[1].tipo, TipoPiolo::Mezzo);
  EXPECT_FALSE(sessione->IsModificato());
}

TEST_F(EditorErrorsTest, AnUnreadableLevelOpensAnEmptyLadderAndIsNeverOverwritten) {
  struct Caso {
    const char* nome;
    const char* testo;
    const char* log;  // part of the error line
  };
  const Caso casi[] = {
      {"troncato.json", R"({"mappa": [{"tipo": 1}, )", "non è un JSON valido"},
      {"lista.json", "[1, 2, 3]", "lista.json"},
      {"vuoto.json", "", "vuoto.json"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Engine::ResetForTests();
    const std::string rotto = File(c.nome);
    ASSERT_TRUE(FileSystem::WriteText(rotto, c.testo));
    LogCapture log;
    Apri(rotto);
    Resources::SetContentDir(Cartella());  // where a save without a destination goes
    EXPECT_TRUE(log.ContainsSubstring(c.log)) << (log.Entries().empty() ? "" : log.Entries().back().message);
    const std::string recupero = rotto.substr(0, rotto.size() - 5) + ".recovered.json";
    EXPECT_EQ(sessione->Stato(), "Could not read \"" + rotto + "\": empty ladder; S saves to " + recupero + " beside it");
    EXPECT_EQ(editor->numeroPioli, 0);
    EXPECT_EQ(Rung(), 0);
    EXPECT_EQ(sessione->DestinazioneSalvataggio(), recupero) << "the broken file is not the save target";

    Premi("space,space,s");
    EXPECT_EQ(FileSystem::ReadText(rotto), std::optional<std::string>(c.testo)) << "what could still be mended stays";
    EXPECT_FALSE(FileSystem::FileExists(File("Resources/Livelli/Livello_1.json"))) << "no new level of the game";
    std::shared_ptr<Livello> salvato = CaricaLivelloDaFile(recupero);
    ASSERT_TRUE(salvato) << sessione->Stato();
    EXPECT_EQ(salvato->mappa.size(), 2u);

    // Opened again with that recovery still there: the next one goes beside it, not over it.
    Engine::ResetForTests();
    Apri(rotto);
    const std::string secondo = rotto.substr(0, rotto.size() - 5) + ".recovered-2.json";
    EXPECT_EQ(sessione->DestinazioneSalvataggio(), secondo);
    EXPECT_EQ(sessione->Stato(), "Could not read \"" + rotto + "\": empty ladder; S saves to " + secondo + " beside it");
    Premi("space,s");
    ASSERT_TRUE(CaricaLivelloDaFile(secondo));
    EXPECT_EQ(CaricaLivelloDaFile(secondo)->mappa.size(), 1u);
    EXPECT_EQ(CaricaLivelloDaFile(recupero)->mappa.size(), 2u) << "the first recovery is kept";
    std::filesystem::remove(recupero);
    std::filesystem::remove(secondo);
    Resources::SetContentDir("");
  }
}

TEST_F(EditorErrorsTest, BadRungsOfALevelAreMendedWithAWarningAndAMissingLevelIsLogged) {
  const std::string riparabile = File("riparabile.json");
  // The warnings count rungs from 0: "piolo 1" is slot 2 and "piolo 2" is slot 3. The unknown kind
  // becomes an empty slot rather than being dropped, so the rungs above keep their places and the
  // length stays 4.
  ASSERT_TRUE(FileSystem::WriteText(riparabile, R"({"mappa": [{"tipo": 1}, {"tipo": 99}, {"tipo": 7, "lato": 5}, {"tipo": 1}]})"));
  LogCapture log;
  Apri(riparabile);
  EXPECT_EQ(editor->numeroPioli, 4);
  EXPECT_EQ(TipoAllo(1), TipoPiolo::Normale);
  EXPECT_EQ(TipoAllo(2), TipoPiolo::Nessuno);
  EXPECT_EQ(TipoAllo(3), TipoPiolo::Ghiacciato);
  EXPECT_TRUE(log.ContainsSubstring("piolo 1 di tipo sconosciuto 99, diventa Nessuno"));
  EXPECT_TRUE(log.ContainsSubstring("piolo 2: lato sconosciuto 5, diventa Sinistra"));
  EXPECT_EQ(sessione->DestinazioneSalvataggio(), riparabile) << "a mended level saves back to its own file";

  Engine::ResetForTests();
  // Drops the first level's warnings, so the next check sees only what opening the missing level
  // logs.
  log.Clear();
  Apri("999");
  EXPECT_TRUE(log.Contains("EDITOR: livello \"999\" non trovato, scala vuota"));
  EXPECT_EQ(editor->numeroPioli, 0);
  Premi("space,up");
  EXPECT_EQ(TipoAllo(1), TipoPiolo::Normale) << "the editor works on the empty ladder";
}

TEST_F(EditorErrorsTest, ABlockDescriptionThatDoesNotReadIsLoggedAndLeftOut) {
  struct Caso {
    const char* nome;
    const char* testo;  // nullptr: no such file
    const char* log;
  };
  // The failures move from the file to its content: missing, cut off, wrong JSON type, unknown
  // member, negative length, and a rung count that makes the block too long.
  const Caso casi[] = {
      {"assente.json", nullptr, "EDITOR: non riesco a leggere la descrizione "},
      {"rotta.json", R"({"lunghezzaDesiderata": )", "non è un JSON valido, descrizione ignorata"},
      {"lista.json", "[30]", "the block description must be a JSON object, descrizione ignorata"},
      {"sconosciuto.json", R"({"lunghezza": 30})", "unknown member \"lunghezza\" in the block description"},
      {"negativa.json", R"({"lunghezzaDesiderata": -5})", "lunghezzaDesiderata must be"},
      {"enorme.json", R"({"lunghezzaDesiderata": 100, "numeroPioliRazzo": 100000000})", "slots long"},
  };
  OpzioniEditor o;
  o.livello = ScriviLivello("livello.json", Livello(Normali(10)));
  for (const Caso& c : casi) {
    if (c.testo) {
      ASSERT_TRUE(FileSystem::WriteText(File(c.nome), c.testo));
    }
    // All the paths go into one opening, the missing file's included, so one bad description must
    // not stop the others from being reported.
    o.descrizioni.push_back(File(c.nome));
  }
  LogCapture log;
  Apri(o);
  for (const Caso& c : casi) {
    bool trovato = false;
    // The fragment and the file name must be in the same error entry, otherwise one file's message
    // could satisfy another's case.
    for (const LogEntry& e : log.Entries())
      trovato = trovato || (e.level == LogLevel::Error && e.message.find(c.log) != std::string::npos &&
                            e.message.find(c.nome) != std::string::npos);
    EXPECT_TRUE(trovato) << c.nome;
  }
  ASSERT_EQ(sessione->Descrizioni().size(), 2u) << "only the environment's own descriptions";
  EXPECT_EQ(sessione->IndiceDescrizione(), 0);

  // The editor still generates from what it has, and the ladder below the cursor is untouched.
  sessione->PosizionaCursore(11);
  Premi("g");
  EXPECT_GT(editor->numeroPioli, 10);
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(TipoAllo(s), TipoPiolo::Normale) << s;
  // rfind with position 0 tests for a prefix. The block's last slot is left open.
  EXPECT_EQ(sessione->Stato().rfind("Generated \"Easy (Cielo)\" at slots 11-", 0), 0u) << sessione->Stato();
}

}  // namespace
}  // namespace vc::test
