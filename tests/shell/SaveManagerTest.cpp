// The key-value save store: file names, the envelope, Base64, and what
// happens to a file that cannot be read (moved aside, the last good copy read).
#include "framework/OrvelFramework.h"
#include "shell/OpzioniAudio.h"
#include "tests/shell/SaveFixture.h"

namespace vc {
namespace {

using SaveManagerTest = SaveFixture;

TEST_F(SaveManagerTest, EmptyKeyWritesNothingAndWarns) {
  LogCapture log;
  EXPECT_FALSE(SaveManager::Salva("", 5).has_value());
  EXPECT_TRUE(log.Contains("SaveManager: La chiave non può essere vuota!"));
  EXPECT_TRUE(FileSystem::ListFiles(Cartella()).empty());
}

TEST_F(SaveManagerTest, PlainOptionsFileHoldsTheEnvelopeAndReadsBack) {
  LogCapture log;
  OpzioniAudio audio;
  audio.volumeMusica = 0.3f;
  const std::string testo = SaveManager::Salva("OpzioniAudio", audio, false, false).value();
  EXPECT_TRUE(log.Contains("SaveManager: Inizializzato"));
  EXPECT_TRUE(log.Contains("SaveManager: Salvato <OpzioniAudio>"));
  const std::string file = Leggi(File("OpzioniAudio.dat"));
  EXPECT_EQ(file, testo);
  EXPECT_EQ(file, R"({"chiave":"OpzioniAudio","valore":{"volume":1.0,"volumeMusica":0.3,"volumeSFX":1.0}})");
  auto letto = SaveManager::Carica<OpzioniAudio>("OpzioniAudio", false, false);
  ASSERT_TRUE(letto.valore);
  EXPECT_EQ(letto.origine, OrigineCaricamento::File);
  EXPECT_EQ(letto.valore->volumeMusica, 0.3f);
  EXPECT_TRUE(log.Contains("SaveManager: Caricato <OpzioniAudio>"));
}

TEST_F(SaveManagerTest, EncodedNamesAndValues) {
  // "saveData" is the save record's default key.
  EXPECT_EQ(SaveManager::PercorsoFile("saveData", true), File("c2F2ZURhdGE=.dat"));
  // "?" "?>" is "Pz8+" and "???" is "Pz8/" in standard Base64: the file name has "-" and "_".
  EXPECT_EQ(SaveManager::PercorsoFile(std::string("?") + "?>", true), File("Pz8-.dat"));
  EXPECT_EQ(SaveManager::PercorsoFile("???", true), File("Pz8_.dat"));

  SaveManager::Salva("saveData", 42, true, true);
  const std::string file = Leggi(File("c2F2ZURhdGE=.dat"));
  EXPECT_EQ(OrvelFramework::FromBase64(file).value(), R"({"chiave":"saveData","valore":42})");
  EXPECT_EQ(SaveManager::Carica<int>("saveData", true, true).valore, 42);
  // Esiste looks for the encoded name by default, Salva writes the plain one by default.
  SaveManager::Salva("altro", 1);
  EXPECT_FALSE(SaveManager::Esiste("altro"));
  EXPECT_TRUE(SaveManager::Esiste("altro", false));
}

TEST_F(SaveManagerTest, MissingKeyGivesNoValue) {
  auto letto = SaveManager::Carica<OpzioniAudio>("OpzioniAudio", false, false);
  EXPECT_FALSE(letto.valore);
  EXPECT_EQ(letto.origine, OrigineCaricamento::Nessuna);
  EXPECT_FALSE(SaveManager::Cancella("OpzioniAudio", false));
}

TEST_F(SaveManagerTest, EveryReplacedGoodFileBecomesTheLastGoodCopy) {
  SaveManager::Salva("k", 1, false, false);
  EXPECT_FALSE(FileSystem::FileExists(File("k.dat.bak")));  // nothing was replaced
  SaveManager::Salva("k", 2, false, false);
  EXPECT_EQ(Leggi(File("k.dat.bak")), R"({"chiave":"k","valore":1})");
  // A damaged file never pushes the last good copy out.
  Scrivi(File("k.dat"), "not json");
  SaveManager::Salva("k", 3, false, false);
  EXPECT_EQ(Leggi(File("k.dat.bak")), R"({"chiave":"k","valore":1})");
  EXPECT_EQ(Leggi(File("k.dat")), R"({"chiave":"k","valore":3})");
}

// Unreadable in every way the store can meet: the file is kept aside and the last good copy read.
TEST_F(SaveManagerTest, UnreadableFileIsMovedAsideAndTheLastGoodCopyLoads) {
  struct Caso {
    const char* nome;
    std::string contenuto;
    bool criptato;
  };
  const std::string base64DiUnPacchetto = OrvelFramework::ToBase64(R"({"chiave":"k","valore":7})");
  const Caso casi[] = {
      {"not json", "{\"chiave\":", false},
      {"no envelope", "[1,2,3]", false},
      {"wrong type", R"({"chiave":"k","valore":"sette"})", false},
      {"not base64", "%%%%", true},
      {"encoded value read plainly", base64DiUnPacchetto, false},
      {"empty", "", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SaveManager::CancellaTutto();
    SaveManager::Salva("k", 5, c.criptato, false);
    SaveManager::Salva("k", 6, c.criptato, false);  // 5 is now the last good copy
    Scrivi(File("k.dat"), c.contenuto);
    LogCapture log;
    auto letto = SaveManager::Carica<int>("k", c.criptato, false);
    EXPECT_EQ(letto.origine, OrigineCaricamento::CopiaDiRiserva);
    EXPECT_EQ(letto.valore, 5);
    EXPECT_TRUE(log.ContainsSubstring("SaveManager: <k> illeggibile"));
    EXPECT_TRUE(log.Contains("SaveManager: Caricata l'ultima copia buona di <k>"));
    ASSERT_EQ(FileCheIniziano("k.dat.illeggibile-").size(), 1u);
    EXPECT_EQ(Leggi(letto.fileMessoDaParte), c.contenuto);
    EXPECT_FALSE(FileSystem::FileExists(File("k.dat")));
    // Nothing good at all: the caller learns it, nothing is deleted.
    std::filesystem::remove(File("k.dat.bak"));
    Scrivi(File("k.dat"), c.contenuto);
    auto niente = SaveManager::Carica<int>("k", c.criptato, false);
    EXPECT_EQ(niente.origine, OrigineCaricamento::Illeggibile);
    EXPECT_FALSE(niente.valore);
    EXPECT_EQ(FileCheIniziano("k.dat.illeggibile-").size(), 2u);
  }
  // Bad files set aside in the same millisecond each keep their own name.
  SaveManager::CancellaTutto();
  for (int i = 0; i < 5; ++i) {
    Scrivi(File("k.dat"), "bad " + std::to_string(i));
    SaveManager::Carica<int>("k", false, false);
  }
  EXPECT_EQ(FileCheIniziano("k.dat.illeggibile-").size(), 5u);
}

TEST_F(SaveManagerTest, OnlyTheLastGoodCopyLeftAfterACrashLoads) {
  SaveManager::Salva("k", 1, false, false);
  SaveManager::Salva("k", 2, false, false);
  std::filesystem::remove(File("k.dat"));
  auto letto = SaveManager::Carica<int>("k", false, false);
  EXPECT_EQ(letto.origine, OrigineCaricamento::CopiaDiRiserva);
  EXPECT_EQ(letto.valore, 1);
}

TEST_F(SaveManagerTest, CancellaTuttoOnAnEmptyFolderOnlyLogs) {
  LogCapture log;
  SaveManager::CancellaTutto();
  EXPECT_TRUE(log.Contains("SaveManager: Salvataggi cancellati"));
  SaveManager::Salva("a", 1);
  SaveManager::Salva("b", 2, true, true);
  SaveManager::CancellaTutto();
  EXPECT_TRUE(FileSystem::ListFiles(Cartella()).empty());
}

TEST_F(SaveManagerTest, FolderPlacementAndStaleTemporaryFiles) {
  // An empty manual path would put the folder at the root: the engine's data folder instead.
  SaveManager::Inizializza(TipoPercorsoSalvataggio::Manuale, "");
  EXPECT_EQ(SaveManager::PrendiPercorsoSalvataggio(), Cartella());
  // The platform's internal folder wins when it has one.
  FileSystem::SetInternalFilesPath(dir_ + "/interno");
  LogCapture log;
  SaveManager::Inizializza();
  FileSystem::SetInternalFilesPath(std::nullopt);
  EXPECT_TRUE(log.Contains("Got internal path: " + dir_ + "/interno"));
  EXPECT_EQ(SaveManager::PrendiPercorsoSalvataggio(), dir_ + "/interno/saveData");
  // A writer killed mid-write leaves its temporary file; the next start clears it (not the saves).
  Scrivi(File(".saveData.dat.tmp-999999-3"), "half");
  Scrivi(File("saveData.dat"), "{}");
  SaveManager::Inizializza(TipoPercorsoSalvataggio::Portable);
  EXPECT_FALSE(FileSystem::FileExists(File(".saveData.dat.tmp-999999-3")));
  EXPECT_TRUE(FileSystem::FileExists(File("saveData.dat")));
}

}  // namespace
}  // namespace vc
