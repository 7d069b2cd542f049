// The colour-blind-safe rung mode, seen as colour-blind players see it: every
// rung kind is drawn alone in that mode (in its telling state, as the rung
// picture test draws it), the band around the rung is turned to grey, and to
// what protanopia and deuteranopia leave of it (Machado, Oliveira and
// Fernandes' full-severity matrices on linear RGB), and every pair of kinds
// must still differ in a measurable share of the band. The mode must also
// change each dangerous kind's own look (its mark) and add no draw call.
// The bands are saved as artifacts/presentation/rungs_colour_vision_<view>.png.
#include "core/TipoPiolo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/Accessibilita.h"
#include "ladder/Piolo.h"
#include "presentation/MeshPioli.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "render/Renderer.h"
#include "scenes/TemplatePioli.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace vc {
namespace {

constexpr float kX = TemplatePioli::centroX;

using Matrice = std::array<float, 9>;
constexpr Matrice kProtanopia = {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f,
                                 0.099216f, -0.003882f, -0.048116f, 1.051998f};
constexpr Matrice kDeuteranopia = {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f,
                                   0.047413f, -0.011820f, 0.042940f, 0.968881f};
constexpr Matrice kGrigio = {0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f};

float Lineare(uint8_t v) {
  const float c = static_cast<float>(v) / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
uint8_t Srgb(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  const float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

// A band of rows [y0, y1) (from the bottom), top row first, seen through `m`.
test::Picture Vista(const test::Picture& p, int y0, int y1, const Matrice& m) {
  test::Picture out;
  out.w = p.w;
  out.h = y1 - y0;
  out.px.resize(static_cast<size_t>(out.w) * out.h * 4);
  for (int r = 0; r < out.h; ++r) {
    const int sorgente = p.h - y1 + r;  // the picture's rows are top first
    for (int x = 0; x < p.w; ++x) {
      const size_t i = (static_cast<size_t>(sorgente) * p.w + x) * 4, o = (static_cast<size_t>(r) * out.w + x) * 4;
      const float rgb[3] = {Lineare(p.px[i]), Lineare(p.px[i + 1]), Lineare(p.px[i + 2])};
      for (int k = 0; k < 3; ++k) out.px[o + k] = Srgb(m[k * 3] * rgb[0] + m[k * 3 + 1] * rgb[1] + m[k * 3 + 2] * rgb[2]);
      out.px[o + 3] = 255;
    }
  }
  return out;
}

// Pixels whose colours differ by more than a few levels (the same measure as the rung picture test).
int Diversi(const test::Picture& a, const test::Picture& b) {
  int n = 0;
  for (size_t i = 0; i < a.px.size(); i += 4)
    n += std::abs(a.px[i] - b.px[i]) + std::abs(a.px[i + 1] - b.px[i + 1]) + std::abs(a.px[i + 2] - b.px[i + 2]) > 40;
  return n;
}

struct Caso {
  TipoPiolo tipo;
  DatiPiolo dati;
  bool pericoloso;  // carries a mark of its own in the colour-blind mode
};

std::vector<Caso> Casi() {
  DatiPiolo mezzo, spezzato, mobile, ghiaccio, ghost;
  mezzo.lato = DatiPiolo::Lato::Sinistra;
  spezzato.lato = DatiPiolo::Lato::Destra;
  mobile.movimento = DatiPiolo::MovimentoMobile::CentraleSimmetrico;
  ghiaccio.lato = DatiPiolo::Lato::Destra;
  ghost.latoCentrale = DatiPiolo::LatoCentrale::Centro;
  return {
      {TipoPiolo::Normale, {}, false},      {TipoPiolo::Mezzo, mezzo, false},        {TipoPiolo::Elettrico, {}, true},
      {TipoPiolo::Spezzato, spezzato, true}, {TipoPiolo::Incandescente, {}, true},   {TipoPiolo::Mobile, mobile, true},
      {TipoPiolo::Ghiacciato, ghiaccio, true}, {TipoPiolo::Salterino, {}, false},     {TipoPiolo::Razzo, {}, true},
      {TipoPiolo::Ghost, ghost, false},      {TipoPiolo::Magnetico, {}, false},       {TipoPiolo::Teletrasporto, {}, false},
      {TipoPiolo::Invertito, {}, false},     {TipoPiolo::Spinato, {}, true},
  };
}

class RungColourVisionTest : public test::ScreenshotFixture {
 protected:
  void TearDown() override {
    Accessibilita::Reimposta();
    test::ScreenshotFixture::TearDown();
  }

  // The play camera's distance, two short poles, the rung in its telling state.
  test::Picture Disegna(const Caso& caso) {
    NewScene();
    auto sky = RenderSettings::SkyMaterial();
    sky->SetColor("ColoreInAlto", Color::Rgb(60, 140, 230));
    sky->SetColor("ColoreInBasso", Color::Rgb(190, 230, 255));
    GameObject* occhio = GameObject::Create("Main Camera");
    occhio->SetTag("MainCamera");
    auto* cam = occhio->AddComponent<Camera>();
    cam->SetFieldOfView(60);
    cam->SetClipPlanes(0.5f, 2000);
    occhio->GetTransform()->SetPosition(Vector3(kX, 4, -110));
    occhio->GetTransform()->LookAt(Vector3(kX, 4, 0));
    for (float s : {-0.5f, 0.5f}) {
      GameObject* palo = GameObject::Create("Palo");
      palo->GetTransform()->SetPosition(Vector3(kX + s * TemplatePioli::larghezza, 0, 0));
      palo->GetTransform()->SetLocalScale(Vector3(1, 60, 1));
      palo->AddComponent<MeshRenderer>(MeshPioli::Palo(), MeshPioli::MaterialePalo());
    }
    GameObject* go = Instantiate(TemplatePioli::Templates()[static_cast<size_t>(caso.tipo)], nullptr, Vector3(0));
    Piolo* p = go->GetComponent<Piolo>();
    DatiPiolo dati = caso.dati;
    dati.tipo = caso.tipo;
    p->Inizializza(nullptr, dati);
    if (caso.tipo == TipoPiolo::Elettrico) p->SetElettrizzato(true);
    if (caso.tipo == TipoPiolo::Ghost) p->moduloGhost->Appari();
    if (caso.tipo == TipoPiolo::Ghiacciato) p->moduloGhiacciato->SputaGhiaccio();
    p->SetEnabled(false);
    return Shoot(40);
  }

  void Banda(int& y0, int& y1) const {
    const Camera* cam = Camera::Main();
    y0 = static_cast<int>(cam->WorldToScreenPoint(Vector3(kX, -9, 0)).y);
    y1 = static_cast<int>(cam->WorldToScreenPoint(Vector3(kX, 21, 0)).y);
  }
};

TEST_F(RungColourVisionTest, EveryKindPairStaysApartInGreyAndUnderProtanopiaAndDeuteranopia) {
  const std::vector<Caso> casi = Casi();
  Accessibilita::pioliDaltonici = true;
  std::vector<test::Picture> foto;
  for (const Caso& c : casi) foto.push_back(Disegna(c));
  int y0 = 0, y1 = 0;
  Banda(y0, y1);
  ASSERT_GT(y1 - y0, 200);
  const int area = (y1 - y0) * kW;

  struct Visione {
    const char* nome;
    const Matrice* matrice;
  };
  for (const Visione& v : {Visione{"grey", &kGrigio}, Visione{"protanopia", &kProtanopia},
                           Visione{"deuteranopia", &kDeuteranopia}}) {
    std::vector<test::Picture> viste;
    for (const test::Picture& f : foto) viste.push_back(Vista(f, y0, y1, *v.matrice));
    // The measure can fail: a kind against itself shows no difference.
    EXPECT_EQ(Diversi(viste[0], Vista(foto[0], y0, y1, *v.matrice)), 0) << v.nome;
    for (size_t i = 0; i < casi.size(); ++i)
      for (size_t j = i + 1; j < casi.size(); ++j)
        EXPECT_GT(Diversi(viste[i], viste[j]), area / 400)
            << v.nome << ": " << NomeTipoPiolo(casi[i].tipo) << " and " << NomeTipoPiolo(casi[j].tipo);

    // The contact sheet of this view: two bands a row.
    test::Picture foglio;
    const int banda = y1 - y0, righe = (static_cast<int>(viste.size()) + 1) / 2;
    foglio.w = kW * 2;
    foglio.h = banda * righe;
    foglio.px.assign(static_cast<size_t>(foglio.w) * foglio.h * 4, 255);
    for (size_t k = 0; k < viste.size(); ++k)
      for (int r = 0; r < banda; ++r)
        std::copy_n(&viste[k].px[static_cast<size_t>(r) * kW * 4], kW * 4,
                    &foglio.px[(static_cast<size_t>(static_cast<int>(k) / 2 * banda + r) * foglio.w +
                                static_cast<size_t>(k % 2) * kW) * 4]);
    EXPECT_TRUE(Save(std::string("rungs_colour_vision_") + v.nome + ".png", foglio));
  }
}

TEST_F(RungColourVisionTest, TheModeMarksEveryDangerousKindWithoutAnExtraDrawCall) {
  for (const Caso& c : Casi()) {
    if (!c.pericoloso) continue;
    Accessibilita::pioliDaltonici = false;
    const test::Picture prima = Disegna(c);
    const int chiamatePrima = Renderer::DrawCalls();
    Accessibilita::pioliDaltonici = true;
    const test::Picture dopo = Disegna(c);
    int y0 = 0, y1 = 0;
    Banda(y0, y1);
    // The mark shows in grey too: it is a shape, not a hue.
    EXPECT_GT(Diversi(Vista(prima, y0, y1, kGrigio), Vista(dopo, y0, y1, kGrigio)), (y1 - y0) * kW / 500)
        << NomeTipoPiolo(c.tipo);
    EXPECT_EQ(Renderer::DrawCalls(), chiamatePrima) << NomeTipoPiolo(c.tipo);
  }
}

}  // namespace
}  // namespace vc
