/*
 * Checks one colour and opacity interface over several kinds of drawable: canvas groups, UI
 * graphics, sprites, text meshes and renderers with materials. An ElementoGrafico is built from a
 * GameObject, which it searches for a drawable, or straight from a component. Test doubles take
 * the place of real drawables, so a write made through the element can be read back from the
 * double's public fields. The static material functions work on a single material and find its
 * colour by property name.
 */
#include "framework/ElementoGrafico.h"

#include "TweenDoubles.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

using test::FintaGrafica;
using test::FintoMateriale;
using test::FintoRenderer;
using test::Materiale;

class ElementoGraficoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
  }
  void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(ElementoGraficoTest, PicksOneDrawableByPrecedenceOrWarns) {
  GameObject* go = GameObject::Create("Pannello");
  // Components are added lowest precedence first, so taking the first one found would fail: the
  // sprite has to win over the text mesh and the renderer, and the canvas group over all of them.
  go->AddComponent<FintoRenderer>(std::vector{Materiale(Color::White())});
  go->AddComponent<FintaGrafica>(GraphicKind::TextMesh);
  go->AddComponent<FintaGrafica>(GraphicKind::Sprite);
  EXPECT_EQ(ElementoGrafico(go).Tipo(), GraphicKind::Sprite);
  go->AddComponent<FintaGrafica>(GraphicKind::UiGraphic);
  go->AddComponent<FintaGrafica>(GraphicKind::CanvasGroup);
  EXPECT_EQ(ElementoGrafico(go).Tipo(), GraphicKind::CanvasGroup);

  LogCapture log;
  GameObject* vuoto = GameObject::Create("Vuoto");
  EXPECT_FALSE(ElementoGrafico(vuoto).IsValido());
  EXPECT_TRUE(log.Contains("ELEMENTO GRAFICO: Non trovo un elemento grafico sull'oggetto! Vuoto"));
  log.Clear();
  // Passing false silences the warning but still gives an invalid element.
  EXPECT_FALSE(ElementoGrafico(vuoto, false).IsValido());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ElementoGraficoTest, CanvasGroupTakesOnlyTheAlpha) {
  GameObject* go = GameObject::Create("g");
  FintaGrafica* gruppo = go->AddComponent<FintaGrafica>(GraphicKind::CanvasGroup, Color(1, 1, 1, 0.3f));
  ElementoGrafico e(go);
  EXPECT_EQ(e.GetColore(), Color(1, 1, 1, 0.3f));
  e.SetColore(Color(0, 0, 0, 0.7f));
  EXPECT_EQ(gruppo->colore.a, 0.7f);
  // The black that was written is dropped and only its alpha kept; the rest of the colour still
  // reads as white.
  EXPECT_EQ(e.GetColore(), Color(1, 1, 1, 0.7f));
}

TEST_F(ElementoGraficoTest, OpacityKeepsTheColour) {
  GameObject* go = GameObject::Create("g");
  FintaGrafica* g = go->AddComponent<FintaGrafica>(GraphicKind::UiGraphic, Color(0.1f, 0.2f, 0.3f, 1));
  ElementoGrafico e(g);
  e.SetAlpha(0.5f);
  EXPECT_EQ(g->colore, Color(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_EQ(e.GetAlpha(), 0.5f);
}

TEST_F(ElementoGraficoTest, RendererColoursPerMaterialOnOwnCopiesUnlessShared) {
  GameObject* go = GameObject::Create("m");
  auto a = Materiale(Color(1, 0, 0, 1));
  // The second material stores its colour under another property name, so the element has to work
  // out the name per material.
  auto b = Materiale(Color(0, 1, 0, 1), "_TintColor");
  FintoRenderer* r = go->AddComponent<FintoRenderer>(std::vector{a, b});
  ElementoGrafico e(r);
  EXPECT_EQ(e.numeroMaterialiApplicati, 2);
  // The single-colour read takes the first material; GetColori returns one entry per material in
  // order.
  EXPECT_EQ(e.GetColore(), Color(1, 0, 0, 1));
  EXPECT_EQ(e.GetColori(), (std::vector<Color>{Color(1, 0, 0, 1), Color(0, 1, 0, 1)}));
  e.SetColore(Color(0, 0, 1, 1));
  // A plain write goes to the renderer's own copies, so the original material, which others may
  // use, stays green.
  EXPECT_EQ(r->propri[1]->GetColor("_TintColor"), Color(0, 0, 1, 1));
  EXPECT_EQ(b->GetColor("_TintColor"), Color(0, 1, 0, 1));
  // With true the write reaches the shared material itself, changing its alpha and keeping its
  // green.
  e.SetAlpha(0.25f, true);
  EXPECT_EQ(b->GetColor("_TintColor"), Color(0, 1, 0, 0.25f));
}

TEST_F(ElementoGraficoTest, MaterialColourNames) {
  FintoMateriale m({{"_Colore", Color(0, 0, 1, 1)}, {"_Color", Color(1, 0, 0, 0.5f)}, {"Altro", Color(0, 1, 0, 1)}});
  // Reading: the first common name present ("_Color" comes before "_Colore").
  EXPECT_EQ(ElementoGrafico::GetColoreMateriale(m), Color(1, 0, 0, 0.5f));
  // A name given explicitly is looked up even if it isn't a common one; when it is absent the read
  // falls back to white.
  EXPECT_EQ(ElementoGrafico::GetColoreMateriale(m, "Altro"), Color(0, 1, 0, 1));
  EXPECT_EQ(ElementoGrafico::GetColoreMateriale(m, "Manca"), Color::White());
  // Writing the alpha: every common name present, each keeping its own colour.
  ElementoGrafico::SetAlphaMateriale(m, 0.2f);
  EXPECT_EQ(m.colori["_Color"], Color(1, 0, 0, 0.2f));
  EXPECT_EQ(m.colori["_Colore"], Color(0, 0, 1, 0.2f));
  // Without a name only the common properties are written, so this one keeps its alpha of 1.
  EXPECT_EQ(m.colori["Altro"], Color(0, 1, 0, 1));
  // Uses count because indexing a map would itself create the missing entry.
  EXPECT_EQ(m.colori.count("_BaseColor"), 0u);  // absent names are not created
  ElementoGrafico::SetColoreMateriale(m, Color::Black(), "Manca");
  EXPECT_EQ(m.colori.count("Manca"), 0u);

  LogCapture log;
  // Its only colour has an uncommon name, so the default search finds nothing and returns white
  // and alpha 1, not the 0.5 stored here.
  FintoMateriale spoglio({{"Altro", Color(0, 1, 0, 0.5f)}});
  EXPECT_EQ(ElementoGrafico::GetColoreMateriale(spoglio), Color::White());
  EXPECT_EQ(ElementoGrafico::GetAlphaMateriale(spoglio), 1.0f);
  EXPECT_TRUE(log.Contains("GetAlpha: Non trovo proprietà sul material"));
  EXPECT_EQ(ElementoGrafico::GetAlphaMateriale(spoglio, "Manca"), 1.0f);
  EXPECT_TRUE(log.Contains("GetAlpha: Non trovo proprietà sul material: Manca"));
}

TEST_F(ElementoGraficoTest, ComponentGoneReadsWhiteAndIgnoresWrites) {
  GameObject* go = GameObject::Create("g");
  FintaGrafica* g = go->AddComponent<FintaGrafica>(GraphicKind::UiGraphic, Color(0, 0, 0, 0.5f));
  ElementoGrafico e(g);
  Object::Destroy(g);
  // Makes the deferred destruction happen now, while the element still refers to the component.
  Engine::FlushDestroyed();
  EXPECT_FALSE(e.IsValido());
  EXPECT_EQ(e.GetColore(), Color::White());
  e.SetColore(Color::Black());  // nothing to write to: no crash
  e.SetAlpha(0.1f);
}

}  // namespace
}  // namespace vc
