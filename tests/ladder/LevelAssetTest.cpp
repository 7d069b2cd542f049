/*
 * Checks the reading of level files, from a full round trip through JSON to damaged documents and
 * the levels that ship with the game. The reader answers in two ways: a document it can't use
 * gives no level and an error, while a bad entry or member is repaired or ignored with a logged
 * line and the rest of the level is kept. Each test therefore looks at both the returned level and
 * the captured log. The messages are mostly compared word for word, so they must change together
 * with the reader.
 */
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ladder/Livello.h"

#include <gtest/gtest.h>

#include <string>

namespace vc {
namespace {

// Several tests provoke warnings and errors on purpose, so the console is silenced around each
// one. The log capture still receives the entries.
class LevelAssetTest : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetConsoleEnabled(false); }
  void TearDown() override { Debug::SetConsoleEnabled(true); }
};

TEST_F(LevelAssetTest, ARoundTripKeepsEveryFieldInDeclarationOrder) {
  // The values differ from the defaults, for example a bomb timer of 33 instead of 20, so a member
  // lost on the way would show up in the comparison.
  Livello l;
  l.ambientazione = Ambientazione::Egitto;
  l.variabili.bomba = true;
  l.variabili.timerBomba = 33;
  l.variabili.velocitaChiusuraOcchi = 0.3f;
  l.mosseConsentite.saltaAttivo = true;
  l.sovrascriviMusica = true;
  l.tracciaMusicale.nomeBrano = "Tema";
  l.eventiPiolo = {{5, "Provaaa"}};
  l.eventiUpdate = {{9, "BloccaTempo"}};
  DatiPiolo d(TipoPiolo::Ghost);
  d.latoCentrale = DatiPiolo::LatoCentrale::Centro;
  d.fase = 0.3f;
  l.mappa = {DatiPiolo(TipoPiolo::Normale), DatiPiolo(), d};

  Json j = l;
  std::vector<std::string> chiavi;
  // Iterating gives the keys in the order they were stored, which makes the layout of the written
  // file part of the check; an alphabetical order would fail.
  for (auto it = j.begin(); it != j.end(); ++it) chiavi.push_back(it.key());
  EXPECT_EQ(chiavi, (std::vector<std::string>{"ambientazione", "variabili", "mosseConsentite", "sovrascriviMusica",
                                              "tracciaMusicale", "eventiPiolo", "eventiUpdate", "mappa"}));
  EXPECT_EQ(j["variabili"].begin().key(), "isBoss");
  LogCapture log;
  std::optional<Livello> letto = LeggiLivello(DumpJson(j), "Prova");
  ASSERT_TRUE(letto);
  // A level written by the program itself must be read without a single repair or warning.
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(letto->ambientazione, Ambientazione::Egitto);
  EXPECT_EQ(letto->variabili, l.variabili);
  EXPECT_EQ(letto->mosseConsentite, l.mosseConsentite);
  EXPECT_EQ(letto->tracciaMusicale, l.tracciaMusicale);
  EXPECT_EQ(letto->eventiPiolo, l.eventiPiolo);
  EXPECT_EQ(letto->eventiUpdate, l.eventiUpdate);
  EXPECT_EQ(letto->mappa, l.mappa);
}

TEST_F(LevelAssetTest, MissingMembersKeepTheirDefaults) {
  // The only entry gives just its kind, so the default rule is checked inside a map entry as well
  // as for whole missing sections.
  std::optional<Livello> l = LeggiLivello(R"({"mappa": [{"tipo": 1}]})", "Prova");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->variabili.timerBomba, 20);
  EXPECT_FLOAT_EQ(l->variabili.velocitaChiusuraOcchi, 0.4f);
  EXPECT_TRUE(l->mosseConsentite.saliAttivo);
  ASSERT_EQ(l->mappa.size(), 1u);
  EXPECT_EQ(l->mappa[0], DatiPiolo(TipoPiolo::Normale));
}

TEST_F(LevelAssetTest, UnreadableDocumentsGiveNoLevelAndAnError) {
  // Brackets nested 60000 deep are well formed, but following them by recursion could exhaust the
  // stack. The reader has to refuse the text like any other unreadable one.
  const std::string profondo = "{\"mappa\": " + std::string(60000, '[') + std::string(60000, ']') + ", \"x\": 1}";
  // The list and the number are valid JSON and still not levels, because the top of the document
  // must be an object.
  for (const char* testo : {"{\"mappa\": [", "[1, 2, 3]", "42", "", profondo.c_str()}) {
    LogCapture log;
    EXPECT_FALSE(LeggiLivello(testo, "Livelli/Rotto")) << testo;
    bool errore = false;
    // One and the same entry must have error level and name the level; two entries with one
    // property each don't count.
    for (const LogEntry& e : log.Entries())
      errore |= e.level == LogLevel::Error && e.message.find("LIVELLO: Livelli/Rotto") != std::string::npos;
    EXPECT_TRUE(errore) << testo;
  }
}

// Each bad map entry is repaired on its own, with a warning that names the level and the entry.
TEST_F(LevelAssetTest, BadMapEntriesAreRepairedOneByOneWithAWarning) {
  struct Caso {
    const char* voce;
    DatiPiolo atteso;
    const char* avviso;
  };
  // These are the expected repairs: the kind survives and only the bad member changes. A side
  // falls back to its default, while a phase goes to the nearer end, so 2.5 becomes 1 and -0.5
  // becomes 0.
  DatiPiolo mezzo(TipoPiolo::Mezzo), fase1(TipoPiolo::Spinato), fase0(TipoPiolo::Elettrico), ghost(TipoPiolo::Ghost),
      mobile(TipoPiolo::Mobile);
  fase1.fase = 1.0f;
  // An unknown kind resets the whole entry, so the second case loses its valid side too.
  const Caso casi[] = {
      {R"({"tipo": 99})", DatiPiolo(), "LIVELLO: L: piolo 1 di tipo sconosciuto 99, diventa Nessuno"},
      {R"({"tipo": -1, "lato": 1})", DatiPiolo(), "LIVELLO: L: piolo 1 di tipo sconosciuto -1, diventa Nessuno"},
      {R"({"tipo": 2, "lato": 7})", mezzo, "LIVELLO: L: piolo 1: lato sconosciuto 7, diventa Sinistra"},
      {R"({"tipo": 10, "latoCentrale": 3})", ghost, "LIVELLO: L: piolo 1: latoCentrale sconosciuto 3, diventa Sinistra"},
      {R"({"tipo": 6, "movimento": 4})", mobile, "LIVELLO: L: piolo 1: movimento sconosciuto 4, diventa Sinistra"},
      {R"({"tipo": 14, "fase": 2.5})", fase1, "LIVELLO: L: piolo 1: fase 2.5 fuori da [0, 1], diventa 1"},
      {R"({"tipo": 3, "fase": -0.5})", fase0, "LIVELLO: L: piolo 1: fase -0.5 fuori da [0, 1], diventa 0"},
      {R"("Normale")", DatiPiolo(), "LIVELLO: L: piolo 1 non è un oggetto, diventa Nessuno"},
  };
  for (const Caso& c : casi) {
    LogCapture log;
    // The bad entry sits between two good ones, at index 1 counted from zero, which is the number
    // in the messages.
    std::string testo = std::string(R"({"mappa": [{"tipo": 1}, )") + c.voce + R"(, {"tipo": 1}]})";
    std::optional<Livello> l = LeggiLivello(testo, "L");
    ASSERT_TRUE(l) << c.voce;
    ASSERT_EQ(l->mappa.size(), 3u) << c.voce;
    EXPECT_EQ(l->mappa[1], c.atteso) << c.voce;
    // The repaired entry keeps its place. Dropping it would move every later rung down by one
    // slot.
    EXPECT_EQ(l->mappa[2], DatiPiolo(TipoPiolo::Normale)) << c.voce;
    EXPECT_TRUE(log.Contains(c.avviso)) << c.voce;
  }
}

TEST_F(LevelAssetTest, AnEmptyOrMissingMapAndOtherBadMembersAreLogged) {
  struct Caso {
    const char* testo;
    const char* avviso;
  };
  // Event slots are accepted from 0 to 10001, so 10002 is the first one refused above. The most
  // negative int checks the lower end.
  const Caso casi[] = {
      {R"({"mappa": []})", "LIVELLO: L: la mappa è vuota"},
      {R"({})", "LIVELLO: L: la mappa è vuota"},
      {R"({"mappa": {"tipo": 1}})", "LIVELLO: L: la mappa non è una lista, ignorata"},
      {R"({"ambientazione": 12, "mappa": [{"tipo": 1}]})", "LIVELLO: L: ambientazione sconosciuta 12, diventa Cielo"},
      {R"({"eventiPiolo": 3, "mappa": [{"tipo": 1}]})", "LIVELLO: L: eventiPiolo non è una lista, ignorato"},
      {R"({"eventiUpdate": [7], "mappa": [{"tipo": 1}]})", "LIVELLO: L: un evento di eventiUpdate non è un oggetto, ignorato"},
      {R"({"eventiPiolo": [{"piolo": -2147483648, "nomeEvento": "X"}], "mappa": [{"tipo": 1}]})",
       "LIVELLO: L: un evento di eventiPiolo ha il piolo -2147483648 fuori da [0, 10001], ignorato"},
      {R"({"eventiUpdate": [{"piolo": 10002, "nomeEvento": "X"}], "mappa": [{"tipo": 1}]})",
       "LIVELLO: L: un evento di eventiUpdate ha il piolo 10002 fuori da [0, 10001], ignorato"},
  };
  for (const Caso& c : casi) {
    LogCapture log;
    std::optional<Livello> l = LeggiLivello(c.testo, "L");
    // None of these problems costs the level itself, not even an empty map: the caller gets a
    // level and has to check the map.
    ASSERT_TRUE(l) << c.testo;
    EXPECT_EQ(l->ambientazione, Ambientazione::Cielo);
    EXPECT_TRUE(l->eventiPiolo.empty() && l->eventiUpdate.empty());
    EXPECT_TRUE(log.Contains(c.avviso)) << c.testo;
  }
}

TEST_F(LevelAssetTest, AnOverlongMapIsCutAtTheLimit) {
  std::string testo = R"({"mappa": [)";
  // Writes five entries more than allowed, with the comma before each one except the first.
  for (int i = 0; i < Livello::lunghezzaMassimaMappa + 5; ++i) testo += i ? ",{\"tipo\":1}" : "{\"tipo\":1}";
  testo += "]}";
  LogCapture log;
  std::optional<Livello> l = LeggiLivello(testo, "L");
  ASSERT_TRUE(l);
  // The excess is cut from the end and the level is still usable.
  EXPECT_EQ(l->mappa.size(), static_cast<size_t>(Livello::lunghezzaMassimaMappa));
  EXPECT_TRUE(log.ContainsSubstring("tengo i primi"));
}

// Both loaders return a null pointer on failure and log a line with the path they were given.
TEST_F(LevelAssetTest, MissingResourcesAndFilesAreLoggedAndGiveNothing) {
  LogCapture log;
  EXPECT_EQ(CaricaLivelloDaRisorse("Livelli/Livello_9999"), nullptr);
  EXPECT_TRUE(log.Contains("LIVELLO: Livelli/Livello_9999 non trovato"));
  EXPECT_EQ(CaricaLivelloDaFile("/nonexistent/livello.json"), nullptr);
  EXPECT_TRUE(log.Contains("LIVELLO: non riesco a leggere il file /nonexistent/livello.json"));
}

// The shipped levels read without a single warning and end on a rung (their finish line).
TEST_F(LevelAssetTest, EveryShippedLevelReadsCleanly) {
  std::vector<std::string> livelli = Resources::List("Livelli");
  // With no levels found the loop would check nothing and pass, so an empty list is a failure.
  ASSERT_FALSE(livelli.empty());
  for (const std::string& percorso : livelli) {
    LogCapture log;
    std::shared_ptr<Livello> l = CaricaLivelloDaRisorse(percorso);
    ASSERT_NE(l, nullptr) << percorso;
    // The text after the check is evaluated only when it fails, so front() is never called on an
    // empty log.
    EXPECT_TRUE(log.Entries().empty()) << percorso << ": " << log.Entries().front().message;
    ASSERT_FALSE(l->mappa.empty()) << percorso;
    EXPECT_NE(l->mappa.back().tipo, TipoPiolo::Nessuno) << percorso;
  }
}

}  // namespace
}  // namespace vc
