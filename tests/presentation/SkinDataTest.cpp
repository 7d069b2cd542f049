// Skin data and skin models: every skin's record loads from the shipped
// content with its name, rarity and watch scale; bad records are repaired or
// dropped with a warning and never stop the rest; every skin template builds
// a model the rig can wear.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "presentation/DatiSkin.h"
#include "presentation/Risorse.h"
#include "presentation/SkinMano.h"
#include "render/HandRig.h"
#include "render/Mesh.h"
#include "render/SkinnedMeshRenderer.h"
#include "scenes/TemplateSkin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

namespace vc {
namespace {

namespace fs = std::filesystem;

// Follows a Skin value to its data record and to its model. Risorse turns the value into a
// resource path and loads the record behind it, repairing a bad field or returning null when
// nothing usable is there; the model is found among the registered templates by a similar path.
// One test points Resources at a temporary folder of bad files, and TearDown ends that redirect so
// it cannot reach the next test. LogCapture has to exist before the loads whose warnings are
// checked.
class SkinDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
  }
  void TearDown() override {
    // The content directory is shared state and the bad-records test does not put it back itself.
    // TearDown runs even when an ASSERT leaves that test early, so the redirect ends here either
    // way.
    Resources::SetContentDir("");
    Engine::ResetForTests();
  }
};

// A data path carries the enum's number without padding as well as the name, while a model path
// carries the name alone. Renumbering Skin therefore means renaming data files but not templates.
TEST_F(SkinDataTest, PathsJoinThePrefixTheNumberAndTheName) {
  EXPECT_EQ(Risorse::PercorsoDatiSkin(Skin::Armatura), "DatiSkin/DatiSkin_16_Armatura");
  EXPECT_EQ(Risorse::PercorsoDatiSkin(Skin::Homer), "DatiSkin/DatiSkin_14_Homer");
  EXPECT_EQ(Risorse::PercorsoModelloSkin(Skin::Punk), "Skin/Skin_Punk");
  auto armatura = Risorse::PrendiDatiSkin(Skin::Armatura);
  ASSERT_NE(armatura, nullptr);
  EXPECT_EQ(armatura->skin, Skin::Armatura);
}

TEST_F(SkinDataTest, EveryShippedSkinLoadsWithANameARarityAndAWatchScale) {
  // Opened before the first load, so a shipped record that needed any logged repair fails the test
  // at the empty-log check.
  LogCapture log;
  std::set<int> rarita;
  for (int i = 0; i < kNumeroSkin; ++i) {
    const Skin s = static_cast<Skin>(i);
    auto d = Risorse::PrendiDatiSkin(s);
    ASSERT_NE(d, nullptr) << NomeSkin(s);
    EXPECT_EQ(d->skin, s);
    EXPECT_FALSE(d->nomeSkin.GetStringaTradotta().empty()) << NomeSkin(s);
    // Trova returns a pointer, so this must be an ASSERT: the next line dereferences it.
    ASSERT_NE(d->nomeSkin.Trova(SystemLanguage::Italian), nullptr) << NomeSkin(s);
    EXPECT_FALSE(d->nomeSkin.Trova(SystemLanguage::Italian)->testo.empty()) << NomeSkin(s);
    EXPECT_GT(d->scalaOrologio, 0.5f);
    EXPECT_LT(d->scalaOrologio, 2.0f);
    rarita.insert(static_cast<int>(d->rarita));
  }
  // The set drops duplicates, so its size reaches kNumeroRarita only if each rarity occurs at
  // least once.
  EXPECT_EQ(rarita.size(), static_cast<size_t>(kNumeroRarita)) << "every rarity has skins";
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;

  const auto tutti = Risorse::PrendiTuttiDatiSkin();
  ASSERT_EQ(tutti.size(), static_cast<size_t>(kNumeroSkin));
  // Position i must hold skin i: the full list comes back in enum order.
  for (int i = 0; i < kNumeroSkin; ++i) EXPECT_EQ(tutti[static_cast<size_t>(i)]->skin, static_cast<Skin>(i));
}

TEST_F(SkinDataTest, BadRecordsAreRepairedOrDroppedWithAWarning) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const fs::path radice = fs::temp_directory_path() / ("vc_skin_" + std::to_string(::getpid()));
  fs::remove_all(radice);
  fs::create_directories(radice / "Resources" / "DatiSkin");
  auto scrivi = [&](const std::string& nome, const std::string& testo) {
    std::ofstream(radice / "Resources" / "DatiSkin" / (nome + ".json")) << testo;
  };
  scrivi("DatiSkin_1_Punk", R"({"skin": 1, "rarita": 1, "scalaOrologio": 1.2})");
  scrivi("DatiSkin_2_Scheletro", R"({"skin": 2, "rarita": )");                        // cut off
  scrivi("DatiSkin_3_Carcerato", R"({"skin": 5, "rarita": 9, "scalaOrologio": -2})");  // wrong skin, rarity, scale
  scrivi("DatiSkin_99_Nessuno", R"({"skin": 99})");                                    // no such skin
  scrivi("DatiSkin_0_Normale", R"({"skin": 0, "scalaOrologio": "grande"})");           // wrong type: default kept
  Resources::SetContentDir(radice.string());

  LogCapture log;
  // Five files go in and three records come out: the cut-off 2 and the unknown 99 are dropped. The
  // rest come back as 0, 1, 3 although 0 was written last, so the order follows the skin number.
  const auto tutti = Risorse::PrendiTuttiDatiSkin();
  ASSERT_EQ(tutti.size(), 3u);
  EXPECT_EQ(tutti[0]->skin, Skin::Normale);
  EXPECT_FLOAT_EQ(tutti[0]->scalaOrologio, 1.0f);
  EXPECT_EQ(tutti[1]->skin, Skin::Punk);
  EXPECT_FLOAT_EQ(tutti[1]->scalaOrologio, 1.2f);
  // The file says skin 5, but the skin in its name wins. Its rarity 9 falls back to Common and its
  // scale -2 to 1, so one record survives three bad fields.
  EXPECT_EQ(tutti[2]->skin, Skin::Carcerato);
  EXPECT_EQ(tutti[2]->rarita, Rarita::Common);
  EXPECT_FLOAT_EQ(tutti[2]->scalaOrologio, 1.0f);
  EXPECT_TRUE(log.Contains("DatiSkin: DatiSkin/DatiSkin_3_Carcerato dichiara la skin 5, uso Carcerato"));
  EXPECT_TRUE(log.Contains("DatiSkin: DatiSkin/DatiSkin_3_Carcerato ha la rarità 9, uso Common"));
  EXPECT_TRUE(log.ContainsSubstring("DatiSkin: DatiSkin/DatiSkin_3_Carcerato ha la scala dell'orologio -2"));
  EXPECT_TRUE(log.Contains("DatiSkin: DatiSkin/DatiSkin_99_Nessuno ha la skin 99 che non esiste, la salto"));
  EXPECT_TRUE(log.ContainsSubstring("DatiSkin/DatiSkin_2_Scheletro"));

  // One at a time: the missing and the broken give none, logged.
  log.Clear();
  // Three different failures: Scheletro's file is there but cut off, Robot has no file in this
  // folder, and 42 is no skin at all. The log was cleared just before, so the messages below can
  // only come from these calls.
  EXPECT_EQ(Risorse::PrendiDatiSkin(Skin::Scheletro), nullptr);
  EXPECT_EQ(Risorse::PrendiDatiSkin(Skin::Robot), nullptr);
  EXPECT_EQ(Risorse::PrendiDatiSkin(static_cast<Skin>(42)), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("DatiSkin/DatiSkin_7_Robot"));
  EXPECT_TRUE(log.Contains("Risorse: nessuna skin numero 42"));
  fs::remove_all(radice);
}

TEST_F(SkinDataTest, EverySkinTemplateBuildsAModelTheRigCanWear) {
  // Registration has to come first, since Templates::Find looks the models up by path.
  TemplateSkin::Registra();
  for (int i = 0; i < kNumeroSkin; ++i) {
    const Skin s = static_cast<Skin>(i);
    const Template* t = Templates::Find(Risorse::PercorsoModelloSkin(s));
    ASSERT_NE(t, nullptr) << NomeSkin(s);
    GameObject* go = InstantiateLocal(t);
    auto* script = go->GetComponent<SkinMano>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->skin, s);
    ASSERT_NE(script->meshRenderer, nullptr);
    const auto& mesh = script->meshRenderer->SharedMesh();
    ASSERT_NE(mesh, nullptr);
    // Skinning pairs bind poses with bones by index, so the mesh needs exactly one for each bone
    // of the rig.
    EXPECT_EQ(static_cast<int>(mesh->BindPoses().size()), HandRig::kBoneCount);
    // Each submesh is drawn with the material in the same slot, so the counts must match; the next
    // line also rules out a slot with nothing to draw.
    EXPECT_EQ(mesh->SubMeshCount(), script->meshRenderer->MaterialCount()) << NomeSkin(s);
    for (int k = 0; k < mesh->SubMeshCount(); ++k) EXPECT_GT(mesh->SubMeshIndexCount(k), 0) << NomeSkin(s) << " slot " << k;
    // An index at or past kBoneCount would point outside the rig's bones.
    for (const BoneWeight& w : mesh->BoneWeights()) ASSERT_LT(w.index[0], HandRig::kBoneCount);
    // Skins of one kind share one look.
    GameObject* altro = InstantiateLocal(t);
    EXPECT_EQ(altro->GetComponent<SkinMano>()->meshRenderer->SharedMaterial(), script->meshRenderer->SharedMaterial());
  }
}

}  // namespace
}  // namespace vc
