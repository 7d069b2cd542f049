// The object pool: handing out copies in creation order, growing when every
// copy is busy, taking copies back when their users deactivate them,
// placement and rotation, and filling at once or spread over real time.
#include "framework/PoolSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace vc {
namespace {

class PoolSystemTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 16.0;
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    modello = Templates::Register("Proiettile", [this](Transform* padre) {
      ++costruiti;
      return GameObject::Create("Proiettile", padre);
    });
    contenitore = GameObject::Create("Contenitore");
    pool = GameObject::Create("Pool")->AddComponent<PoolSystem>();
    pool->modello = modello;
    pool->container = contenitore->GetTransform();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Engine::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kDt);
  }

  const Template* modello = nullptr;
  GameObject* contenitore = nullptr;
  PoolSystem* pool = nullptr;
  int costruiti = 0;
};

TEST_F(PoolSystemTest, HandsOutGrowsAndTakesBack) {
  int riempito = 0;
  pool->callbackInizializzazione.Add([&] { ++riempito; });
  Frames(1);  // filled on the first frame, at once
  ASSERT_TRUE(pool->inizializzato);
  EXPECT_EQ(riempito, 1);
  EXPECT_EQ(contenitore->GetTransform()->ChildCount(), 10);
  std::vector<GameObject*> dati;
  for (int i = 0; i < 10; ++i) dati.push_back(pool->Istanzia({static_cast<float>(i), 0, 0}));
  EXPECT_EQ(dati[3], pool->oggettiPool[3].Get());  // creation order
  EXPECT_EQ(dati[3]->GetTransform()->Position(), Vector3(3, 0, 0));
  EXPECT_TRUE(dati[9]->ActiveSelf());

  GameObject* undicesimo = pool->Istanzia({0, 1, 0});
  ASSERT_NE(undicesimo, nullptr);
  EXPECT_EQ(pool->numeroOggetti, 11);
  EXPECT_EQ(undicesimo->GetTransform()->Parent(), contenitore->GetTransform());

  dati[7]->SetActive(false);  // its user gives it back
  dati[2]->SetActive(false);
  EXPECT_EQ(pool->Istanzia({0, 0, 0}), dati[2]);
  EXPECT_EQ(pool->Istanzia({0, 0, 0}), dati[7]);

  pool->canExpand = false;
  EXPECT_EQ(pool->Istanzia({0, 0, 0}), nullptr);
  EXPECT_EQ(pool->numeroOggetti, 11);
  pool->DisattivaTutti();
  EXPECT_EQ(pool->GetItemDisponibile(), dati[0]);
  EXPECT_EQ(costruiti, 11);
}

TEST_F(PoolSystemTest, RotationIsLocalEulerOrWorld) {
  contenitore->GetTransform()->SetEulerAngles({0, 90, 0});
  pool->Inizializza();
  const Quaternion q = QuaternionFromEuler({0, 0, 45});
  GameObject* a = pool->Instantiate({1, 2, 3}, q, true, Vector3(0, 0, 30));
  EXPECT_NEAR(a->GetTransform()->LocalEulerAngles().z, 30.0f, 1e-3f);
  EXPECT_NEAR(a->GetTransform()->LocalEulerAngles().y, 0.0f, 1e-3f);
  GameObject* b = pool->Instantiate({1, 2, 3}, q);
  EXPECT_NEAR(glm::dot(b->GetTransform()->Rotation(), q), 1.0f, 1e-5f);
  EXPECT_NEAR(b->GetTransform()->Position().x, 1.0f, 1e-4f);
}

TEST_F(PoolSystemTest, ASpreadFillTakesItsRealTimeAndAnswersNoneUntilThen) {
  Time::SetTimeScale(0);  // real time: the game being paused does not matter
  pool->tempoYieldCiclo = 0.125f;
  bool pronto = false;
  pool->Inizializza([&] { pronto = true; });
  EXPECT_EQ(costruiti, 1);
  // The first copy at 0; a wait after each copy, the last one included: 10 × 0.125 s.
  Frames(19);
  EXPECT_EQ(costruiti, 10);
  EXPECT_FALSE(pool->inizializzato);
  EXPECT_EQ(pool->Istanzia({0, 0, 0}), nullptr);
  EXPECT_EQ(pool->GetItemDisponibile(), nullptr);
  Frames(1);
  EXPECT_TRUE(pool->inizializzato);
  EXPECT_TRUE(pronto);
  EXPECT_NE(pool->Istanzia({0, 0, 0}), nullptr);
}

}  // namespace
}  // namespace vc
