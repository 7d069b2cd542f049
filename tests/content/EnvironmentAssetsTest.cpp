// The ten environment assets as shipped: each loads under its own number and
// name, plays tracks that exist, and names scenery templates that are
// registered and build something drawn — a misspelt name would only log a
// line and leave a level bare. Flying sets and the menu object come and go
// through their appear and disappear transitions, which OggettoVolante needs.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "framework/Transizione.h"
#include "presentation/AssetAmbientazione.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vc {
namespace {

class EnvironmentAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
  }
  void TearDown() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }

  // Builds `t` and counts what it draws (meshes and particle systems).
  static int Disegnati(const Template* t, bool& transizione) {
    GameObject* go = Instantiate(t);
    if (!go) return 0;
    transizione = go->GetComponent<Transizione>() != nullptr;
    const int n = static_cast<int>(go->GetComponentsInChildren<MeshRenderer>(true).size() +
                                   go->GetComponentsInChildren<ParticleSystem>(true).size());
    Object::Destroy(go);
    return n;
  }
};

TEST_F(EnvironmentAssetsTest, EveryEnvironmentNamesTracksAndSceneryThatExist) {
  std::set<std::string> brani;
  for (int i = 0; i < numeroAmbientazioni; ++i) {
    const auto a = static_cast<Ambientazione>(i);
    const std::string nome = NomeAmbientazione(a);
    SCOPED_TRACE(nome);
    LogCapture log;
    const auto asset = CaricaAssetAmbientazioneDaRisorse(a);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->ambientazione, a);
    for (const LogEntry& e : log.Entries())  // no unknown template, no bad field
      EXPECT_EQ(e.level, LogLevel::Info) << e.message;

    ASSERT_FALSE(asset->tracceMusicali.empty());
    for (const auto& t : asset->tracceMusicali) {
      EXPECT_TRUE(Resources::Exists("Musiche/" + t.nomeBrano)) << t.nomeBrano;
      brani.insert(t.nomeBrano);
    }

    bool transizione = false;
    for (const Template* t : {asset->oggettiAllaBase, asset->oggettiAncoratiAlGiocatore, asset->oggettiTunnel}) {
      ASSERT_NE(t, nullptr);
      EXPECT_GT(Disegnati(t, transizione), 0) << t->name;
    }
    ASSERT_EQ(asset->oggettiVolanti.size(), 2u);
    for (const Template* t : asset->oggettiVolanti) {
      ASSERT_NE(t, nullptr);
      EXPECT_GT(Disegnati(t, transizione), 0) << t->name;
      EXPECT_TRUE(transizione) << t->name;
    }
    ASSERT_NE(asset->oggettoMenu, nullptr);
    EXPECT_GT(Disegnati(asset->oggettoMenu, transizione), 0);
    EXPECT_TRUE(transizione);
  }
  // One mood per environment: no two share their music.
  EXPECT_EQ(brani.size(), static_cast<size_t>(numeroAmbientazioni));
}

}  // namespace
}  // namespace vc
