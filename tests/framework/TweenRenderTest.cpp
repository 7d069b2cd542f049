// Fades and colour tweens on the renderer's real drawables and materials.
#include "framework/OrvelTween.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/Image.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// Drives tweens with Engine::Frame and compares the values they leave on a canvas group, an image,
// materials and a camera. The engine is reset before and after each test, so objects and tweens
// start afresh. Frames steps 0.25 s at a time, which puts a one-second tween exactly at its
// midpoint after two steps and allows exact comparison. The camera case uses steps of 0.05 s and
// tolerances instead.
class TweenRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
  }
  void TearDown() override { Engine::ResetForTests(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(0.25);
  }
};

TEST_F(TweenRenderTest, PanelFadeThroughItsCanvasGroupAndImageColour) {
  GameObject* pannello = GameObject::Create("Pannello");
  CanvasGroup* gruppo = pannello->AddComponent<CanvasGroup>();
  Image* immagine = GameObject::Create("Immagine", pannello->GetTransform())->AddComponent<Image>();
  immagine->SetColor(Color(1, 0, 0, 1));
  OrvelTween::Alpha(gruppo, 0.0f, 1.0f);
  OrvelTween::Colore(immagine, Color(0, 0, 1, 1), 1.0f);
  Frames(2);
  EXPECT_EQ(gruppo->Alpha(), 0.5f);
  EXPECT_EQ(immagine->GetColor(), Color(0.5f, 0, 0.5f, 1));
}

TEST_F(TweenRenderTest, MeshRendererFadesItsOwnCopiesAndLeavesTheSharedMaterial) {
  auto condiviso = std::make_shared<Material>(nullptr, "Condiviso");
  condiviso->SetColor("Colore", Color(1, 1, 0, 1));
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  MeshRenderer* ra = a->AddComponent<MeshRenderer>();
  MeshRenderer* rb = b->AddComponent<MeshRenderer>();
  ra->SetSharedMaterial(condiviso);
  rb->SetSharedMaterial(condiviso);
  OrvelTween::Alpha(a, 0.0f, 1.0f);  // the object's renderer, common colour names
  Frames(2);
  // Halfway from alpha 1 to 0 gives 0.5. The checks on the shared material and on the other
  // renderer show that the fade wrote to a copy.
  EXPECT_EQ(ra->GetMaterial()->GetColor("Colore"), Color(1, 1, 0, 0.5f));
  EXPECT_EQ(condiviso->GetColor("Colore"), Color(1, 1, 0, 1));
  EXPECT_EQ(rb->SharedMaterial()->GetColor("Colore"), Color(1, 1, 0, 1));

  // SetSharedMaterial() makes the tween write to the shared material itself. Halfway from (1, 1,
  // 0) to (0, 0, 1) each colour channel is 0.5.
  OrvelTween::Colore(rb, Color(0, 0, 1, 1), 1.0f)->SetSharedMaterial();
  Frames(2);
  EXPECT_EQ(condiviso->GetColor("Colore"), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(TweenRenderTest, CameraHitPulsesTheFieldOfViewAndDiesAway) {
  LogCapture log;
  OrvelTween::CameraHitPOV();
  EXPECT_TRUE(log.Contains("CAMERA SHAKE: Non trovo telecamere!"));

  GameObject* go = GameObject::Create("Camera");
  go->SetTag("MainCamera");
  Camera* cam = go->AddComponent<Camera>();
  cam->SetFieldOfView(60);
  OrvelTween::CameraHitPOV();
  auto impulsi = OrvelTween::Instance()->TweenSuOggetto(go);
  ASSERT_EQ(impulsi.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(impulsi[i]->tipoTween, Tween::TipoTween::ValoreFloat);
    EXPECT_NEAR(impulsi[i]->delay, 0.1f * i, 1e-6f);
    // The targets shrink by a quarter of the 5 degree kick: 65, 63.75, 62.5 and 61.25, starting
    // 0.1 s apart.
    EXPECT_NEAR(impulsi[i]->valoreFloatDaRaggiungere, 60 + 5 * (1 - i / 4.0f), 1e-4f);
  }
  Engine::Frame(0.05);  // half of the first pulse: its peak
  EXPECT_NEAR(cam->FieldOfView(), 65.0f, 1e-3f);
  // Another second outlasts the last pulse, which starts at 0.3 s.
  for (int i = 0; i < 20; ++i) Engine::Frame(0.05);
  EXPECT_NEAR(cam->FieldOfView(), 60.0f, 1e-4f);
  EXPECT_FALSE(OrvelTween::IsTweening(go));
}

}  // namespace
}  // namespace vc
