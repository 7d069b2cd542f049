// Materials: named properties with aliases, shared materials against
// per-renderer copies, and the batching equality that ignores the main colour.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/Shader.h"
#include "render/Texture.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(Material, ToonPropertiesDefaultsAndAliases) {
  auto m = Material::Create("Toon");
  ASSERT_TRUE(m);
  // Every name the game and the tweens use reaches the same main colour.
  for (const char* name : {"Colore", "_Color", "_BaseColor", "_Colore", "_TintColor"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(m->HasProperty(name));
  }
  // Written through one alias, then read through another and through MainColor: all three must
  // reach the same stored value.
  m->SetColor("_Color", Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(m->GetColor("Colore"), Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(m->MainColor(), Color(0.2f, 0.4f, 0.6f, 0.8f));
  // The effect floats start where an untouched hand looks normal.
  EXPECT_FLOAT_EQ(m->GetFloat("Elettrizzato"), 0);
  EXPECT_FLOAT_EQ(m->GetFloat("ManoEvidenziata"), 0);
  // Unlike the other two floats, Dissolve starts at 1.
  EXPECT_FLOAT_EQ(m->GetFloat("Dissolve"), 1);
  EXPECT_TRUE(m->HasProperty("ColoreInAlto"));
  EXPECT_TRUE(m->HasProperty("ColoreInBasso"));
}

TEST(Material, UnknownNamesReadNeutralUntilSet) {
  auto m = Material::Create("Unlit");
  EXPECT_FALSE(m->HasProperty("Elettrizzato"));
  // Reading a name the material lacks is not an error: a colour comes back white and a float 0.
  EXPECT_EQ(m->GetColor("Nothing"), Color::White());
  EXPECT_FLOAT_EQ(m->GetFloat("Nothing"), 0);
  // Unlit does not declare this name, so the set adds it to this one material, and HasProperty
  // turns true.
  m->SetFloat("Elettrizzato", 0.5f);
  m->SetColor("Accent", Color(1, 0, 0));
  EXPECT_TRUE(m->HasProperty("Elettrizzato"));
  EXPECT_FLOAT_EQ(m->GetFloat("Elettrizzato"), 0.5f);
  EXPECT_EQ(m->GetColor("Accent"), Color(1, 0, 0));
  m->SetFloat("Elettrizzato", 0.25f);  // overwrites, does not add a second entry
  EXPECT_FLOAT_EQ(m->GetFloat("Elettrizzato"), 0.25f);
}

TEST(Material, UnknownShaderGivesNullAndALogLine) {
  // The capture has to exist before Create runs, or the log line would be missed.
  LogCapture log;
  EXPECT_EQ(Material::Create("NoSuchShader"), nullptr);
  EXPECT_TRUE(log.Contains("Shader: no shader named \"NoSuchShader\""));
}

TEST(Material, CloneIsIndependentAndShaderSwapKeepsCommonValues) {
  auto a = Material::Create("Toon", "Hand");
  a->SetFloat("Elettrizzato", 1);
  auto b = a->Clone();
  EXPECT_EQ(b->Name(), "Hand (Instance)");
  // The clone was taken while the value was 1; changing it afterwards must not reach back into the
  // original.
  b->SetFloat("Elettrizzato", 0);
  EXPECT_FLOAT_EQ(a->GetFloat("Elettrizzato"), 1);

  a->SetMainColor(Color(0.1f, 0.2f, 0.3f));
  // The main colour exists in both shaders and is carried over, while Dissolve belongs to Toon and
  // is no longer reported after the swap.
  a->SetShader(Shader::Find("Unlit"));
  EXPECT_EQ(a->MainColor(), Color(0.1f, 0.2f, 0.3f));
  EXPECT_FALSE(a->HasProperty("Dissolve"));
}

TEST(Material, BatchesIgnoreOnlyTheMainColour) {
  auto a = Material::Create("Toon");
  auto b = Material::Create("Toon");
  b->SetMainColor(Color(1, 0, 0));
  EXPECT_TRUE(a->SameBatchAs(*b));
  // Materials that compare as one batch must also hash alike, or a lookup by hash would keep them
  // apart.
  EXPECT_EQ(a->BatchHash(), b->BatchHash());
  // Each row makes one change that must split the batch. The lambdas capture nothing, which is
  // what lets them convert to plain function pointers.
  struct Case {
    const char* what;
    void (*change)(Material&);
  } cases[] = {
      {"float", [](Material& m) { m.SetFloat("Elettrizzato", 1); }},
      {"sky colour", [](Material& m) { m.SetColor("ColoreInAlto", Color(0, 0, 0)); }},
      {"texture", [](Material& m) { m.SetMainTexture(Texture::SoftCircle()); }},
      {"blend", [](Material& m) { m.SetBlend(BlendMode::Additive); }},
      {"queue", [](Material& m) { m.SetRenderQueue(kQueueTransparent); }},
      {"shader", [](Material& m) { m.SetShader(Shader::Find("Unlit")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh material for each row keeps the changes from piling up and hiding one that has no
    // effect.
    auto d = Material::Create("Toon");
    c.change(*d);
    EXPECT_FALSE(a->SameBatchAs(*d));
    // Stricter than a hash needs to be, since unequal values may collide; a new hash function
    // could fail here while batching stays correct.
    EXPECT_NE(a->BatchHash(), d->BatchHash());
  }
  // Setting a value equal to the default still counts: an explicit sky
  // colour stops following the sky.
  auto e = Material::Create("Toon");
  e->SetColor("ColoreInAlto", a->GetColor("ColoreInAlto"));
  EXPECT_FALSE(a->SameBatchAs(*e));
}

// These tests create GameObjects, so the engine is reset around each one; the plain Material tests
// above need no engine.
class RendererMaterials : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(RendererMaterials, OwnCopiesAreMadeOncePerSlotAndLeaveTheSharedOneAlone) {
  auto shared = Material::Create("Toon", "Rung");
  auto* r1 = GameObject::Create("a")->AddComponent<MeshRenderer>(MeshFactory::Box(), shared);
  auto* r2 = GameObject::Create("b")->AddComponent<MeshRenderer>(MeshFactory::Box(), shared);
  // Asking for materials without an argument makes the renderer's own copies. Holding the
  // shared_ptr also keeps this first copy alive to the end of the test, so the later address
  // comparison cannot be fooled by a new copy placed in freed memory.
  std::shared_ptr<Material> own = r1->GetMaterials()[0];
  EXPECT_NE(own, shared);
  EXPECT_EQ(r1->GetMaterial(), own.get());  // the same copy the second time
  r1->SetColor(Color(0, 1, 0));       // Graphic writes the own copies
  EXPECT_EQ(r1->GetColor(), Color(0, 1, 0));
  // The second renderer still draws with the shared material, so a white result here shows the
  // green never reached it.
  EXPECT_EQ(r2->GetColor(), Color::White());
  EXPECT_EQ(shared->MainColor(), Color::White());
  // A new shared material replaces the copy.
  r1->SetSharedMaterial(shared);
  EXPECT_EQ(r1->SharedMaterial(), shared);
  // Assigning a shared material discards the old copy even though it is the same shared material
  // as before; the next access makes a new one.
  EXPECT_NE(r1->GetMaterial(), own.get());
}

TEST_F(RendererMaterials, SharedAndOwnListsForTweens) {
  auto m0 = Material::Create("Toon"), m1 = Material::Create("Unlit");
  auto* r = GameObject::Create("a")->AddComponent<MeshRenderer>();
  r->SetSharedMaterials({m0, m1});
  EXPECT_EQ(r->SharedMaterialCount(), 2);
  // True returns the shared materials themselves, false the renderer's own copies, one for each
  // slot in the same order.
  auto shared = r->GetMaterials(true);
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0].get(), m0.get());
  auto own = r->GetMaterials(false);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0].get(), m0.get());
  EXPECT_NE(own[1].get(), m1.get());
  // Asking again returns the same copy, so a tween that fetches the list twice keeps writing to
  // one material.
  EXPECT_EQ(r->GetMaterials(false)[1].get(), own[1].get());
}

}  // namespace
}  // namespace vc
