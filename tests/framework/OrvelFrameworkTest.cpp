/*
 * Tests a weighted random choice and the uniform draw behind it. Most of the choice tests depend
 * on reseeding: the same seed is set before each call, so two calls see the same draw and their
 * results can be compared exactly. The rest check frequencies over many draws, the fallback to the
 * first value, the errors logged for bad input and the range of the uniform draw.
 */
#include "framework/OrvelFramework.h"

#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vc {
namespace {

class ValoreCasualeTest : public ::testing::Test {
 protected:
  // Only console output is switched off; LogCapture still receives the messages, which the test of
  // mismatched inputs relies on.
  void SetUp() override { Debug::SetConsoleEnabled(false); }
  void TearDown() override { Debug::SetConsoleEnabled(true); }
};

// The band a uniform draw u falls in, written out for three weights.
int Banda(float u, float a, float b) { return u < a ? 0 : u < a + b ? 1 : 2; }

TEST_F(ValoreCasualeTest, PicksTheBandTheDrawFallsIn) {
  const std::array<int, 3> valori = {100, 200, 300};
  const std::array<float, 3> pesi = {0.4f, 0.35f, 0.25f};
  for (uint32_t seme = 1; seme <= 300; ++seme) {
    Random::Seed(seme);
    const float u = OrvelFramework::ValoreUniforme();
    // Seeding again rewinds the generator, so ValoreCasuale draws the very u just read. This holds
    // only while its choice uses the first value drawn after seeding.
    Random::Seed(seme);
    EXPECT_EQ(OrvelFramework::ValoreCasuale(valori, pesi), valori[Banda(u, 0.4f, 0.35f)]) << u;
  }
}

TEST_F(ValoreCasualeTest, PercentagesAndUnnormalisedWeightsMeanTheSameBands) {
  const std::vector<std::string> valori = {"a", "b", "c"};
  const std::array<float, 3> frazioni = {0.2f, 0.5f, 0.3f};
  const std::array<float, 3> percentuali = {20.0f, 50.0f, 30.0f};
  // The sum is 2, so dividing by it gives 0.2, 0.5 and 0.3, the same bands as the fractions above.
  const std::array<float, 3> proporzioni = {0.4f, 1.0f, 0.6f};  // first weight ≤ 1: not percentages
  for (uint32_t seme = 1; seme <= 200; ++seme) {
    Random::Seed(seme);
    const std::string attesa = OrvelFramework::ValoreCasuale(valori, frazioni);
    Random::Seed(seme);
    EXPECT_EQ(OrvelFramework::ValoreCasuale(valori, percentuali), attesa);
    Random::Seed(seme);
    EXPECT_EQ(OrvelFramework::ValoreCasuale(valori, proporzioni), attesa);
  }
}

TEST_F(ValoreCasualeTest, FrequenciesFollowTheWeights) {
  const int valori[] = {0, 1, 2, 3};
  const std::array<float, 4> pesi = {10.0f, 20.0f, 30.0f, 40.0f};
  std::array<int, 4> conteggi{};
  Random::Seed(2024);
  const int kEstrazioni = 200000;
  // The values are 0 to 3 so that each result can serve directly as the index of its counter.
  for (int i = 0; i < kEstrazioni; ++i) ++conteggi[OrvelFramework::ValoreCasuale(valori, pesi)];
  // With 200000 draws the standard deviation of a share is at most about 0.0011, so 0.005 leaves
  // more than four of them as margin.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(conteggi[k] / double(kEstrazioni), 0.1 * (k + 1), 0.005) << k;
}

TEST_F(ValoreCasualeTest, ADrawPastEveryBandGivesTheFirstValue) {
  // Weights adding up to 0.995 are within the tolerance and kept as they are,
  // so a draw at or above 0.995 falls in no band.
  const std::array<char, 2> valori = {'x', 'y'};
  const std::array<float, 2> pesi = {0.5f, 0.495f};
  int controllati = 0;
  // About one seed in 200 draws 0.995 or more, so the loop runs until five such seeds have been
  // checked instead of over a fixed range.
  for (uint32_t seme = 1; controllati < 5; ++seme) {
    Random::Seed(seme);
    if (OrvelFramework::ValoreUniforme() < 0.995f) continue;
    Random::Seed(seme);
    EXPECT_EQ(OrvelFramework::ValoreCasuale(valori, pesi), 'x');
    ++controllati;
  }
  // Zero weights cannot be normalised: the first value, not a division by zero.
  const std::array<float, 2> zeri = {0.0f, 0.0f};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(OrvelFramework::ValoreCasuale(valori, zeri), 'x');
}

TEST_F(ValoreCasualeTest, MismatchedOrEmptyInputsLogAnErrorAndStaySafe) {
  LogCapture log;
  const std::vector<int> valori = {7, 8, 9};
  const std::array<float, 2> pesi = {0.5f, 0.5f};
  EXPECT_EQ(OrvelFramework::ValoreCasuale(valori, pesi), 7);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].message, "VALORE CASUALE: imposta tanti valori quante percentuali!");
  log.Clear();
  const std::vector<int> nessuno;
  EXPECT_EQ(OrvelFramework::ValoreCasuale(nessuno, std::span<const float>()), 0);
  // With no first value to fall back on, the result is a default int, 0. Two weights against no
  // values must still log the empty-list message, hence the count of 2.
  EXPECT_EQ(OrvelFramework::ValoreCasuale(nessuno, pesi), 0);
  EXPECT_EQ(log.Count("VALORE CASUALE: nessun valore tra cui scegliere!"), 2);
}

TEST(OrvelFramework, UniformValueStaysInTheHalfOpenUnitInterval) {
  Random::Seed(1);
  float minimo = 1.0f;
  float massimo = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float v = OrvelFramework::ValoreUniforme();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    minimo = std::min(minimo, v);
    massimo = std::max(massimo, v);
  }
  // The bounds alone would also pass for a generator stuck in a narrow range; these two lines
  // require draws close to both ends.
  EXPECT_LT(minimo, 0.001f);
  EXPECT_GT(massimo, 0.999f);
}

}  // namespace
}  // namespace vc
