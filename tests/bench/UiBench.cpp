// UI and text costs: baking the font atlas (start-up), laying out a paragraph
// and a changing counter, building the whole HUD's mesh for a frame, and a
// pointer raycast over it.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/Screen.h"
#include "render/text/Font.h"
#include "render/text/TextLayout.h"
#include "render/ui/Canvas.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "demo/UiDemo.h"
#include "render/ui/UiRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace vc {
namespace {

// Ends in a slash so that file names can be appended directly.
const std::string kFolder = std::string(VERTICORA_SOURCE_DIR) + "/content/fonts/";

// What a start-up pays: the faces read, every glyph measured and placed, nothing traced.
void BM_FontCreate(benchmark::State& state) {
  for (auto _ : state) {
    auto font = Font::FromFiles(kFolder + "DejaVuSans.ttf", kFolder + "DejaVuSans-Bold.ttf");
    benchmark::DoNotOptimize(font.get());
  }
}
BENCHMARK(BM_FontCreate)->Unit(benchmark::kMillisecond);

// Every glyph of both faces traced (what a start-up paid before glyphs were traced on first use).
void BM_FontBake(benchmark::State& state) {
  for (auto _ : state) {
    auto font = Font::FromFiles(kFolder + "DejaVuSans.ttf", kFolder + "DejaVuSans-Bold.ttf");
    font->BakeAll();
    benchmark::DoNotOptimize(font.get());
  }
}
BENCHMARK(BM_FontBake)->Unit(benchmark::kMillisecond);

// The first screens' text: the curtain's title and a hint, the main menu's card names.
void BM_FontFirstScreens(benchmark::State& state) {
  const std::u32string text = U"VERTICORAStoria Arcade Race Negozio Collezione Impostazioni 0123456789 Tocca per salire!";
  for (auto _ : state) {
    auto font = Font::FromFiles(kFolder + "DejaVuSans.ttf", kFolder + "DejaVuSans-Bold.ttf");
    for (char32_t c : text) font->GetGlyph(c, FontFace::Bold);
    benchmark::DoNotOptimize(font.get());
  }
}
BENCHMARK(BM_FontFirstScreens)->Unit(benchmark::kMillisecond);

void BM_TextLayoutParagraph(benchmark::State& state) {
  // Fetched before the loop, so getting the font is not part of the layout time.
  const Font& font = *Font::Default();
  TextLayout layout;
  TextLayoutResult result;
  TextSettings s;
  s.fontSize = 40;
  s.boxSize = {900, 2000};
  // The bold and colour tags and the accented letter make the layout handle markup and multi-byte
  // UTF-8 as well as plain letters.
  const std::string text =
      "Sali la scala più alta del mondo! <b>Tocca</b> per salire, <color=#FFD140>scorri</color> per scambiare le "
      "mani e tieni premuto per aggrapparti. Attento ai pioli elettrici, a quelli spezzati e a quelli incandescenti.";
  for (auto _ : state) {
    layout.Build(font, text, s, result);
    benchmark::DoNotOptimize(result.quads.data());
  }
  // Items are bytes of the source string: the tags count although they are not drawn, and an
  // accented letter counts as two.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TextLayoutParagraph);

// The combo counter: a new number every frame.
void BM_TextLayoutCounter(benchmark::State& state) {
  const Font& font = *Font::Default();
  TextLayout layout;
  TextLayoutResult result;
  TextSettings s;
  s.fontSize = 120;
  s.boxSize = {400, 200};
  s.alignment = TextAnchor::MiddleCenter;
  int n = 0;
  std::string text;
  for (auto _ : state) {
    // Runs through 0 to 999 and starts again, so the text has one to three digits. Making the
    // string is part of the timed work.
    text = std::to_string(n++ % 1000);
    layout.Build(font, text, s, result);
    benchmark::DoNotOptimize(result.quads.data());
  }
}
BENCHMARK(BM_TextLayoutCounter);

// A full HUD: the demo overlay plus 30 labels and 30 panels, one label changing each frame.
struct Hud {
  // Points to a label owned by its game object, so it must not be used after the reset in the
  // destructor.
  Text* counter = nullptr;
  Hud() {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::SetSize(720, 1280);
    Canvas* canvas = UiDemo::BuildOverlay();
    for (int i = 0; i < 30; ++i) {
      GameObject* go = GameObject::Create("label", canvas->GetTransform());
      RectTransform* rt = RectTransform::Of(go);
      rt->SetSizeDelta({300, 60});
      // Three columns at x = -300, 0 and 300, and ten rows from y = -600 up to -60. The steps
      // equal the 300 by 60 panel size, so neighbours touch without overlapping: i = 29 lands in
      // column 2, row 9, at (300, -60).
      rt->SetAnchoredPosition({-300.0f + (i % 3) * 300, -600.0f + (i / 3) * 60});
      go->AddComponent<Image>()->SetCornerRadius(12);
      GameObject* label = GameObject::Create("text", go->GetTransform());
      RectTransform::Of(label)->Stretch();
      Text* t = label->AddComponent<Text>();
      t->SetFontSize(36);
      t->SetText("Livello " + std::to_string(i + 1));
      if (i == 0) counter = t;
    }
  }
  ~Hud() { Engine::ResetForTests(); }
};

void BM_UiMeshBuildHud(benchmark::State& state) {
  Hud hud;
  UiMesh mesh;
  int n = 0;
  for (auto _ : state) {
    // The number differs from the previous iteration's every time, so this label never shows the
    // same text in two builds running.
    hud.counter->SetText(std::to_string(n++ % 100));
    UiRenderer::BuildMesh(mesh);
    benchmark::DoNotOptimize(mesh.Vertices().data());
  }
  // Read after the loop, so both counters describe the last mesh built, not a sum over iterations.
  state.counters["quads"] = mesh.QuadCount();
  state.counters["batches"] = static_cast<double>(mesh.Batches().size());
}
BENCHMARK(BM_UiMeshBuildHud)->Unit(benchmark::kMicrosecond);

void BM_UiRaycastHud(benchmark::State& state) {
  Hud hud;
  float x = 0;
  for (auto _ : state) {
    // Sweeps x in steps of 7 up to 707, the first value above 700, then returns to 0. Every point
    // stays inside the 720-wide screen, at half its height.
    x = x > 700 ? 0 : x + 7;
    benchmark::DoNotOptimize(EventSystem::RaycastTopmost({x, 640}));
  }
}
BENCHMARK(BM_UiRaycastHud)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vc
