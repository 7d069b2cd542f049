// The level author: a plan entry becomes a level file only when the bot wins
// it in time, the file reads back as the same level, and a bad plan entry is
// refused with a reason that names it.
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "ladder/Livello.h"
#include "tools/levels/AutoreLivelli.h"
#include "tools/levels/PianoLivelli.h"
#include "tools/levels/SchemaPioli.h"
#include "tests/support/FreshEngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace vc {
namespace {

// The author plays each level with the bot: the bot tests' set-up, plus a folder of its own.
class AutoreLivelliTest : public test::FreshEngineFixture<> {
 protected:
  void SetUp() override {
    FreshEngineFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    cartella = (std::filesystem::temp_directory_path() /
                ("vc_autore_" + std::string(info->name()) + "_" + std::to_string(::getpid())))
                   .string();
    std::filesystem::create_directories(cartella);
  }
  void TearDown() override {
    std::filesystem::remove_all(cartella);
    FreshEngineFixture::TearDown();
  }

  static std::vector<VoceLivello> Voci(const char* piano) {
    std::string errore;
    auto voci = PianoLivelli::Leggi(ParseJson(piano, "piano").value(), errore);
    // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void. On
    // failure the list comes back empty and the caller's size check stops the test.
    EXPECT_TRUE(voci.has_value()) << errore;
    return voci.value_or(std::vector<VoceLivello>{});
  }

  std::string cartella;
};

TEST_F(AutoreLivelliTest, WritesOnlyWhatTheBotWinsAndTheFileReadsBack) {
  // The first map expands to 8 + 3 × 2 + 4 = 18 slots, the string expected after reading back. In
  // the second, the gap sits in the middle, so the map itself is well formed and it is the climb
  // that fails.
  const auto voci = Voci(R"({"livelli": [
      {"nome": "Buono", "ambientazione": "Spooky", "mosse": ["sali", "scambia"], "musica": "Arcade_2",
       "eventiUpdate": [{"piolo": 4, "evento": "Provaaa"}], "mappa": ["--------", {"ripeti": "-I", "volte": 3}, "-<--"]},
      {"nome": "Rotto", "mappa": ["-----_-----"]}]})");
  ASSERT_EQ(voci.size(), 2u);
  const auto esiti = AutoreLivelli::Scrivi(voci, cartella, {}, 3);
  ASSERT_EQ(esiti.size(), 2u);
  EXPECT_TRUE(esiti[0].scritto) << esiti[0].riga;
  EXPECT_FALSE(esiti[1].scritto);
  EXPECT_NE(esiti[1].riga.find("NOT WRITTEN"), std::string::npos) << esiti[1].riga;
  EXPECT_EQ(esiti[1].tentativi, 1);  // no generated block: another attempt would be the same level
  // A refused level must leave no file behind, not just report a failure.
  EXPECT_FALSE(FileSystem::FileExists(FileSystem::Join(cartella, "Livello_Rotto.json")));

  // Reads the file back with the ladder code's own loader, so the check covers what was written to
  // disk and not the author's data in memory.
  std::shared_ptr<Livello> letto = CaricaLivelloDaFile(FileSystem::Join(cartella, "Livello_Buono.json"));
  ASSERT_NE(letto, nullptr);
  EXPECT_EQ(SchemaPioli::Scrivi(letto->mappa), "---------I-I-I-<--");
  EXPECT_EQ(letto->ambientazione, Ambientazione::Spooky);
  EXPECT_TRUE(letto->mosseConsentite.scambiaManiAttivo);
  EXPECT_FALSE(letto->mosseConsentite.appendiAttivo);  // the list names every move that is on
  // The plan only gives a track name; naming one is enough to switch the override on.
  EXPECT_TRUE(letto->sovrascriviMusica);
  EXPECT_EQ(letto->tracciaMusicale.nomeBrano, "Arcade_2");
  ASSERT_EQ(letto->eventiUpdate.size(), 1u);
  EXPECT_EQ(letto->eventiUpdate[0].piolo, 4);
}

TEST_F(AutoreLivelliTest, ABadEntryIsRefusedWithItsReason) {
  struct Caso {
    const char* voce;
    // A fragment the reason must contain, not the whole message.
    const char* motivo;
  };
  // Each entry breaks one thing. The map is written from the bottom up, so the gap that ends
  // "---_" is the top slot.
  for (const Caso& c : {Caso{R"({"nome": "a", "ambientazione": "Luna", "mappa": ["---"]})", "unknown environment"},
                        Caso{R"({"nome": "a", "mosse": ["vola"], "mappa": ["---"]})", "unknown move"},
                        Caso{R"({"nome": "a", "mappa": ["--Q-"]})", "Q"},
                        Caso{R"({"nome": "a", "mappa": ["---_"]})", "top slot is empty"},
                        Caso{R"({"nome": "a"})", "no \"mappa\""},
                        Caso{R"({"nome": "a", "eventiPiolo": [{"piolo": "tre"}], "mappa": ["-"]})", "event"}}) {
    // Adds the entry's JSON to any failure message, since all cases share the same assertions.
    SCOPED_TRACE(c.voce);
    const auto voci = Voci((std::string(R"({"livelli": [)") + c.voce + "]}").c_str());
    // Reading the plan accepts even a bad entry; the refusal comes later, when Costruisci builds
    // the level.
    ASSERT_EQ(voci.size(), 1u);
    std::string errore;
    EXPECT_FALSE(PianoLivelli::Costruisci(voci[0], 0, errore).has_value());
    // The reason must name the level as well as the fault, so that the entry can be found in a
    // long plan.
    EXPECT_NE(errore.find("level a"), std::string::npos) << errore;
    EXPECT_NE(errore.find(c.motivo), std::string::npos) << errore;
  }
}

}  // namespace
}  // namespace vc
