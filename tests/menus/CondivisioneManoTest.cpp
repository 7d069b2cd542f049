// The shop's new hand, shared: a spin that wins a hand records the win view's
// first second as the hand's clip; the share card comes once the clip is in
// (not before, or it would be in its own clip), plays it, and its Share
// button exports it as a GIF that ImageMagick reads frame by frame. Pictures:
// artifacts/menus/meta-shop-nuova-clip-*.png.
// ci: nosan
#include "engine/FileSystem.h"
#include "framework/Bottone.h"
#include "menus/MenuShop.h"
#include "meta/AchievementManager.h"
#include "meta/Orologio.h"
#include "engine/Random.h"
#include "services/ClipRegistrata.h"
#include "services/LettoreClip.h"
#include "services/PolaroidShare.h"
#include "services/ShareManager.h"
#include "tests/menus/SchermateFixture.h"

#include <cstdio>
#include <filesystem>

namespace vc {
namespace {

using test::ParametriSchermate;

// The lines ImageMagick's `identify` prints for a file: one per frame it decodes (-1: no identify).
int FrameIdentificati(const std::string& percorso) {
  FILE* p = ::popen(("identify '" + percorso + "' 2>/dev/null").c_str(), "r");
  if (!p) return -1;
  int righe = 0;
  for (int c; (c = std::fgetc(p)) != EOF;)
    if (c == '\n') ++righe;
  return ::pclose(p) == 0 ? righe : -1;
}

class CondivisioneManoTest : public test::SchermateFixture {
 protected:
  void SetUp() override {
    test::SchermateFixture::SetUp();
    if (IsSkipped()) return;
    cartella_ = std::filesystem::temp_directory_path() / ("vc-mano-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cartella_);
    FileSystem::SetDataPath(cartella_.string());
    Random::Seed(11);
    Orologio::Imposta(DataCalendario{2027, 1, 2});
    controller->salvataggio.Normalizza(30, AchievementManager::IdentificativiAchievement());
  }
  void TearDown() override {
    Orologio::Imposta(std::nullopt);
    test::SchermateFixture::TearDown();
    FileSystem::SetDataPath("");
    std::filesystem::remove_all(cartella_);
  }
  std::filesystem::path cartella_;
};

TEST_P(CondivisioneManoTest, ANewHandsClipIsOfferedOnceRecordedAndSharedAsAGif) {
  controller->salvataggio.diamanti = 1;
  auto* shop = static_cast<MenuShop*>(Apri(TipoMenu::Shop, 40));
  ASSERT_NE(shop, nullptr);
  PolaroidShare* carta = shop->polaroidCondividiMano;
  ASSERT_NE(carta, nullptr);
  shop->BottoneCompraPremuto();
  Frames(90);
  shop->Tap();
  ShareManager* share = ShareManager::Instance();
  bool cartaDuranteLaRegistrazione = false, registrata = false;
  for (int i = 0; i < 60 * 5; ++i) {
    Frames(1);
    registrata |= share->isRecordingMano;
    if (share->isRecordingMano) cartaDuranteLaRegistrazione |= carta->GetGameObject()->ActiveInHierarchy();
  }
  ASSERT_EQ(shop->negozio.Fase(), FaseNegozio::RisultatoNuova);
  EXPECT_TRUE(registrata);
  EXPECT_FALSE(share->isRecordingMano);
  EXPECT_FALSE(cartaDuranteLaRegistrazione);
  ASSERT_NE(share->clipMano, nullptr);
  EXPECT_GT(share->clipMano->NumeroFrame(), 20u);  // a second at 32 frames a second
  EXPECT_TRUE(carta->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(carta->isPronto);
  EXPECT_EQ(carta->Clip(), share->clipMano);
  EXPECT_TRUE(carta->clipPlayer->IsPlaying());
  Scatta("meta-shop-nuova-clip");
  ControllaImpaginazione(shop->GetGameObject(), "shop, new hand with its clip");

  carta->bottone->callback.onTap.Invoke();
  EXPECT_TRUE(share->isExportingGIF);
  for (int i = 0; i < 600 && share->isExportingGIF; ++i) Frames(1);
  EXPECT_FALSE(share->isExportingGIF);
  const std::string gif = FileSystem::Join(cartella_.string(), "Verticora.gif");
  ASSERT_TRUE(std::filesystem::exists(gif));
  const int frame = FrameIdentificati(gif);
  if (frame < 0) GTEST_SKIP() << "ImageMagick's identify is not installed";
  EXPECT_EQ(frame, static_cast<int>(share->clipMano->NumeroFrame()));
}

INSTANTIATE_TEST_SUITE_P(Telefoni, CondivisioneManoTest,
                         ::testing::Values(ParametriSchermate{test::kTelefono720, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefono720, SystemLanguage::Italian, "it"}),
                         test::NomeParametri);

}  // namespace
}  // namespace vc
