// The save record: its stored form, its queries, normalisation and the merge
// of two copies.
#include "core/SalvataggioVerticora.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vc {
namespace {

// Builds save records by hand or from JSON text, then checks what comes back after storing,
// querying, normalising or merging them. Most level-based cases start from this helper, which
// numbers levels from 1 in list order and copies the star values unchecked, so values such as 7 or
// -2 can reach Normalizza. Stored-form checks go through Json both ways and mostly compare JSON
// with JSON, which covers each stored field at once. Normalizza takes the expected level count and
// the achievement ids, and returns the lines describing what it corrected. UnisciProgressiDa
// changes the record it is called on.
SalvataggioVerticora ConStelle(std::vector<int32_t> stelle) {
  SalvataggioVerticora s;
  for (size_t i = 0; i < stelle.size(); ++i) {
    // Index i holds level i + 1, so {3, 2} gives levels 1 and 2. Normalisation expects that
    // numbering and would otherwise report a correction.
    s.listaProgressoLivelli.emplace_back(static_cast<int32_t>(i + 1));
    s.listaProgressoLivelli.back().stelline = stelle[i];
  }
  return s;
}

TEST(SalvataggioVerticoraTest, StoredFormHasEveryFieldInOrder) {
  SalvataggioVerticora s;
  const Json j = s;
  std::vector<std::string> nomi;
  // Keys are collected in the order the JSON object iterates them and compared as a list, so
  // moving, renaming or adding a field fails here even when its value is right.
  for (auto it = j.begin(); it != j.end(); ++it) nomi.push_back(it.key());
  const std::vector<std::string> attesi = {
      "isVergine", "timeStampSalvataggio", "diamanti", "accensioniTotaliUtente", "tempoDiGioco", "tempoModalitaStoria",
      "tempoModalitaArcade", "tempoModalitaRace", "tentativiFallitiAcquistoMani", "tentativiTotaliAcquistoMani",
      "pioliScalati", "cadute", "esplosioni", "elettrizzazioni", "teletrasporti", "comboPiuLunga", "recordArcade",
      "recordRace", "valutazioneChiesta", "dailyReward", "manoDestraEquipaggiata", "manoSinistraEquipaggiata",
      "inspector_bottone_168", "inspector_bottone_1618", "inspector_bottone_189", "inspector_bottone_1822",
      "listaManiSbloccate", "listaProgressoLivelli", "listaProgressoAchievement", "recordSfideGiornaliere",
      "fantasmiRace", "pioliVisti"};
  EXPECT_EQ(nomi, attesi);
  EXPECT_EQ(DumpJson(j["dailyReward"], false),
            R"({"oggi":1,"ieri":0,"story":0,"arcade":0,"race":0,"valoreStory":0,"valoreArcade":0,"dataObiettivi":0})");
  // One entry per skin, each with a left and a right flag. The first pair is owned from the start,
  // which accounts for the two hands a new record counts.
  EXPECT_EQ(j["listaManiSbloccate"].size(), 18u);
  EXPECT_EQ(DumpJson(j["listaManiSbloccate"][0], false), R"({"sinistra":true,"destra":true})");
  EXPECT_TRUE(j["recordRace"].is_array());
}

TEST(SalvataggioVerticoraTest, ReadingKeepsDefaultsIgnoresUnknownsAndRoundTripsFloats) {
  SalvataggioVerticora s = ConStelle({3, 4});
  s.isVergine = false;
  s.timeStampSalvataggio = 638400000000000000;
  // A sum with no exact short decimal form: the text or number written must carry enough digits
  // for the equality below to hold exactly, without a tolerance.
  s.tempoDiGioco = 0.1f + 0.2f;
  s.tempoModalitaArcade = 12345.678f;
  s.manoDestraEquipaggiata = Skin::Robot;
  s.recordRace[6] = 4321;
  s.listaProgressoAchievement.emplace_back("achievement_primo");
  s.listaProgressoAchievement.back().completato = true;
  s.dailyReward.race = StatoDailyReward::Completata;
  Json j = s;
  SalvataggioVerticora letto = j.get<SalvataggioVerticora>();
  EXPECT_EQ(Json(letto), j);
  EXPECT_EQ(letto.tempoDiGioco, s.tempoDiGioco);
  EXPECT_EQ(letto.manoDestraEquipaggiata, Skin::Robot);
  // Skins are stored as their numeric value, so reordering the enum would change which hand an
  // existing save equips.
  EXPECT_EQ(DumpJson(j["manoDestraEquipaggiata"]), "7");

  // An old file with few members and a newer one with members this game does not know.
  const Json vecchio = Json::parse(R"({"diamanti":9,"futuro":{"x":1},"listaProgressoLivelli":[{"stelline":2}]})");
  // Only diamanti and one level's stars are given; members absent from the text must keep what the
  // default constructor set, including the full hand and ghost lists.
  SalvataggioVerticora v = vecchio.get<SalvataggioVerticora>();
  EXPECT_EQ(v.diamanti, 9);
  EXPECT_TRUE(v.isVergine);
  EXPECT_EQ(v.listaManiSbloccate.size(), 18u);
  ASSERT_EQ(v.listaProgressoLivelli.size(), 1u);
  EXPECT_EQ(v.listaProgressoLivelli[0].stelline, 2);
  EXPECT_TRUE(v.recordSfideGiornaliere.empty());  // older than the daily challenge: none played
  EXPECT_EQ(v.fantasmiRace.size(), 7u);
  // The seven ghost slots exist even when nothing was recorded, so the accessor must tell an empty
  // slot from a real ghost by returning null.
  EXPECT_EQ(v.Fantasma(0), nullptr);
  // The member this game does not know is written back as it was read, after its own.
  const Json riscritto = v;
  EXPECT_EQ(DumpJson(riscritto["futuro"], false), R"({"x":1})");
  // Writing back fills in all the record's own fields, not just those the old text had, and the
  // one unknown member makes the count one higher than j's.
  EXPECT_EQ(riscritto.size(), j.size() + 1);
}

// The daily challenge's bests, one per UTC day in day order, and the race ghosts:
// through the stored form, the normalisation and the merge of two copies.
TEST(SalvataggioVerticoraTest, DailyChallengeBestsAndRaceGhosts) {
  SalvataggioVerticora s;
  EXPECT_TRUE(s.RegistraSfidaDelGiorno(20000, 120));
  EXPECT_FALSE(s.RegistraSfidaDelGiorno(20000, 120));  // equal is not better
  EXPECT_TRUE(s.RegistraSfidaDelGiorno(20000, 150));
  // An earlier day registered after a later one: it must be inserted in front, which the check on
  // entry 0 below confirms.
  EXPECT_TRUE(s.RegistraSfidaDelGiorno(19998, 40));
  // Zero metres is no result. It must leave no entry behind, hence the size of 2 below, and 0 is
  // also what the query returns for a day not played.
  EXPECT_FALSE(s.RegistraSfidaDelGiorno(19999, 0));
  ASSERT_EQ(s.recordSfideGiornaliere.size(), 2u);
  EXPECT_EQ(s.recordSfideGiornaliere[0].giorno, 19998);
  EXPECT_EQ(s.RecordSfidaDelGiorno(20000), 150);
  EXPECT_EQ(s.RecordSfidaDelGiorno(19999), 0);
  s.fantasmiRace[3] = FantasmaRace{1234, 20, "AAAA"};
  const SalvataggioVerticora letto = Json(s).get<SalvataggioVerticora>();
  EXPECT_EQ(Json(letto), Json(s));
  ASSERT_NE(letto.Fantasma(3), nullptr);
  EXPECT_EQ(letto.Fantasma(3)->tempo, 1234);
  EXPECT_EQ(letto.Fantasma(4), nullptr);

  SalvataggioVerticora altro;
  altro.RegistraSfidaDelGiorno(20000, 90);
  altro.RegistraSfidaDelGiorno(20001, 70);
  altro.fantasmiRace[3] = FantasmaRace{1500, 20, "BBBB"};  // slower: ours stays
  altro.fantasmiRace[5] = FantasmaRace{800, 20, "CCCC"};   // ours has none: it comes over
  // Days are matched by number and the greater distance wins: 150 stays over 90 for day 20000,
  // while 20001 is added at the end, keeping day order. Ghosts go the other way, the lower time
  // winning.
  s.UnisciProgressiDa(altro);
  EXPECT_EQ(s.RecordSfidaDelGiorno(20000), 150);
  EXPECT_EQ(s.RecordSfidaDelGiorno(20001), 70);
  EXPECT_EQ(s.recordSfideGiornaliere.back().giorno, 20001);
  EXPECT_EQ(s.fantasmiRace[3].campioni, "AAAA");
  EXPECT_EQ(s.fantasmiRace[5].campioni, "CCCC");

  SalvataggioVerticora rotto = Json::parse(R"({"fantasmiRace":[{"tempo":-5,"passoCentesimi":20,"campioni":"x"}],
                                               "recordSfideGiornaliere":[{"giorno":3,"metri":-2}]})")
                                   .get<SalvataggioVerticora>();
  // A negative time makes the ghost count as absent and negative metres read as 0. The
  // single-entry ghost list also ends up with its seven slots.
  rotto.Normalizza(0, {});
  EXPECT_EQ(rotto.fantasmiRace.size(), 7u);
  EXPECT_EQ(rotto.Fantasma(0), nullptr);
  EXPECT_EQ(rotto.RecordSfidaDelGiorno(3), 0);
}

TEST(SalvataggioVerticoraTest, NumbersBeyondTheirTypeKeepTheDefault) {
  // 1e300 is a valid JSON number but exceeds a float's range, and 1e20 exceeds even a 64-bit
  // integer. Converting such values unchecked is undefined in C++. The ordinary cadute at the end
  // shows that one bad number does not stop the rest from being read.
  const Json j = Json::parse(R"({"diamanti":1e300,"tempoDiGioco":1e300,"recordRace":[1e20,0,0,0,0,0,0],"cadute":3})");
  SalvataggioVerticora s = j.get<SalvataggioVerticora>();
  EXPECT_EQ(s.diamanti, 0);
  EXPECT_EQ(s.tempoDiGioco, 0.0f);
  EXPECT_EQ(s.recordRace[0], 0);
  EXPECT_EQ(s.cadute, 3);
}

TEST(SalvataggioVerticoraTest, Queries) {
  // The result is a zero-based index, not a level number: {4, 0, 3} gives 1, the first level
  // without stars, and -1 means there are no levels.
  EXPECT_EQ(ConStelle({}).PrendiLivelloDaGiocare(), -1);
  EXPECT_EQ(ConStelle({1, 2, 3}).PrendiLivelloDaGiocare(), 2);  // all have stars: the last
  EXPECT_EQ(ConStelle({4, 0, 3}).PrendiLivelloDaGiocare(), 1);
  // With false each 4 counts as 3, so 3 + 3 + 2 = 8; with true the raw values add up, 4 + 4 + 2 =
  // 10.
  EXPECT_EQ(ConStelle({4, 4, 2}).ContaStelle(false), 8);  // a perfect level counts 3
  EXPECT_EQ(ConStelle({4, 4, 2}).ContaStelle(true), 10);
  // One level without stars is enough to make the story incomplete, whatever the others have.
  EXPECT_EQ(ConStelle({4, 0, 3}).ControllaStoriaCompletata(), 0);
  EXPECT_EQ(ConStelle({4, 3, 4}).ControllaStoriaCompletata(), 3);

  SalvataggioVerticora s;
  EXPECT_EQ(s.ContaManiPossedute(), 2);
  s.AggiungiManoAllaCollezione(Skin::Pirata, TipoMano::Destra);
  EXPECT_TRUE(s.IsManoPosseduta(Skin::Pirata, TipoMano::Destra));
  EXPECT_FALSE(s.IsManoPosseduta(Skin::Pirata, TipoMano::Sinistra));
  // Each side is owned separately: the right count is the starting hand plus Pirata, while the
  // left still has only the starting one.
  EXPECT_EQ(s.ContaManiPossedute(TipoMano::Destra), 2);
  EXPECT_EQ(s.ContaManiPossedute(TipoMano::Sinistra), 1);
  EXPECT_FALSE(s.TutteLeManiSbloccate(TipoMano::Destra));
  s.SbloccaTutteLeMani();
  EXPECT_TRUE(s.TutteLeManiSbloccate());
  // Locking takes away the starting pair too, so the count drops to 0 rather than back to 2.
  s.BloccaTutteLeMani();
  EXPECT_EQ(s.ContaManiPossedute(), 0);
  // A skin number past the 18 entries must answer false instead of indexing outside the list.
  EXPECT_FALSE(s.IsManoPosseduta(static_cast<Skin>(40), TipoMano::Destra));
}

TEST(SalvataggioVerticoraTest, NormalisationGrowsListsButNeverShrinksThem) {
  SalvataggioVerticora corta = ConStelle({3, 2});
  corta.Normalizza(5, {"a", "b"});
  ASSERT_EQ(corta.listaProgressoLivelli.size(), 5u);
  EXPECT_EQ(corta.listaProgressoLivelli[1].stelline, 2);
  // placeholder
  EXPECT_EQ(corta.listaProgressoLivelli[4].numeroLivello, 5);
  EXPECT_EQ(corta.listaProgressoAchievement[1].idAchievement, "b");

  // A level file missing in this run must not cost the stars of the levels after it.
  SalvataggioVerticora lunga = ConStelle({3, 2, 4, 1});
  // Two levels expected, four stored: the extra ones stay, with their stars.
  lunga.Normalizza(2, {});
  ASSERT_EQ(lunga.listaProgressoLivelli.size(), 4u);
  EXPECT_EQ(lunga.listaProgressoLivelli[3].stelline, 1);

  SalvataggioVerticora mani;
  // A hand list shorter than the skin count. It must grow back to 18 with the Normale pair owned,
  // since that is the hand an invalid choice falls back to.
  mani.listaManiSbloccate.assign(3, ManoSbloccata{});
  mani.Normalizza(0, {});
  EXPECT_EQ(mani.listaManiSbloccate.size(), 18u);
  EXPECT_TRUE(mani.IsManoPosseduta(Skin::Normale, TipoMano::Destra) && mani.IsManoPosseduta(Skin::Normale, TipoMano::Sinistra));
}

TEST(SalvataggioVerticoraTest, NormalisationClampsEveryValueIntoItsRange) {
  SalvataggioVerticora s = ConStelle({7, -2, 4});
  s.listaProgressoLivelli[2].numeroLivello = 9;
  s.listaProgressoLivelli[0].numeroMorti = -5;
  s.diamanti = -3;
  // NaN compares false with everything, so a plain "less than zero" test would let it through; it
  // needs its own check.
  s.tempoDiGioco = std::numeric_limits<float>::quiet_NaN();
  s.tempoModalitaRace = -1.0f;
  s.recordRace[2] = -10;
  s.manoDestraEquipaggiata = static_cast<Skin>(99);
  // A valid skin, unlike the 99 above, but one the player does not have: being in range is not
  // enough to stay equipped.
  s.manoSinistraEquipaggiata = Skin::Ape;  // not owned
  s.dailyReward.story = static_cast<StatoDailyReward>(7);
  const std::vector<std::string> righe = s.Normalizza(3, {});
  EXPECT_EQ(s.listaProgressoLivelli[0].stelline, 4);
  EXPECT_EQ(s.listaProgressoLivelli[1].stelline, 0);
  EXPECT_EQ(s.listaProgressoLivelli[2].numeroLivello, 3);
  EXPECT_EQ(s.listaProgressoLivelli[0].numeroMorti, 0);
  EXPECT_EQ(s.diamanti, 0);
  EXPECT_EQ(s.tempoDiGioco, 0.0f);
  EXPECT_EQ(s.tempoModalitaRace, 0.0f);
  EXPECT_EQ(s.recordRace[2], 0);
  EXPECT_EQ(s.manoDestraEquipaggiata, Skin::Normale);
  EXPECT_EQ(s.manoSinistraEquipaggiata, Skin::Normale);
  EXPECT_EQ(s.dailyReward.story, StatoDailyReward::Completata);
  // Eleven values were spoiled above; the bound leaves room for corrections that share a line.
  EXPECT_GE(righe.size(), 9u);
  EXPECT_TRUE(ConStelle({1, 2}).Normalizza(2, {}).empty());  // a sound record is left as it is
}

TEST(SalvataggioVerticoraTest, MergeKeepsWhatOnlyGrowsFromTheOtherCopy) {
  SalvataggioVerticora vincitore = ConStelle({1, 0});
  vincitore.comboPiuLunga = 10;
  vincitore.recordRace = {500, 0, 700, 0, 0, 0, 0};
  vincitore.diamanti = 2;
  vincitore.listaProgressoAchievement = {ProgressoAchievement("a"), ProgressoAchievement("b")};
  SalvataggioVerticora altro = ConStelle({3, 0, 2});
  altro.comboPiuLunga = 30;
  altro.recordArcade = 800;
  altro.recordRace = {600, 400, 0, 0, 0, 0, 0};
  altro.diamanti = 50;
  altro.listaManiSbloccate[5].destra = true;
  // The shared id "b" sits at index 1 in one list and index 0 in the other, so only matching by id
  // gives the right result. Matching by position would mark "a" as completed.
  altro.listaProgressoAchievement = {ProgressoAchievement("b"), ProgressoAchievement("c")};
  altro.listaProgressoAchievement[0].completato = altro.listaProgressoAchievement[1].completato = true;

  vincitore.UnisciProgressiDa(altro);
  EXPECT_EQ(vincitore.listaProgressoLivelli.size(), 3u);
  // The better rating is kept level by level: 3 from the other copy, 0 in both, and 2 for the
  // level only the other copy has, 5 in all.
  EXPECT_EQ(vincitore.ContaStelle(), 5);
  EXPECT_EQ(vincitore.comboPiuLunga, 30);
  EXPECT_EQ(vincitore.recordArcade, 800);
  EXPECT_EQ(vincitore.recordRace[0], 500);  // lower is better
  EXPECT_EQ(vincitore.recordRace[1], 400);  // 0 is "none"
  EXPECT_EQ(vincitore.recordRace[2], 700);
  EXPECT_EQ(vincitore.diamanti, 2);  // spendable: the winner's
  EXPECT_TRUE(vincitore.listaManiSbloccate[5].destra);
  ASSERT_EQ(vincitore.listaProgressoAchievement.size(), 3u);
  EXPECT_FALSE(vincitore.listaProgressoAchievement[0].completato);
  EXPECT_TRUE(vincitore.listaProgressoAchievement[1].completato);
  EXPECT_EQ(vincitore.listaProgressoAchievement[2].idAchievement, "c");
}

// The rung kinds whose card the player has seen: one bit a kind, kept through the stored form and a
// merge with the other copy (a card seen on either device is not shown again); values outside the
// mask are neither stored nor reported seen.
TEST(SalvataggioVerticoraTest, RungKindsSeenSurviveTheStoredFormAndAMerge) {
  SalvataggioVerticora s;
  EXPECT_FALSE(s.IsPioloVisto(TipoPiolo::Incandescente));
  s.SegnaPioloVisto(TipoPiolo::Incandescente);
  // Shifting a 32-bit value by 40 or by -1 is undefined in C++, so such kinds must be rejected
  // before the bit is formed. The exact comparison with 1 << 5 below shows that neither call set a
  // stray bit.
  s.SegnaPioloVisto(static_cast<TipoPiolo>(40));
  s.SegnaPioloVisto(static_cast<TipoPiolo>(-1));
  EXPECT_EQ(s.pioliVisti, 1 << 5);
  EXPECT_FALSE(s.IsPioloVisto(static_cast<TipoPiolo>(40)));
  SalvataggioVerticora letto = Json(s).get<SalvataggioVerticora>();
  EXPECT_TRUE(letto.IsPioloVisto(TipoPiolo::Incandescente));
  EXPECT_FALSE(letto.IsPioloVisto(TipoPiolo::Mezzo));
  SalvataggioVerticora altro;
  altro.SegnaPioloVisto(TipoPiolo::Mezzo);
  // The merge must combine the bits of both records: taking either mask whole would lose one of
  // the two kinds.
  letto.UnisciProgressiDa(altro);
  EXPECT_TRUE(letto.IsPioloVisto(TipoPiolo::Incandescente));
  EXPECT_TRUE(letto.IsPioloVisto(TipoPiolo::Mezzo));
  // A record from before the field reads as "nothing seen".
  Json vecchio = Json(SalvataggioVerticora{});
  vecchio.erase("pioliVisti");
  EXPECT_EQ(vecchio.get<SalvataggioVerticora>().pioliVisti, 0);
}

TEST(SalvataggioVerticoraTest, DailyRewardOperations) {
  ProgressoDailyReward d;
  d.story = StatoDailyReward::Completata;
  d.race = StatoDailyReward::Completata;
  d.arcade = StatoDailyReward::DaRitirareDiamante;
  // Only Completata counts, so a goal whose diamond is still to be collected is left out and the
  // total is 2, not 3.
  EXPECT_EQ(d.PrendiDailyRewardCompletate(), 2);
  d.AzzeraObiettivi();
  EXPECT_EQ(d.PrendiDailyRewardCompletate(), 0);
  // Checked on its own because arcade was never part of the count, which would read 0 even if this
  // goal had not been reset.
  EXPECT_EQ(d.arcade, StatoDailyReward::DaFare);
}

}  // namespace
}  // namespace vc
