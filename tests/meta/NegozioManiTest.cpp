// The hand wheel's quotas and the shop's rules: a spin paid exactly once,
// every prize saved, the free spin granted once, the equipped skin kept.
#include "meta/NegozioMani.h"
#include "tests/meta/MetaFixture.h"

#include <set>

namespace vc::test {
namespace {

class NegozioManiTest : public MetaFixture {
 protected:
  // Owns the first `n` (skin, side) pairs in wheel order (Normale's two included).
  void Possiedi(int n) {
    S().BloccaTutteLeMani();
    int k = 0;
    for (size_t i = 0; i < S().listaManiSbloccate.size(); ++i)
      for (TipoMano t : {TipoMano::Destra, TipoMano::Sinistra})
        if (k++ < n) S().AggiungiManoAllaCollezione(static_cast<Skin>(i), t);
  }
  static int NonPossedute(const std::vector<ManoNellaRuota>& r) {
    int n = 0;
    for (const ManoNellaRuota& m : r) n += !m.posseduta;
    return n;
  }
};

TEST_F(NegozioManiTest, TheWheelsQuotaOfUnownedHands) {
  struct Caso {
    int possedute, attesiNonPosseduti;
  };
  // 10 hands, 3 unowned once the player owns at least 3 (36 pairs with 18 skins).
  for (const Caso& c : {Caso{2, 10}, Caso{30, 3}, Caso{34, 2}, Caso{35, 1}, Caso{36, 0}}) {
    Possiedi(c.possedute);
    for (int prova = 0; prova < 20; ++prova) {
      const std::vector<ManoNellaRuota> r = RuotaMani::Costruisci(S(), 10, 3);
      ASSERT_EQ(r.size(), 10u);
      EXPECT_EQ(NonPossedute(r), c.attesiNonPosseduti) << c.possedute << " owned";
      std::set<std::pair<int, int>> diverse;
      for (const ManoNellaRuota& m : r) {
        EXPECT_EQ(m.posseduta, S().IsManoPosseduta(m.skin, m.tipo));
        diverse.insert({static_cast<int>(m.skin), static_cast<int>(m.tipo)});
      }
      // Unowned draws never repeat; owned ones repeat only after each owned hand came up.
      EXPECT_EQ(diverse.size(), std::min<size_t>(10, static_cast<size_t>(c.attesiNonPosseduti + c.possedute)))
          << c.possedute << " owned";
    }
  }
}

TEST_F(NegozioManiTest, ASpinIsPaidOnceAndNeedsADiamond) {
  NegozioMani negozio;
  EXPECT_FALSE(negozio.Compra());  // no diamond
  EXPECT_EQ(negozio.Fase(), FaseNegozio::Acquisto);
  S().diamanti = 2;
  EXPECT_TRUE(negozio.Compra());
  EXPECT_FALSE(negozio.Compra());  // the double press
  EXPECT_EQ(S().diamanti, 1);
  EXPECT_EQ(controller.salvataggiCloud, 1);
  // With every hand owned nothing can be bought.
  NegozioMani pieno;
  S().SbloccaTutteLeMani();
  EXPECT_TRUE(NegozioMani::TuttoSbloccato());
  EXPECT_FALSE(pieno.Compra());
  EXPECT_EQ(S().diamanti, 1);
  EXPECT_EQ(S().ContaManiPossedute(), 36);
}

TEST_F(NegozioManiTest, ANewLeftHandIsStoredAsLeftAndEquipsTheLeftSide) {
  S().diamanti = 1;
  NegozioMani negozio;
  ASSERT_TRUE(negozio.Compra());
  ASSERT_TRUE(negozio.Premia({TipoMano::Sinistra, Skin::Homer, false}));
  EXPECT_FALSE(negozio.Premia({TipoMano::Destra, Skin::Robot, false}));  // one prize per spin
  EXPECT_TRUE(S().IsManoPosseduta(Skin::Homer, TipoMano::Sinistra));
  EXPECT_FALSE(S().IsManoPosseduta(Skin::Homer, TipoMano::Destra));
  EXPECT_FALSE(S().IsManoPosseduta(Skin::Robot, TipoMano::Destra));
  EXPECT_EQ(S().tentativiTotaliAcquistoMani, 1);
  EXPECT_EQ(S().tentativiFallitiAcquistoMani, 0);
  ASSERT_TRUE(negozio.Equipaggia());
  EXPECT_EQ(S().manoSinistraEquipaggiata, Skin::Homer);
  EXPECT_EQ(S().manoDestraEquipaggiata, Skin::Normale);
  EXPECT_EQ(negozio.Fase(), FaseNegozio::Acquisto);
  // The equipped skin after a restart.
  Riavvia();
  EXPECT_EQ(S().manoSinistraEquipaggiata, Skin::Homer);
  EXPECT_TRUE(S().IsManoPosseduta(Skin::Homer, TipoMano::Sinistra));
}

TEST_F(NegozioManiTest, AnOwnedPrizeIsSavedAndTheAdvertsFreeSpinComesOnce) {
  S().diamanti = 1;
  NegozioMani negozio;
  ASSERT_TRUE(negozio.Compra());
  ASSERT_TRUE(negozio.Premia({TipoMano::Destra, Skin::Normale, true}));
  EXPECT_EQ(negozio.Fase(), FaseNegozio::RisultatoPosseduta);
  Riavvia();  // the miss reached the save
  EXPECT_EQ(S().tentativiFallitiAcquistoMani, 1);
  EXPECT_EQ(S().tentativiTotaliAcquistoMani, 1);
  EXPECT_EQ(S().diamanti, 0);

  const uint64_t prenotazione = negozio.PrenotaGiroGratuito();
  ASSERT_NE(prenotazione, 0u);
  EXPECT_FALSE(negozio.ConcediGiroGratuito(prenotazione + 1));  // someone else's advert
  EXPECT_TRUE(negozio.ConcediGiroGratuito(prenotazione));
  EXPECT_FALSE(negozio.ConcediGiroGratuito(prenotazione));  // the callback again
  EXPECT_EQ(negozio.Fase(), FaseNegozio::Giro);
  EXPECT_TRUE(negozio.IsGiroGratuito());
  EXPECT_EQ(S().diamanti, 0);  // free
  ASSERT_TRUE(negozio.Premia({TipoMano::Destra, Skin::Ape, false}));
  EXPECT_TRUE(S().IsManoPosseduta(Skin::Ape, TipoMano::Destra));
  // A refused advert goes back to buying; a late grant then finds nothing to grant.
  S().diamanti = 1;
  ASSERT_TRUE(negozio.NonEquipaggiare());
  ASSERT_TRUE(negozio.Compra());
  ASSERT_TRUE(negozio.Premia({TipoMano::Destra, Skin::Ape, true}));
  const uint64_t tardiva = negozio.PrenotaGiroGratuito();
  EXPECT_TRUE(negozio.RifiutaGiroGratuito());
  EXPECT_FALSE(negozio.ConcediGiroGratuito(tardiva));
  EXPECT_EQ(negozio.Fase(), FaseNegozio::Acquisto);
}

TEST_F(NegozioManiTest, ANewHandReportsItsTotalsToTheAchievements) {
  Possiedi(35);  // only Motociclista's left hand is missing
  S().diamanti = 1;
  NegozioMani negozio;
  ASSERT_TRUE(negozio.Compra());
  ASSERT_TRUE(negozio.Premia({TipoMano::Sinistra, Skin::Motociclista, false}));
  for (const char* id : {"achievement_hands_collector", "achievement_hands_master", "achievement_right_handed",
                         "achievement_left_handed"})
    EXPECT_TRUE(AchievementManager::ProgressoDi(S(), id).completato) << id;
  EXPECT_EQ(S().diamanti, 4);
}

TEST_F(NegozioManiTest, OnlyAnOwnedSkinCanBeEquipped) {
  EXPECT_FALSE(NegozioMani::EquipaggiaSkin(Skin::Robot, TipoMano::Destra, false));
  S().AggiungiManoAllaCollezione(Skin::Robot, TipoMano::Destra);
  EXPECT_FALSE(NegozioMani::EquipaggiaSkin(Skin::Robot, TipoMano::Sinistra, false));
  EXPECT_FALSE(NegozioMani::EquipaggiaSkin(static_cast<Skin>(40), TipoMano::Destra, false));
  EXPECT_TRUE(NegozioMani::EquipaggiaSkin(Skin::Robot, TipoMano::Destra, false));
  EXPECT_EQ(S().manoDestraEquipaggiata, Skin::Robot);
  EXPECT_EQ(controller.salvataggiLocali, 1);  // the collection saves locally only
  EXPECT_EQ(controller.salvataggiCloud, 0);
}

}  // namespace
}  // namespace vc::test
