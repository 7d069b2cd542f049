// The eighteen skins side by side in a real window (Xvfb + Mesa in CI), in
// the two ways a player meets them: the showcase (the back of the hand, as
// the shop and the collection show it; artifacts/presentation/skins.png) and
// the climb (the palm side of a hand gripping its rung;
// artifacts/presentation/skins_in_gioco.png). In both sheets each skin's cell
// must show a hand and must look unlike every other skin's cell at thumbnail
// size.
#include "core/Skin.h"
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
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace vc {
namespace {

constexpr int kColonne = 3;
constexpr int kRighe = 6;
constexpr float kCella = 14.0f;  // world units between hands
constexpr Color kCieloAlto = Color::Rgb(206, 214, 228);
constexpr Color kCieloBasso = Color::Rgb(168, 180, 204);

// A cell's thumbnail: kBlocchi × kBlocchi blocks of mean colour, each with
// the share of its pixels the hand covers.
constexpr int kBlocchi = 12;
struct Blocco {
  Color colore{0, 0, 0, 0};
  float copertura = 0;
};
using Firma = std::array<Blocco, kBlocchi * kBlocchi>;

class SkinScreenshotTest : public ::testing::Test {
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

  Vector3 Centro(int i) const {
    const int c = i % kColonne, r = i / kColonne;
    return {(c - (kColonne - 1) * 0.5f) * kCella, ((kRighe - 1) * 0.5f - r) * kCella, 0};
  }
  // The screen box of cell i (pixels, origin bottom-left), the name strip left out.
  void Box(int i, int& x0, int& y0, int& x1, int& y1) const {
    const Vector3 lo = Camera::Main()->WorldToScreenPoint(Centro(i) + Vector3(-kCella * 0.5f, -kCella * 0.4f, 0));
    const Vector3 hi = Camera::Main()->WorldToScreenPoint(Centro(i) + Vector3(kCella * 0.5f, kCella * 0.5f, 0));
    x0 = std::max(0, static_cast<int>(std::min(lo.x, hi.x)));
    x1 = std::min(w_, static_cast<int>(std::max(lo.x, hi.x)));
    y0 = std::max(0, static_cast<int>(lo.y));
    y1 = std::min(h_, static_cast<int>(hi.y));
  }
  Color At(int x, int y) const {
    const size_t k = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
    return Color::Rgb(px_[k], px_[k + 1], px_[k + 2]);
  }
  bool IsCielo(int x, int y) const {
    const Color cielo = Color::Lerp(kCieloBasso, kCieloAlto, static_cast<float>(y) / static_cast<float>(h_ - 1));
    const Color c = At(x, y);
    return std::fabs(c.r - cielo.r) + std::fabs(c.g - cielo.g) + std::fabs(c.b - cielo.b) <= 0.08f;
  }
  Firma FirmaCella(int i) const {
    int x0, y0, x1, y1;
    Box(i, x0, y0, x1, y1);
    Firma f{};
    std::array<int, kBlocchi * kBlocchi> n{};
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const int bx = std::min(kBlocchi - 1, (x - x0) * kBlocchi / std::max(1, x1 - x0));
        const int by = std::min(kBlocchi - 1, (y - y0) * kBlocchi / std::max(1, y1 - y0));
        const size_t k = static_cast<size_t>(by * kBlocchi + bx);
        const Color c = At(x, y);
        f[k].colore.r += c.r, f[k].colore.g += c.g, f[k].colore.b += c.b;
        f[k].copertura += IsCielo(x, y) ? 0.0f : 1.0f;
        ++n[k];
      }
    for (size_t k = 0; k < f.size(); ++k) {
      const float m = static_cast<float>(std::max(1, n[k]));
      f[k].colore = {f[k].colore.r / m, f[k].colore.g / m, f[k].colore.b / m};
      f[k].copertura /= m;
    }
    return f;
  }
  // The share of the cell that is not sky: the hand is there.
  float Coperto(int i) const {
    int x0, y0, x1, y1;
    Box(i, x0, y0, x1, y1);
    int coperti = 0, tutti = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++tutti) coperti += IsCielo(x, y) ? 0 : 1;
    return tutti ? static_cast<float>(coperti) / tutti : 0;
  }

  test::TestWindow finestra_;
  std::vector<uint8_t> px_;
  int w_ = 0, h_ = 0;
};

// Mean colour difference over the blocks either hand covers: the shared
// background does not water it down.
float Distanza(const Firma& a, const Firma& b) {
  float d = 0;
  int n = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k].copertura < 0.25f && b[k].copertura < 0.25f) continue;
    const Color& p = a[k].colore;
    const Color& q = b[k].colore;
    d += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
    ++n;
  }
  return n ? d / static_cast<float>(n * 3) : 0;
}

struct Vista {
  const char* file;
  bool dalPalmo;  // the climb's view; otherwise the showcase's
};

class SkinScreenshotVistaTest : public SkinScreenshotTest, public ::testing::WithParamInterface<Vista> {};

TEST_P(SkinScreenshotVistaTest, EverySkinReadsOnItsOwnInTheContactSheet) {
  const Vista vista = GetParam();
  auto cielo = RenderSettings::SkyMaterial();
  cielo->SetColor("ColoreInAlto", kCieloAlto);
  cielo->SetColor("ColoreInBasso", kCieloBasso);
  GameObject* occhio = GameObject::Create("Main Camera");
  occhio->SetTag("MainCamera");
  auto* camera = occhio->AddComponent<Camera>();
  camera->SetFieldOfView(30);
  camera->SetClipPlanes(1, 1000);
  occhio->GetTransform()->SetPosition({0, vista.dalPalmo ? 14.0f : 0.0f, -160});
  occhio->GetTransform()->LookAt({0, 0, 0});

  for (int i = 0; i < kNumeroSkin; ++i) {
    const Skin skin = static_cast<Skin>(i);
    GameObject* mano = GameObject::Create("Mano_" + std::string(NomeSkin(skin)));
    // A gripping hand hangs below its rung: held higher in its cell.
    mano->GetTransform()->SetPosition(Centro(i) + Vector3(0, vista.dalPalmo ? 3.6f : 0.6f, 0));
    ManoGrafica* g = TemplateSkin::AggiungiGrafica(mano, 0.78f, TemplateSkin::raggioPiolo * 0.78f / TemplateSkin::scalaMano,
                                                   vista.dalPalmo);
    g->Inizializza(skin);
    ASSERT_TRUE(g->IsVestita()) << NomeSkin(skin);
    if (!vista.dalPalmo) g->SetTriggerAnimazione(TriggerAnimazione::IdleNegozio);
    GameObject* etichetta = GameObject::Create("Nome");
    etichetta->GetTransform()->SetPosition(Centro(i) + Vector3(0, -kCella * 0.46f, -2));
    auto* testo = etichetta->AddComponent<TextMesh>(std::string(NomeSkin(skin)));
    testo->SetCharacterSize(1.5f);
    testo->SetColor(Color::Rgb(40, 44, 60));
  }
  for (int f = 0; f < 30; ++f) Engine::Frame(1.0 / 60.0);
  ASSERT_TRUE(Renderer::ReadPixels(px_, w_, h_));
  ASSERT_TRUE(test::SavePicture("presentation", vista.file, w_, h_, px_));

  std::vector<Firma> firme;
  for (int i = 0; i < kNumeroSkin; ++i) {
    EXPECT_GT(Coperto(i), 0.12f) << NomeSkin(static_cast<Skin>(i)) << ": no hand drawn in its cell";
    firme.push_back(FirmaCella(i));
  }
  float minimo = 1;
  for (int a = 0; a < kNumeroSkin; ++a)
    for (int b = a + 1; b < kNumeroSkin; ++b) {
      const float d = Distanza(firme[static_cast<size_t>(a)], firme[static_cast<size_t>(b)]);
      minimo = std::min(minimo, d);
      EXPECT_GT(d, 0.05f) << NomeSkin(static_cast<Skin>(a)) << " and " << NomeSkin(static_cast<Skin>(b))
                           << " look alike";
    }
  RecordProperty("closest_pair_distance", std::to_string(minimo));
  std::printf("%s: closest pair distance %.3f\n", vista.file, minimo);
}

INSTANTIATE_TEST_SUITE_P(Viste, SkinScreenshotVistaTest,
                         ::testing::Values(Vista{"skins.png", false}, Vista{"skins_in_gioco.png", true}),
                         [](const auto& info) { return info.param.dalPalmo ? std::string("Climb") : std::string("Showcase"); });

}  // namespace
}  // namespace vc
