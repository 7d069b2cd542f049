// The shaker: its three sources adding up (and clamping), one-shot lives,
// volumes at the edge of their radius, search and self-registration, the
// off state, the rest position, and the warning on a camera. Frames of
// 1/16 s; with the default travel time every frame jumps to a fresh point at
// a distance equal to the previous frame's intensity.
#include "framework/Shaker.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/OrvelTween.h"
#include "framework/Accessibilita.h"
#include "framework/VolumeShaker.h"
#include "render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace vc {
namespace {

class ShakerTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 16.0;
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    nodo = GameObject::Create("Rig");
    nodo->GetTransform()->SetLocalPosition(riposo);
    shaker = nodo->AddComponent<Shaker>();
  }
  void TearDown() override {
    Accessibilita::Reimposta();
    Engine::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kDt);
  }
  VolumeShaker* Volume(Vector3 posizione, float raggio, float intensita) {
    GameObject* go = GameObject::Create("Volume");
    go->GetTransform()->SetPosition(posizione);
    auto* v = go->AddComponent<VolumeShaker>();
    v->raggio = raggio;
    v->intensitaAlCentro = intensita;
    v->curvaFalloff = AnimationCurve::Constant(0, 1, 1);  // full strength out to the edge
    return v;
  }
  static CurvaPtr Piatta() { return std::make_shared<const AnimationCurve>(AnimationCurve::Constant(0, 1, 1)); }
  float Scarto() const { return glm::distance(nodo->GetTransform()->LocalPosition(), riposo); }

  const Vector3 riposo{3, 4, 5};
  GameObject* nodo = nullptr;
  Shaker* shaker = nullptr;
};

TEST_F(ShakerTest, ConstantVolumesAndOneShotsAddUpAndClamp) {
  shaker->usaCostante = true;
  shaker->intensitaCostante = 0.125f;
  shaker->usaVolumi = true;
  Volume({3, 4, 6}, 2, 0.25f);
  Volume({100, 0, 0}, 2, 0.5f);  // out of reach
  shaker->CercaVolumi();
  shaker->OneShot(0.5f, 1.0f, Piatta());
  Frames(1);
  EXPECT_FLOAT_EQ(shaker->intensita, 0.875f);
  Frames(1);
  EXPECT_NEAR(Scarto(), 0.875f, 1e-5f);  // the point picked at the end of the frame before

  shaker->OneShot(0.5f, 1.0f, Piatta());
  Frames(1);
  EXPECT_FLOAT_EQ(shaker->intensita, 1.0f);  // 1.375, clamped
  shaker->usaVolumi = false;
  shaker->usaCostante = false;
  Frames(1);
  EXPECT_FLOAT_EQ(shaker->intensita, 1.0f);  // the two one-shots of 0.5
}

TEST_F(ShakerTest, AOneShotLastsUpToTheFrameItsLifeReachesItsTime) {
  shaker->OneShot(0.5f, 0.125f, Piatta());
  Frames(2);
  EXPECT_FLOAT_EQ(shaker->intensita, 0.5f);
  EXPECT_EQ(shaker->listaOneShot.size(), 1u);
  Frames(1);
  EXPECT_FLOAT_EQ(shaker->intensita, 0.0f);
  EXPECT_TRUE(shaker->listaOneShot.empty());

  // Without a curve the inverse logarithmic one: strongest at the start, fading out.
  shaker->OneShot(1.0f, 0.5f);
  Frames(1);
  const float primo = shaker->intensita;
  Frames(6);
  EXPECT_GT(primo, shaker->intensita);
}

TEST_F(ShakerTest, AVolumeReachesExactlyToItsRadius) {
  shaker->usaVolumi = true;
  Volume({3, 4, 7}, 2, 0.25f);  // exactly 2 away
  Volume({3, 4, 2.9f}, 2, 0.5f);  // 2.1 away
  shaker->CercaVolumi();
  Frames(1);
  EXPECT_FLOAT_EQ(shaker->intensita, 0.25f);
}

TEST_F(ShakerTest, ObserverShakersKeepTheVolumesThatRegisterThemselves) {
  shaker->usaVolumi = true;
  shaker->metodoRicercaVolumi = Shaker::TipoRicercaVolumi::Observer;
  GameObject* altro = GameObject::Create("Manuale");
  auto* manuale = altro->AddComponent<Shaker>();
  VolumeShaker* v = Volume(riposo, 1, 0.5f);
  v->mandaEventiObserver = true;
  v->notificaUnregister = VolumeShaker::NotificaUnregister::OnDisable;
  Frames(1);  // registers on its first frame
  ASSERT_EQ(shaker->listaVolumi.size(), 1u);
  EXPECT_TRUE(manuale->listaVolumi.empty());
  shaker->RegistraVolume(v);  // no duplicates
  EXPECT_EQ(shaker->listaVolumi.size(), 1u);
  v->GetGameObject()->SetActive(false);
  EXPECT_TRUE(shaker->listaVolumi.empty());

  // A search takes inactive volumes too, unless told not to.
  shaker->metodoRicercaVolumi = Shaker::TipoRicercaVolumi::Manuale;
  shaker->CercaVolumi();
  EXPECT_EQ(shaker->listaVolumi.size(), 1u);
  shaker->prendiAncheVolumiInattivi = false;
  shaker->CercaVolumi();
  EXPECT_TRUE(shaker->listaVolumi.empty());
}

TEST_F(ShakerTest, OffItRefusesOneShotsAndGoesBackToRest) {
  shaker->usaCostante = true;
  shaker->intensitaCostante = 0.5f;
  Frames(3);
  EXPECT_GT(Scarto(), 0.1f);
  shaker->Disattiva();
  shaker->OneShot(1.0f, 1.0f);
  EXPECT_TRUE(shaker->listaOneShot.empty());
  Frames(2);
  EXPECT_NEAR(Scarto(), 0.0f, 1e-5f);
  shaker->attivo = true;  // switched on by the field: one-shots fired while off are not replayed
  shaker->usaCostante = false;
  Frames(3);
  EXPECT_FLOAT_EQ(shaker->intensita, 0.0f);
  EXPECT_NEAR(Scarto(), 0.0f, 1e-5f);  // with every source at 0 it rests
}

TEST_F(ShakerTest, OnACameraItWarns) {
  LogCapture log;
  GameObject* occhio = GameObject::Create("Camera");
  occhio->AddComponent<Camera>();
  occhio->AddComponent<Shaker>();
  Frames(1);
  EXPECT_EQ(log.Count("CAMERA SHAKER: Non attaccarmi direttamente ad una telecamera! Attaccala a un parent apposito!"),
            1);
}

}  // namespace
}  // namespace vc

namespace vc {
namespace {

// Reduced motion: every source at full strength still moves the node nowhere,
// a shake fired meanwhile is dropped rather than kept for later, and switching
// back gives the shaker back its sources.
TEST_F(ShakerTest, ReducedMotionLeavesNoOffsetFromAnySource) {
  shaker->usaCostante = true;
  shaker->intensitaCostante = 0.5f;
  shaker->usaVolumi = true;
  Volume({3, 4, 6}, 2, 0.5f);
  shaker->CercaVolumi();
  Frames(2);
  ASSERT_GT(Scarto(), 0.1f);  // the sources do shake it

  Accessibilita::movimentoRidotto = true;
  shaker->OneShot(1.0f, 0.5f, Piatta());
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    EXPECT_EQ(nodo->GetTransform()->LocalPosition(), riposo) << "frame " << i;
    EXPECT_EQ(shaker->intensita, 0.0f);
  }
  EXPECT_TRUE(shaker->listaOneShot.empty());

  Accessibilita::movimentoRidotto = false;
  shaker->intensitaCostante = 0.0f;
  shaker->usaVolumi = false;
  Frames(2);
  EXPECT_FLOAT_EQ(Scarto(), 0.0f);  // the dropped one-shot does not come back
  shaker->intensitaCostante = 0.5f;
  Frames(2);
  EXPECT_GT(Scarto(), 0.1f);
}

}  // namespace
}  // namespace vc
