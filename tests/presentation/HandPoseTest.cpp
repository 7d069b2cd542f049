// The hand's poses on the real rig: at rest a climbing hand hangs behind the
// rung and its fingers close around it (every joint on the bar's surface,
// over the top and down the camera's side), on a climb the hand opens and
// pulls back behind the rungs while it travels and grips again on arrival,
// and every state and trigger of the vocabulary moves the hand into a pose
// of its own.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ladder/Mano.h"
#include "presentation/GeometriaMano.h"
#include "presentation/ManoGrafica.h"
#include "render/Animator.h"
#include "render/HandRig.h"
#include "render/SkinnedMeshRenderer.h"
#include "scenes/TemplateSkin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vc {
namespace {

constexpr double kPasso = 1.0 / 60.0;

class HandPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    TemplateSkin::Registra();
  }
  void TearDown() override { Engine::ResetForTests(); }

  static ManoGrafica* Mano(float scalaX = 1, float raggio = TemplateSkin::raggioPiolo) {
    GameObject* go = GameObject::Create("Mano");
    go->GetTransform()->SetPosition({20, 30, 0});
    go->GetTransform()->SetLocalScale({scalaX, 1, 1});
    ManoGrafica* g = TemplateSkin::AggiungiGrafica(go, TemplateSkin::scalaMano, raggio);
    g->Inizializza(Skin::Normale);
    return g;
  }
  static void Avanza(double secondi) {
    for (double t = 0; t < secondi - 1e-9; t += kPasso) Engine::Frame(kPasso);
  }
  static Vector3 Giunto(const ManoGrafica* g, HandFinger f, int j) {
    return g->mesh->Bone(HandRig::FingerBone(f, j))->Position();
  }
  static Vector3 Punta(const ManoGrafica* g, HandFinger f) {
    const Vector3 locale = GeometriaMano::Giunto(f, 3) - GeometriaMano::Giunto(f, 2);
    return Vector3(g->mesh->Bone(HandRig::FingerBone(f, 2))->LocalToWorldMatrix() * Vector4(locale, 1));
  }
  // A finger joint's distance from the bar's axis (along world X through the hand's origin).
  static float DallaBarra(const ManoGrafica* g, const Vector3& p) {
    const Vector3 o = g->GetTransform()->Position();
    return std::hypot(p.y - o.y, p.z - o.z);
  }
  // Sum of the joint angles of the four fingers, degrees.
  static float Piega(const ManoGrafica* g) {
    float somma = 0;
    for (int i = 1; i < 5; ++i)
      for (int j = 0; j < 3; ++j) somma += std::fabs(g->Pose().Posa().piega[i][j]);
    return somma;
  }
};

TEST_F(HandPoseTest, AtRestTheFingersCloseAroundTheRung) {
  const struct {
    float scalaX, raggio;
    bool finoAlRetro;  // the fingertips reach past the bar's axis (not on the thickest bars)
  } casi[] = {{1, 1.2f, true}, {-1, 1.2f, true}, {1, 0.7f, true}, {1, 1.7f, false}};
  for (const auto& c : casi) {
    Engine::ResetForTests();
    TemplateSkin::Registra();
    ManoGrafica* g = Mano(c.scalaX, c.raggio);
    Avanza(0.1);
    const Vector3 o = g->GetTransform()->Position();
    for (int i = 1; i < 5; ++i) {
      const HandFinger f = GeometriaMano::dita[i];
      const float atteso = c.raggio + GeometriaMano::Raggio(f) * 0.9f * TemplateSkin::scalaMano;
      for (int j = 1; j < 3; ++j)  // the middle and tip joints lie on the bar's surface
        EXPECT_NEAR(DallaBarra(g, Giunto(g, f, j)), atteso, 0.15f * atteso)
            << "finger " << i << " joint " << j << " radius " << c.raggio << " side " << c.scalaX;
      // The finger goes over the top: its middle joint is above the bar, and
      // the tip comes down past the bar's axis on the camera's side (-Z).
      EXPECT_GT(Giunto(g, f, 1).y, o.y + 0.25f * c.raggio) << "finger " << i << " radius " << c.raggio;
      if (c.finoAlRetro) {
        EXPECT_LT(Punta(g, f).z, o.z) << "finger " << i << " radius " << c.raggio;
      }
    }
    EXPECT_GT(Piega(g), 4 * 60.0f) << "the fingers are curled";
    // The palm is behind the bar (+Z), below it, and faces the camera.
    const Transform* palmo = g->mesh->Bone(1);
    EXPECT_GT(palmo->Position().z, o.z);
    EXPECT_LT(palmo->Position().y, o.y);
    const Vector3 versoPalmo = Vector3(palmo->LocalToWorldMatrix() * Vector4(0, 0, 1, 0));
    EXPECT_LT(versoPalmo.z, 0) << "side " << c.scalaX;
  }
}

TEST_F(HandPoseTest, AClimbingHandWithNoRungAtTheLaddersFootRestsOnTheGround) {
  const struct {
    const char* nome;
    bool mano;  // a climber's hand (the Mano component) or a drawn hand only
    float y;
    bool aTerra;
  } casi[] = {{"climbing hand on the ground", true, 0, true},
              {"climbing hand up the ladder", true, 30, false},
              {"a drawn hand only, at ground height", false, 0, false}};
  for (const auto& c : casi) {
    Engine::ResetForTests();
    TemplateSkin::Registra();
    GameObject* go = GameObject::Create("Mano");
    go->GetTransform()->SetPosition({-5, c.y, 0});
    if (c.mano) go->AddComponent<vc::Mano>();
    ManoGrafica* g = TemplateSkin::AggiungiGrafica(go);
    g->Inizializza(Skin::Normale);
    Avanza(0.3);
    EXPECT_EQ(g->Pose().IsATerra(), c.aTerra) << c.nome;
    const Transform* palmo = g->mesh->Bone(1);
    const Vector3 versoPalmo = Vector3(palmo->LocalToWorldMatrix() * Vector4(0, 0, 1, 0));
    if (c.aTerra) {
      EXPECT_LT(versoPalmo.y, -0.8f * glm::length(versoPalmo)) << "palm down";
      EXPECT_GT(palmo->Position().y, -0.5f) << "above the ground";
      EXPECT_LT(Punta(g, HandFinger::Middle).z, palmo->Position().z) << "fingers towards the camera";
    } else {
      EXPECT_GT(Piega(g), 4 * 60.0f) << c.nome << ": gripping";
    }
  }
}

TEST_F(HandPoseTest, AMoveOpensTheHandOnTheWayAndGripsOnArrival) {
  const struct {
    StatoAnimazione stato;
    float aperta;  // share of the grip's curl left halfway
  } casi[] = {{StatoAnimazione::IsSalendo, 0.45f}, {StatoAnimazione::IsScendendo, 0.6f}};
  for (const auto& c : casi) {
    Engine::ResetForTests();
    TemplateSkin::Registra();
    ManoGrafica* g = Mano();
    Avanza(0.1);
    const float presa = Piega(g);
    const float durata = 0.24f;  // seconds of the move
    g->SetStatoAnimazione(c.stato, true, 1.0f / durata);
    Avanza(durata * 0.5);
    EXPECT_LT(Piega(g), presa * c.aperta) << NomeParametro(c.stato) << ": open while moving";
    const Vector3 o = g->GetTransform()->Position();
    EXPECT_GT(g->mesh->GetTransform()->Position().z, o.z + 1.0f)
        << NomeParametro(c.stato) << ": the hand pulls back behind the rungs";
    Avanza(durata * 0.5);
    g->SetAnimationSpeed(1);
    g->SetStatoAnimazione(c.stato, false);
    Avanza(0.25);
    EXPECT_NEAR(Piega(g), presa, presa * 0.05f) << NomeParametro(c.stato) << ": gripping again";
  }
}

TEST_F(HandPoseTest, EveryStateAndTriggerHasAPoseOfItsOwn) {
  struct Caso {
    const char* nome;
    void (*imposta)(ManoGrafica*);
  };
  const Caso casi[] = {
      {"IsSaltando", [](ManoGrafica* g) { g->SetStatoAnimazione(StatoAnimazione::IsSaltando, true, 2); }},
      {"IsShimmy", [](ManoGrafica* g) { g->SetStatoAnimazione(StatoAnimazione::IsShimmy, true, 2); }},
      {"IsScendendo", [](ManoGrafica* g) { g->SetStatoAnimazione(StatoAnimazione::IsScendendo, true, 2); }},
      {"IsMorendoCaduta", [](ManoGrafica* g) { g->SetStatoAnimazione(StatoAnimazione::IsMorendoCaduta, true); }},
      {"IsMorendoEsploso", [](ManoGrafica* g) { g->SetStatoAnimazione(StatoAnimazione::IsMorendoEsploso, true); }},
      {"SetIdleNegozio", [](ManoGrafica* g) { g->SetTriggerAnimazione(TriggerAnimazione::IdleNegozio); }},
      {"SetShare", [](ManoGrafica* g) { g->SetTriggerAnimazione(TriggerAnimazione::Share); }},
      {"SetBoss_Idle", [](ManoGrafica* g) { g->SetTriggerAnimazione(TriggerAnimazione::Boss_Idle); }},
      {"SetBoss_Spara", [](ManoGrafica* g) { g->SetTriggerAnimazione(TriggerAnimazione::Boss_Spara); }},
      {"SetBoss_Snap", [](ManoGrafica* g) { g->SetTriggerAnimazione(TriggerAnimazione::Boss_Snap); }},
      {"SetBoss_Entra", [](ManoGrafica* g) { g->SetTriggerAnimazione(TriggerAnimazione::Boss_Entra); }},
      {"SetBoss_Muori", [](ManoGrafica* g) { g->SetTriggerAnimazione(TriggerAnimazione::Boss_Muori); }},
  };
  // How far a pose is from the grip: joint degrees plus the wrist's turn.
  auto distanza = [](const PosaMano& a, const PosaMano& b) {
    float d = 0;
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 3; ++j) d += std::fabs(a.piega[i][j] - b.piega[i][j]);
      d += std::fabs(a.apertura[i] - b.apertura[i]);
    }
    return d + glm::length(a.polso - b.polso);
  };
  for (const Caso& c : casi) {
    Engine::ResetForTests();
    TemplateSkin::Registra();
    ManoGrafica* g = Mano();
    Avanza(0.1);
    const PosaMano presa = g->Pose().Posa();
    c.imposta(g);
    Avanza(0.25);
    EXPECT_GT(distanza(g->Pose().Posa(), presa), 80.0f) << c.nome;
  }
}

TEST_F(HandPoseTest, GesturesShowTheirFingers) {
  ManoGrafica* g = Mano();
  g->SetTriggerAnimazione(TriggerAnimazione::Share);
  Avanza(0.4);
  const auto& share = g->Pose().Posa().piega;
  EXPECT_LT(share[1][0] + share[1][1] + share[2][0] + share[2][1], 20) << "index and middle up: a V";
  EXPECT_GT(share[3][0] + share[4][0], 150) << "ring and little folded";

  g->SetTriggerAnimazione(TriggerAnimazione::Boss_Spara);
  Avanza(0.15);
  const auto& pistola = g->Pose().Posa().piega;
  EXPECT_LT(pistola[1][0] + pistola[1][1], 15) << "the index points";
  EXPECT_GT(pistola[2][0] + pistola[3][0] + pistola[4][0], 240) << "the others curl in";
  Avanza(0.6);
  EXPECT_EQ(g->Pose().GetGesto(), PoseMano::Gesto::Nessuno) << "a shot is one gesture";
  EXPECT_EQ(g->Pose().GetRiposo(), PoseMano::Riposo::BossIdle);

  g->SetTriggerAnimazione(TriggerAnimazione::Idle);
  Avanza(0.4);
  EXPECT_EQ(g->Pose().GetRiposo(), PoseMano::Riposo::Presa);
}

TEST_F(HandPoseTest, RebirthPopsTheHandBackFromSmall) {
  ManoGrafica* g = Mano();
  g->SetStatoAnimazione(StatoAnimazione::IsRinascendo, true);
  Avanza(2 * kPasso);
  EXPECT_LT(g->mesh->GetTransform()->LocalScale().y, 0.5f);
  Avanza(0.6);
  EXPECT_NEAR(g->mesh->GetTransform()->LocalScale().y, 1.0f, 0.02f);
}

TEST_F(HandPoseTest, AFallingHandTumbles) {
  ManoGrafica* g = Mano();
  g->SetStatoAnimazione(StatoAnimazione::IsMorendoCaduta, true);
  Avanza(0.3);
  const Quaternion prima = g->mesh->GetTransform()->LocalRotation();
  Avanza(0.5);
  const Quaternion dopo = g->mesh->GetTransform()->LocalRotation();
  EXPECT_LT(std::fabs(glm::dot(prima, dopo)), 0.98f) << "still turning";
}

}  // namespace
}  // namespace vc
