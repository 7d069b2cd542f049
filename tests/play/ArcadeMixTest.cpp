// The rung mixes of the shipped environments as an Arcade run meets them: the
// first environment starts gentle, every environment's hard description adds
// kinds to its easy one, and going round the cycle each environment's easy
// mix brings in a kind the earlier ones did not have until every kind has
// been met.
#include "core/TipoPiolo.h"
#include "engine/Log.h"
#include "play/ControllerLivello.h"
#include "presentation/AssetAmbientazione.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace vc {
namespace {

std::set<TipoPiolo> Tipi(const DescrizioneBlocco& d) {
  std::set<TipoPiolo> tipi;
  for (const auto& q : DescrizioneBlocco::Quote())
    if (d.*q.percentuale > 0.0f) tipi.insert(q.tipo);
  return tipi;
}

float QuotaTotale(const DescrizioneBlocco& d) {
  float totale = 0.0f;
  for (const auto& q : DescrizioneBlocco::Quote()) totale += d.*q.percentuale;
  return totale * d.densita;
}

std::string Nomi(const std::set<TipoPiolo>& tipi) {
  std::string s;
  for (TipoPiolo t : tipi) s += std::string(s.empty() ? "" : ", ") + NomeTipoPiolo(t);
  return s;
}

class ArcadeMixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogCapture log;
    for (int i = 0; i < numeroAmbientazioni; ++i) {
      asset[i] = CaricaAssetAmbientazioneDaRisorse(static_cast<Ambientazione>(i));
      ASSERT_NE(asset[i], nullptr) << NomeAmbientazione(static_cast<Ambientazione>(i));
    }
    // A description the reader had to repair would not be the authored mix.
    EXPECT_FALSE(log.ContainsSubstring("pezziArcade")) << "a description was repaired on reading";
  }
  std::shared_ptr<AssetAmbientazione> asset[numeroAmbientazioni];
};

TEST_F(ArcadeMixTest, TheStartingEnvironmentOpensWithAFewStillOneSidedOrHotRungs) {
  const ControllerLivello configurazione;  // the run's defaults
  const DescrizioneBlocco& facile = asset[static_cast<int>(configurazione.ambientazionePartenzaArcade)]->pezziArcadeDifficoltaMinima;
  // Nothing that moves on a timer, throws the climber or kills at the first touch: only rungs a
  // beginner reads at a glance (a missing or cracked half, a hot bar to leave quickly).
  const std::set<TipoPiolo> tranquilli = {TipoPiolo::Mezzo, TipoPiolo::Spezzato, TipoPiolo::Incandescente};
  for (TipoPiolo t : Tipi(facile)) EXPECT_TRUE(tranquilli.count(t)) << NomeTipoPiolo(t) << " in the first mix";
  EXPECT_GT(QuotaTotale(facile), 0.0f);   // not a plain ladder either
  EXPECT_LE(QuotaTotale(facile), 12.0f);  // about one rung in ten at most
}

TEST_F(ArcadeMixTest, EveryHardDescriptionKeepsTheEasyKindsAddsNewOnesAndIsDenser) {
  for (int i = 0; i < numeroAmbientazioni; ++i) {
    SCOPED_TRACE(NomeAmbientazione(static_cast<Ambientazione>(i)));
    const DescrizioneBlocco& facile = asset[i]->pezziArcadeDifficoltaMinima;
    const DescrizioneBlocco& difficile = asset[i]->pezziArcadeDifficoltaMassima;
    const std::set<TipoPiolo> tipiFacili = Tipi(facile), tipiDifficili = Tipi(difficile);
    std::set<TipoPiolo> nuovi;
    for (TipoPiolo t : tipiDifficili)
      if (!tipiFacili.count(t)) nuovi.insert(t);
    for (TipoPiolo t : tipiFacili) EXPECT_TRUE(tipiDifficili.count(t)) << NomeTipoPiolo(t) << " dropped";
    EXPECT_FALSE(nuovi.empty()) << "the hard mix brings nothing new to " << Nomi(tipiFacili);
    EXPECT_GT(QuotaTotale(difficile), QuotaTotale(facile));
    // Each kind's share grows or stays: the blend only ever gets harder with height.
    for (const auto& q : DescrizioneBlocco::Quote())
      EXPECT_GE(difficile.*q.percentuale * difficile.densita, facile.*q.percentuale * facile.densita) << q.nomePercentuale;
  }
}

TEST_F(ArcadeMixTest, RoundTheCycleEachEnvironmentBringsInAKindNotMetBeforeUntilAllAre) {
  const ControllerLivello configurazione;
  std::set<TipoPiolo> visti;
  Ambientazione a = configurazione.ambientazionePartenzaArcade;
  for (int passo = 0; passo < numeroAmbientazioni && visti.size() < DescrizioneBlocco::Quote().size(); ++passo) {
    const std::set<TipoPiolo> tipi = Tipi(asset[static_cast<int>(a)]->pezziArcadeDifficoltaMinima);
    const size_t prima = visti.size();
    visti.insert(tipi.begin(), tipi.end());
    EXPECT_GT(visti.size(), prima) << NomeAmbientazione(a) << " brings in nothing new: " << Nomi(tipi);
    a = ControllerLivello::ProssimaAmbientazione(a, configurazione.ambientazioniDaEscludereInArcade);
  }
  EXPECT_EQ(visti.size(), DescrizioneBlocco::Quote().size()) << "never met in an easy mix: every kind but " << Nomi(visti);
}

}  // namespace
}  // namespace vc
