// Fades and colour tweens on the renderer's real drawables and materials.
#include "framework/OrvelTween.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/Image.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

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
  EXPECT_EQ(ra->GetMaterial()->GetColor("Colore"), Color(1, 1, 0, 0.5f));
  EXPECT_EQ(condiviso->GetColor("Colore"), Color(1, 1, 0, 1));
  EXPECT_EQ(rb->SharedMaterial()->GetColor("Colore"), Color(1, 1, 0, 1));

  OrvelTween::Colore(rb, Color(0, 0, 1, 1), 1.0f)->SetSharedMaterial();
  Frames(2);
  EXPECT_EQ(condiviso->GetColor("Colore"), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace vc
