// The hand's looks drawn in a real window (Xvfb + Mesa in CI), seen as the
// play camera sees a climbing hand, saved as artifacts/presentation/hand_looks.png.
// Each hand wears one look on its own skin (the material parameters,
// electrified and highlighted, are shared by every hand of a skin), and is
// measured before and after the look goes on: it must change the picture the
// way a player reads it — darker, red, dissolving, blue, lit warmer, or
// wrapped in fire.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "presentation/ManoGrafica.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/RenderSettings.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/TextMesh.h"
#include "scenes/TemplateSkin.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace vc {
namespace {

// Draws six hands in a grid, photographs them plain, puts a different look on each, and
// photographs them again. Both pictures pass through the one pixel buffer `px_`, so the plain
// hands are reduced to `Misura` values before the second reading overwrites it. Measuring projects
// a box round each hand to the screen and separates hand from sky by colour. The checks then
// compare each hand mostly with its own earlier measure, so the skins may differ in colour and
// brightness.
constexpr int kColonne = 3;
constexpr float kColonna = 22.0f;
constexpr float kRiga = 34.0f;
constexpr Color kCieloAlto = Color::Rgb(206, 214, 228);
constexpr Color kCieloBasso = Color::Rgb(168, 180, 204);

struct Misura {
  float copertura = 0;         // share of the box the hand covers
  Color media{0, 0, 0, 1};     // mean colour of the covered pixels
  int fuoco = 0;               // flame-coloured pixels
  float Luminosita() const { return (media.r + media.g + media.b) / 3; }
};

class HandLookScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::ResetForTests();
    VC_OPEN_TEST_WINDOW(finestra_, 720, 1280)
  }
  void TearDown() override {
    Engine::ResetForTests();
    RenderSettings::ResetForTests();
    finestra_.Close();
  }
  // `y` counts up from the bottom, as the projected points do, while the buffer starts with the
  // top row, hence the flip. Each pixel takes four bytes, and the fourth is ignored.
  Color At(int x, int y) const {
    const size_t k = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
    return Color::Rgb(px_[k], px_[k + 1], px_[k + 2]);
  }
  bool IsCielo(int x, int y) const {
    // The expected sky is recomputed for the pixel's row: `kCieloBasso` at row 0, `kCieloAlto` at
    // the top row. The tolerance is the sum over three channels, so anything drawn very close to
    // the sky's colour counts as uncovered.
    const Color cielo = Color::Lerp(kCieloBasso, kCieloAlto, static_cast<float>(y) / static_cast<float>(h_ - 1));
    const Color c = At(x, y);
    return std::fabs(c.r - cielo.r) + std::fabs(c.g - cielo.g) + std::fabs(c.b - cielo.b) <= 0.08f;
  }
  // The hand's part above the row below: fingers, palm and wrist, plus `margine` around.
  Misura Misura_(const Vector3& centro, float margine) const {
    const Vector3 lo = Camera::Main()->WorldToScreenPoint(centro + Vector3(-7 - margine, -9 - margine, 0));
    const Vector3 hi = Camera::Main()->WorldToScreenPoint(centro + Vector3(7 + margine, 5 + margine, 0));
    // The corners are sorted and clamped to the picture, so a box partly off screen is measured
    // only where pixels exist, and one wholly outside gives an empty loop.
    const int x0 = std::max(0, static_cast<int>(std::min(lo.x, hi.x))), x1 = std::min(w_, static_cast<int>(std::max(lo.x, hi.x)));
    const int y0 = std::max(0, static_cast<int>(std::min(lo.y, hi.y))), y1 = std::min(h_, static_cast<int>(std::max(lo.y, hi.y)));
    Misura m;
    int coperti = 0, tutti = 0;
    float r = 0, g = 0, b = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++tutti) {
        const Color c = At(x, y);
        // Flame is counted before the sky test. For example (1.0, 0.6, 0.2) passes, while the pale
        // sky fails on its blue.
        if (c.r > 0.8f && c.g > 0.25f && c.g < 0.85f && c.b < 0.4f && c.r > c.g + 0.15f) ++m.fuoco;
        if (IsCielo(x, y)) continue;
        ++coperti;
        r += c.r, g += c.g, b += c.b;
      }
    m.copertura = tutti ? static_cast<float>(coperti) / static_cast<float>(tutti) : 0;
    // With nothing covered the divisor becomes 1, so the mean is black instead of a division by
    // zero.
    const float n = static_cast<float>(std::max(1, coperti));
    m.media = {r / n, g / n, b / n, 1};
    return m;
  }

  test::TestWindow finestra_;
  std::vector<uint8_t> px_;
  int w_ = 0, h_ = 0;
};

TEST_F(HandLookScreenshotTest, EveryLookShowsOnAClimbingHand) {
  auto cielo = RenderSettings::SkyMaterial();
  // These must be the same two colours `IsCielo` interpolates, or the background would be counted
  // as hand.
  cielo->SetColor("ColoreInAlto", kCieloAlto);
  cielo->SetColor("ColoreInBasso", kCieloBasso);
  GameObject* occhio = GameObject::Create("Main Camera");
  occhio->SetTag("MainCamera");
  auto* camera = occhio->AddComponent<Camera>();
  camera->SetFieldOfView(30);
  camera->SetClipPlanes(1, 1000);
  occhio->GetTransform()->SetPosition({0, 40, -215});
  occhio->GetTransform()->LookAt({0, -4, 0});

  struct Cella {
    const char* nome;
    Skin skin;
    std::function<void(ManoGrafica*)> imposta;
  };
  // The order matters: the checks at the end pick each hand by its index in this table.
  const Cella celle[] = {
      {"Oscurata", Skin::Topolino, [](ManoGrafica* g) { g->SetOscurata(true); }},
      {"Danno", Skin::Punk, [](ManoGrafica* g) { g->SetDanneggiato(5.0f); }},
      {"Bruciata", Skin::Rana, [](ManoGrafica* g) { g->SetBruciato(0.0f, 0.9f); }},
      {"Elettrizzata", Skin::Robot, [](ManoGrafica* g) { g->SetElettrizzato(true); }},
      {"Evidenziata", Skin::Normale, [](ManoGrafica* g) { g->EvidenziaMano(1); }},
      {"Rage", Skin::Scheletro, [](ManoGrafica* g) { g->SetRageMode(true); }},
  };
  constexpr int n = static_cast<int>(std::size(celle));
  auto centro = [](int i) {
    // Integer division gives the row. Cell 0 lands at (-22, 23) and cell 5 at (22, -11).
    return Vector3((i % kColonne - (kColonne - 1) * 0.5f) * kColonna, (0.5f - static_cast<float>(i / kColonne)) * kRiga + 6, 0);
  };
  std::vector<ManoGrafica*> mani;
  for (int i = 0; i < n; ++i) {
    GameObject* mano = GameObject::Create(celle[i].nome);
    mano->GetTransform()->SetPosition(centro(i));
    ManoGrafica* g = TemplateSkin::AggiungiGrafica(mano);
    g->Inizializza(celle[i].skin);
    ASSERT_TRUE(g->IsVestita());
    mani.push_back(g);
    GameObject* etichetta = GameObject::Create("Nome");
    etichetta->GetTransform()->SetPosition(centro(i) + Vector3(0, 7, -8));
    auto* testo = etichetta->AddComponent<TextMesh>(celle[i].nome);
    testo->SetCharacterSize(1.3f);
    testo->SetColor(Color::Rgb(40, 44, 60));
  }
  for (int f = 0; f < 6; ++f) Engine::Frame(1.0 / 60.0);
  ASSERT_TRUE(Renderer::ReadPixels(px_, w_, h_));
  std::vector<Misura> prima, primaLargo;
  for (int i = 0; i < n; ++i) {
    prima.push_back(Misura_(centro(i), 0));
    // The wider box is 14 + 2 * 4 = 22 units across, exactly one column, so it takes in the space
    // round a hand without overlapping its neighbour's box.
    primaLargo.push_back(Misura_(centro(i), 4));
  }
  for (int i = 0; i < n; ++i) celle[i].imposta(mani[static_cast<size_t>(i)]);
  // 27 frames at 1/60 s make 0.45 s, half of the 0.9 given to `SetBruciato`. Changing either
  // number moves the coverage checked below.
  for (int f = 0; f < 27; ++f) Engine::Frame(1.0 / 60.0);  // the dissolve about halfway, the fire well lit
  ASSERT_TRUE(Renderer::ReadPixels(px_, w_, h_));
  // Saved before the comparisons, so the picture is there to look at when one of them fails.
  ASSERT_TRUE(test::SavePicture("presentation", "hand_looks.png", w_, h_, px_));
  auto dopo = [&](int i, float margine = 0) { return Misura_(centro(i), margine); };

  {
    const Misura a = prima[0], b = dopo(0);
    EXPECT_LT(b.Luminosita(), a.Luminosita() * 0.4f) << "darkened";
  }
  {
    const Misura a = prima[1], b = dopo(1);
    EXPECT_GT(b.media.r - b.media.g, 0.3f) << "damage flash: red";
    // The second check asks for a gain over the plain hand, so a skin that is already reddish
    // cannot pass by itself.
    EXPECT_GT(b.media.r - b.media.g, a.media.r - a.media.g + 0.15f);
  }
  {
    const Misura a = prima[2], b = dopo(2);
    // Coverage must end between a tenth and four fifths of its start: from 0.5, between 0.05 and
    // 0.4.
    EXPECT_LT(b.copertura, a.copertura * 0.8f) << "burnt: dissolving";
    EXPECT_GT(b.copertura, a.copertura * 0.1f) << "burnt: not gone yet";
    // The mean takes in covered pixels only, so sky showing through the dissolved parts does not
    // brighten it.
    EXPECT_LT(b.Luminosita(), a.Luminosita()) << "burnt: charred";
  }
  {
    const Misura a = prima[3], b = dopo(3);
    EXPECT_GT(b.media.b - b.media.r, a.media.b - a.media.r + 0.08f) << "electrified: blue";
  }
  {
    // A warm breathing glow: redder and yellower against blue.
    const Misura a = prima[4], b = dopo(4);
    // Any grey scores 0 and (0.8, 0.6, 0.4) scores 0.6, so making a neutral colour merely brighter
    // does not count as warmer.
    auto caldo = [](const Misura& m) { return m.media.r + m.media.g - 2 * m.media.b; };
    EXPECT_GT(caldo(b), caldo(a) + 0.06f) << "highlighted: lit warmer";
  }
  {
    // Flames reach outside the hand, so both counts use the wider box. Subtracting the earlier
    // count cancels skin pixels that already pass as flame-coloured.
    EXPECT_GT(dopo(5, 4).fuoco, primaLargo[5].fuoco + 80) << "rage: fire round the hand";
  }
}

}  // namespace
}  // namespace vc
