// The ghost's stored form: samples read back as written (positions on the
// quarter-unit grid), damaged text refused, and the replay between samples.
#include "play/RegistrazioneFantasma.h"

#include "play/ControllerFantasma.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(RegistrazioneFantasmaTest, SamplesReadBackOnTheStoredGridAndDamagedTextIsRefused) {
  const std::vector<CampioneFantasma> campioni = {
      {{-5.0f, 10.0f}, {20.0f, 20.0f}, 0, 3},
      {{-5.1f, 30.37f}, {19.9f, 20.12f}, 4, 0},
      {{-8191.0f, 8191.0f}, {0.0f, -0.13f}, 8, 255},
  };
  const std::string testo = RegistrazioneFantasma::Codifica(campioni);
  EXPECT_EQ(testo.size(), 40u);  // 30 bytes as Base64
  const auto letti = RegistrazioneFantasma::Decodifica(testo);
  ASSERT_TRUE(letti);
  ASSERT_EQ(letti->size(), campioni.size());
  for (size_t i = 0; i < campioni.size(); ++i) {
    EXPECT_EQ((*letti)[i], RegistrazioneFantasma::Quantizza(campioni[i])) << i;
    EXPECT_NEAR((*letti)[i].sinistra.y, campioni[i].sinistra.y, RegistrazioneFantasma::unita / 2) << i;
  }
  EXPECT_EQ((*letti)[1].sinistra.y, 30.25f);
  EXPECT_TRUE(RegistrazioneFantasma::Decodifica("")->empty());
  for (const char* rotto : {"@@@@", "AAAA", "AAAAAAAAAAAAAAA="})  // not Base64; 3 bytes; 11 bytes
    EXPECT_FALSE(RegistrazioneFantasma::Decodifica(rotto)) << rotto;
  EXPECT_FALSE(RegistrazioneFantasma::IsRappresentabile({{0.0f, 9000.0f}, {0.0f, 0.0f}, 0, 0}));
  EXPECT_FALSE(RegistrazioneFantasma::IsRappresentabile({{0.0f, 0.0f}, {NAN, 0.0f}, 0, 0}));
  EXPECT_TRUE(RegistrazioneFantasma::IsRappresentabile(campioni[2]));
}

TEST(RegistrazioneFantasmaTest, TheReplayStandsOnEachSampleAtItsTimeAndMixesBetween) {
  const std::vector<CampioneFantasma> campioni = {
      {{-5, 0}, {20, 10}, 0, 0}, {{-5, 20}, {20, 10}, 3, 0}, {{-5, 20}, {20, 30}, 0, 3}};
  const int passo = 20;  // hundredths
  for (size_t i = 0; i < campioni.size(); ++i)
    EXPECT_EQ(RegistrazioneFantasma::A(campioni, passo, 0.2f * static_cast<float>(i)), campioni[i]) << i;
  const CampioneFantasma mezzo = RegistrazioneFantasma::A(campioni, passo, 0.1f);
  EXPECT_NEAR(mezzo.sinistra.y, 10.0f, 1e-4f);
  EXPECT_EQ(mezzo.posaSinistra, 0);  // poses of the earlier sample
  EXPECT_EQ(RegistrazioneFantasma::A(campioni, passo, 9.0f), campioni.back());
  EXPECT_EQ(RegistrazioneFantasma::A(campioni, passo, -1.0f), campioni.front());
  EXPECT_EQ(RegistrazioneFantasma::A({}, passo, 1.0f), CampioneFantasma{});
}

// The gap at the finish, in the HUD clock's form: minus ahead of the ghost, plus behind.
TEST(RegistrazioneFantasmaTest, TheGapReadsLikeTheRaceClockSignedAsRaceGapsAre) {
  const std::pair<int, const char*> casi[] = {
      {45, "-0:00.45"}, {-245, "+0:02.45"}, {-6520, "+1:05.20"}, {0, "0:00.00"}, {12000, "-2:00.00"}};
  for (const auto& [centesimi, testo] : casi) EXPECT_EQ(ControllerFantasma::TestoDistacco(centesimi), testo) << centesimi;
}

}  // namespace
}  // namespace vc
