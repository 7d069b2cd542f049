// Procedural motion: the cycle's length, pause and events, one-shots that
// stop at rest, the rotation, scale, swing and squash formulas, followers and
// look-at. Frames of 1/16 s; a velocita of 4 moves the progress by exactly a
// quarter per frame, so a cycle wraps on its fifth frame (when it exceeds 1).
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/LookAt.h"
#include "framework/Muovi.h"
#include "framework/Pendolo.h"
#include "framework/Rotazione.h"
#include "framework/Scala.h"
#include "framework/Segui.h"
#include "framework/SquashAndStretch.h"
#include "render/Camera.h"
#include "render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vc {
namespace {

class MotoTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 16.0;
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    go = GameObject::Create("Oggetto");
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Engine::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kDt);
  }
  GameObject* go = nullptr;
};

TEST_F(MotoTest, EventsFireOncePerCycleAndAtZeroOnlyWhenAOneShotStarts) {
  auto* m = go->AddComponent<Muovi>();
  m->velocita = 4;
  m->eventiAnimazione.resize(2);
  m->eventiAnimazione[1].percentualeProgresso = 0.5f;
  int aZero = 0, aMeta = 0, frameMeta = 0, frame = 0;
  m->eventiAnimazione[0].evento.Add([&] { ++aZero; });
  m->eventiAnimazione[1].evento.Add([&] {
    ++aMeta;
    frameMeta = frame;
  });
  for (frame = 1; frame <= 20; ++frame) Frames(1);
  EXPECT_EQ(aMeta, 4);  // frames 2, 7, 12, 17
  EXPECT_EQ(frameMeta, 17);
  EXPECT_EQ(aZero, 0);
  m->PlayOneShot();
  Frames(1);
  EXPECT_EQ(aZero, 1);
}

TEST_F(MotoTest, AOneShotPlaysOneCycleWithItsPauseAndStopsAtRest) {
  go->GetTransform()->SetPosition({1, 2, 3});
  auto* m = go->AddComponent<Muovi>();
  m->velocita = 4;
  m->pausaTraAnimazioni = 1;
  m->vettoreMovimento = {0, 10, 0};
  m->isPlaying = false;
  Frames(1);
  m->PlayOneShot();
  Frames(16);  // the pause
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(1, 2, 3));
  Frames(1);
  EXPECT_NEAR(go->GetTransform()->Position().y, 12.0f, 1e-4f);  // the sine-like swing's peak at a quarter
  Frames(3);
  EXPECT_TRUE(m->isPlaying);
  Frames(1);  // the progress exceeds 1
  EXPECT_FALSE(m->isPlaying);
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(1, 2, 3));
  Frames(10);
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(1, 2, 3));
}

TEST_F(MotoTest, MembersApplyTheCurveValue) {
  // Rotation on a curve from 0 to 1: a full turn per cycle.
  auto* r = go->AddComponent<Rotazione>();
  r->tipoRotazione = Rotazione::TipoRotazione::Curva;
  r->velocita = 4;
  Frames(2);
  EXPECT_NEAR(go->GetTransform()->LocalEulerAngles().z, 180.0f, 1e-3f);
  r->SetIsPlaying(false);

  // Relative scale: the peak is the initial scale times scalaFinale.
  GameObject* pistone = GameObject::Create("Pistone");
  pistone->GetTransform()->SetLocalScale({2, 2, 2});
  auto* s = pistone->AddComponent<Scala>();
  s->tipoScala = Scala::TipoScala::Relativa;
  s->velocita = 4;
  Frames(2);  // progress 0.5: the curve's peak
  EXPECT_NEAR(pistone->GetTransform()->LocalScale().x, 2.2f, 1e-5f);
  s->SetIsPlaying(false);

  // Swing: only the chosen angle moves, by the curve value times angolo.
  GameObject* altalena = GameObject::Create("Altalena");
  altalena->GetTransform()->SetLocalEulerAngles({10, 0, 0});
  auto* p = altalena->AddComponent<Pendolo>();
  p->angolo = 30;
  p->velocita = 4;
  Frames(1);  // a quarter: the swing's peak
  EXPECT_NEAR(altalena->GetTransform()->LocalEulerAngles().z, 30.0f, 1e-3f);
  EXPECT_NEAR(altalena->GetTransform()->LocalEulerAngles().x, 10.0f, 1e-3f);

  // Linear rotation: degrees × frame time × 100, no cycle.
  GameObject* ruota = GameObject::Create("Ruota");
  auto* lin = ruota->AddComponent<Rotazione>();
  lin->rotazione = {0, 0, 0.16f};
  Frames(1);
  EXPECT_NEAR(ruota->GetTransform()->LocalEulerAngles().z, 1.0f, 1e-4f);
  LogCapture log;
  lin->PlayOneShot();
  EXPECT_TRUE(log.Contains("Rotazione: usa una curva di animazione!"));
}

TEST_F(MotoTest, ScaleStepsOnlyAtItsUpdateFrequencyWhenAsked) {
  auto* s = go->AddComponent<Scala>();
  s->velocita = 1;
  s->dontRunEveryFrame = true;
  s->frequenzaAggiornamento = 0.25f;
  Frames(3);
  EXPECT_EQ(s->percentualeProgresso, 0.0f);
  Frames(1);  // a step with the four frames' time
  EXPECT_EQ(s->percentualeProgresso, 0.25f);
}

TEST_F(MotoTest, SquashKeepsTheVolume) {
  go->GetTransform()->SetLocalScale({2, 2, 2});
  auto* q = go->AddComponent<SquashAndStretch>();
  q->isPlaying = false;
  q->stretch = 1;
  Frames(1);
  const Vector3 s = go->GetTransform()->LocalScale();
  EXPECT_NEAR(s.y, 3.0f, 1e-5f);
  EXPECT_NEAR(s.x * s.y * s.z, 8.0f, 1e-4f);
}

TEST_F(MotoTest, FollowersKeepTheirOffsetAndShadowsLeaveWithTheirTarget) {
  GameObject* bersaglio = GameObject::Create("Bersaglio");
  GameObject* padre = GameObject::Create("Padre");
  padre->GetTransform()->SetPosition({0, 0, 100});
  GameObject* ombra = GameObject::Create("Ombra", padre->GetTransform());
  ombra->GetTransform()->SetLocalPosition({0, -1, 0});
  auto* s = ombra->AddComponent<Segui>();
  s->target = bersaglio->GetTransform();
  s->isShadow = true;
  auto* seguace = go->AddComponent<Segui>();
  go->GetTransform()->SetPosition({5, 5, 5});
  seguace->target = bersaglio->GetTransform();
  seguace->bloccaAssi.z = true;
  auto* mesh = go->AddComponent<MeshRenderer>();
  Frames(1);
  EXPECT_EQ(ombra->GetTransform()->Parent(), nullptr);
  bersaglio->GetTransform()->SetPosition({10, 0, -20});
  Frames(1);
  EXPECT_EQ(ombra->GetTransform()->Position(), Vector3(10, -1, -20));  // the local offset
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(15, 5, 5));       // z locked
  bersaglio->SetActive(false);
  Frames(1);
  EXPECT_FALSE(mesh->IsEnabled());
  bersaglio->SetActive(true);
  Frames(1);
  EXPECT_TRUE(mesh->IsEnabled());
  Object::Destroy(bersaglio);
  Frames(1);
  Frames(1);  // the next frame: the shadow has gone, the other follower stays
  EXPECT_EQ(GameObject::Find("Ombra"), nullptr);
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(15, 5, 5));
}

TEST_F(MotoTest, LookAtTurnsAnAxisAwayFromTheCameraOrAlongTheTarget) {
  GameObject* occhio = GameObject::Create("Camera");
  occhio->SetTag("MainCamera");
  occhio->AddComponent<Camera>();
  occhio->GetTransform()->SetPosition({0, 0, -10});
  auto* l = go->AddComponent<LookAt>();
  l->guardaCamera = true;
  Frames(1);
  const Vector3 f = go->GetTransform()->Forward();
  EXPECT_NEAR(f.z, 1.0f, 1e-5f);  // away from the camera: a billboard's face looks at it
  l->invertiAsse = true;
  l->asseLocalUp = Asse::Y;
  Frames(1);
  EXPECT_NEAR(go->GetTransform()->Up().z, -1.0f, 1e-5f);
  occhio->GetTransform()->SetEulerAngles({0, 90, 0});
  l->allineaAsseTarget = true;
  l->invertiAsse = false;
  l->asseLocalUp = Asse::Z;
  Frames(1);
  EXPECT_NEAR(glm::dot(go->GetTransform()->Forward(), occhio->GetTransform()->Forward()), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace vc
