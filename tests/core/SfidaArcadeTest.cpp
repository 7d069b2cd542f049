// The daily challenge's seed from the UTC date alone, the blocks' own seeds,
// and reading a challenge link's seed.
#include "core/SfidaArcade.h"

#include <gtest/gtest.h>

#include <ctime>
#include <set>

namespace vc {
namespace {

TEST(SfidaArcadeTest, TheDailySeedIsTheSameAllOfOneUtcDayAndDiffersAcrossDays) {
  constexpr int64_t giorno = 86400;
  const int64_t inizio = 1798761600;  // 2027-01-01 00:00:00 UTC
  const int64_t oggi = SfidaArcade::GiornoUtc(inizio);
  EXPECT_EQ(oggi, 20819);  // days since 1970-01-01
  for (int64_t s : {int64_t{0}, int64_t{1}, int64_t{3600 * 13 + 7}, giorno - 1})
    EXPECT_EQ(SfidaArcade::SemeDelGiorno(SfidaArcade::GiornoUtc(inizio + s)), SfidaArcade::SemeDelGiorno(oggi)) << s;
  EXPECT_EQ(SfidaArcade::GiornoUtc(inizio + giorno), oggi + 1);
  EXPECT_EQ(SfidaArcade::GiornoUtc(inizio - 1), oggi - 1);
  EXPECT_EQ(SfidaArcade::GiornoUtc(-1), -1);  // before 1970 the day still starts at midnight
  // Ten years of days, each its own seed.
  std::set<uint32_t> semi;
  for (int64_t d = oggi - 1826; d < oggi + 1826; ++d) semi.insert(SfidaArcade::SemeDelGiorno(d));
  EXPECT_EQ(semi.size(), 3652u);
  EXPECT_EQ(SfidaArcade::GiornoUtcOggi(), SfidaArcade::GiornoUtc(std::time(nullptr)));
}

TEST(SfidaArcadeTest, EveryBlockOfARunAndEveryRunOfABlockHasItsOwnSeed) {
  std::set<uint32_t> semi;
  for (uint32_t partita : {0u, 1u, 2u, 4242u})
    for (int32_t slot = 0; slot <= 1000; slot += 100) semi.insert(SfidaArcade::SemeBlocco(partita, slot));
  EXPECT_EQ(semi.size(), 44u);
  EXPECT_EQ(SfidaArcade::SemeBlocco(7, 300), SfidaArcade::SemeBlocco(7, 300));
}

TEST(SfidaArcadeTest, ALinksSeedIsAWholeNumberThatFitsThirtyTwoBits) {
  EXPECT_EQ(SfidaArcade::ParametriLink(42), "?mode=arcade&seed=42");
  EXPECT_EQ(SfidaArcade::TestoCondivisione(358, 42), "Verticora 358 m ?mode=arcade&seed=42");
  // The link in a share text starts the run it came from.
  const std::string testo = SfidaArcade::TestoCondivisione(7, 4000000000u);
  EXPECT_EQ(SfidaArcade::LeggiSeme(testo.substr(testo.rfind('=') + 1)), 4000000000u);
  const std::pair<const char*, std::optional<uint32_t>> casi[] = {
      {"42", 42u}, {"0", 0u}, {"4294967295", 4294967295u}, {"4294967296", std::nullopt}, {"-1", std::nullopt},
      {"12a", std::nullopt}, {"", std::nullopt}, {" 5", std::nullopt}, {"1.5", std::nullopt}};
  for (const auto& [testo, atteso] : casi) EXPECT_EQ(SfidaArcade::LeggiSeme(testo), atteso) << testo;
}

}  // namespace
}  // namespace vc
