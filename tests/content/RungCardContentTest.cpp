// The shipped story, level by level as a new player meets it: each level's
// plan of rung cards is exactly the kinds no earlier level had (Normale is
// the first level's own card), each at the slot of its first rung; every kind
// with a card is met somewhere; and each card's texts (the name, the advice)
// are there in the six languages and its glyph draws something.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SystemLanguage.h"
#include "ladder/Livello.h"
#include "play/PrimaVistaPioli.h"
#include "presentation/IconePioli.h"
#include "presentation/SuggerimentoPiolo.h"
#include "services/StringaTradotta.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vc {
namespace {

class RungCardContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
  }
  void TearDown() override {
    Debug::SetConsoleEnabled(true);
    Engine::ResetForTests();
  }
};

TEST_F(RungCardContentTest, EachKindsFirstStoryLevelIntroducesItWithACard) {
  int32_t visti = 0;  // a new player's record, kept as the levels are played in order
  std::set<TipoPiolo> giaVisti, conScheda;
  int livelli = 0;
  for (int n = 1; Resources::Exists("Livelli/Livello_" + std::to_string(n)); ++n, ++livelli) {
    SCOPED_TRACE("Livello_" + std::to_string(n));
    auto livello = CaricaLivelloDaRisorse("Livelli/Livello_" + std::to_string(n));
    ASSERT_TRUE(livello);
    // What this level shows first, found here by a plain scan.
    std::vector<PioloNuovo> attesi;
    for (size_t i = 0; i < livello->mappa.size(); ++i) {
      const TipoPiolo t = livello->mappa[i].tipo;
      if (t == TipoPiolo::Nessuno || t == TipoPiolo::Normale || giaVisti.count(t)) continue;
      giaVisti.insert(t);
      attesi.push_back({t, static_cast<int>(i) + 1});
    }
    const std::vector<PioloNuovo> piano = PrimaVistaPioli::PrimiNuovi(livello->mappa, visti);
    EXPECT_EQ(piano, attesi);
    for (const PioloNuovo& p : piano) {
      SCOPED_TRACE(NomeTipoPiolo(p.tipo));
      EXPECT_TRUE(PrimaVistaPioli::HaScheda(p.tipo));
      conScheda.insert(p.tipo);
      visti |= 1 << static_cast<int>(p.tipo);  // the card seen, as the level controller marks it
    }
  }
  ASSERT_GE(livelli, 30);
  for (int k = 0; k <= static_cast<int>(TipoPiolo::Spinato); ++k) {
    const auto t = static_cast<TipoPiolo>(k);
    EXPECT_EQ(PrimaVistaPioli::HaScheda(t), conScheda.count(t) == 1) << NomeTipoPiolo(t) << ": met without a card, or a card never met";
  }
}

TEST_F(RungCardContentTest, EveryCardHasItsTextsInSixLanguagesAndAGlyph) {
  const SystemLanguage lingue[] = {SystemLanguage::English, SystemLanguage::Italian, SystemLanguage::Spanish,
                                   SystemLanguage::French,  SystemLanguage::German,  SystemLanguage::Portuguese};
  std::vector<std::string> percorsi = {"Testi/Pioli/Nuovo", "Testi/Pioli/Continua", "Testi/Interfaccia/GiraIlTelefono",
                                       "Testi/Interfaccia/GiraIlTelefonoSotto"};
  for (int k = 0; k <= static_cast<int>(TipoPiolo::Spinato); ++k) {
    const auto t = static_cast<TipoPiolo>(k);
    if (!PrimaVistaPioli::HaScheda(t)) {
      EXPECT_EQ(IconePioli::Immagine(t), nullptr) << NomeTipoPiolo(t);
      continue;
    }
    percorsi.push_back(SuggerimentoPiolo::PercorsoNome(t));
    percorsi.push_back(SuggerimentoPiolo::PercorsoConsiglio(t));
    // The glyph: ink in the middle part of its square, none in the corners.
    int dentro = 0;
    for (int y = -8; y <= 8; ++y)
      for (int x = -8; x <= 8; ++x) dentro += IconePioli::Distanza(t, x / 10.0f, y / 10.0f) < 0.0f;
    EXPECT_GT(dentro, 12) << NomeTipoPiolo(t);
    for (float x : {-0.98f, 0.98f})
      for (float y : {-0.98f, 0.98f}) EXPECT_GT(IconePioli::Distanza(t, x, y), 0.0f) << NomeTipoPiolo(t);
  }
  for (const std::string& percorso : percorsi) {
    SCOPED_TRACE(percorso);
    auto testo = StringaTradotta::Carica(percorso);
    ASSERT_TRUE(testo);
    std::set<std::string> diversi;
    for (SystemLanguage lingua : lingue) {
      const Traduzione* tr = TrovaTraduzione(testo->listaTraduzioni, lingua);
      ASSERT_TRUE(tr);
      EXPECT_EQ(tr->lingua, lingua) << "no translation of its own";
      EXPECT_FALSE(tr->testo.empty());
      diversi.insert(tr->testo);
    }
    EXPECT_GE(diversi.size(), 4u) << "the same words in most languages";
  }
}

}  // namespace
}  // namespace vc
