// The ten environments, each applied by the ladder builder and drawn in a
// real window from the play camera: once at the foot of the ladder (the base
// scenery) and once 30 rungs up (the scenery around the climber, the flying
// sets and a tunnel decoration). The sky at known points must be the asset's
// own gradient, and every environment must differ from every other, in the
// sky and in the scenery. Both views are saved side by side as
// artifacts/presentation/ambientazione_<n>_<name>.png.
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Piolo.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/MeshPioli.h"
#include "render/Material.h"
#include "presentation/ScenariAmbientazioni.h"
#include "render/Camera.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "scenes/TemplatePioli.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdlib>

namespace vc {
namespace {

constexpr float kX = TemplatePioli::centroX;
constexpr float kAlto = 300.0f;  // the climbing view's height: 30 rungs up

class EnvironmentScreenshotTest : public test::ScreenshotFixture {
 protected:
  // The builder applies `a` at once; the camera stands where play puts it, `altezza` up the ladder.
  test::Picture Disegna(Ambientazione a, float altezza) {
    NewScene();
    GameObject* occhio = GameObject::Create("Main Camera");
    occhio->SetTag("MainCamera");
    auto* cam = occhio->AddComponent<Camera>();
    cam->SetFieldOfView(60);
    cam->SetClipPlanes(0.5f, 2000);
    occhio->GetTransform()->SetPosition(Vector3(kX, altezza + 30, -110));
    occhio->GetTransform()->LookAt(Vector3(kX, altezza + 40, 0));
    for (float s : {-0.5f, 0.5f}) {
      GameObject* palo = GameObject::Create("Palo");
      palo->GetTransform()->SetPosition(Vector3(kX + s * TemplatePioli::larghezza, 0, 0));
      palo->GetTransform()->SetLocalScale(Vector3(1, 800, 1));
      palo->AddComponent<MeshRenderer>(MeshPioli::Palo(), MeshPioli::MaterialePalo());
    }
    const Template* piolo = TemplatePioli::Templates()[static_cast<size_t>(TipoPiolo::Normale)];
    for (int slot = 1; slot <= 45; ++slot) {
      GameObject* go = Instantiate(piolo, nullptr, Vector3(0, 10.0f * static_cast<float>(slot), 0));
      DatiPiolo dati;
      dati.tipo = TipoPiolo::Normale;
      go->GetComponent<Piolo>()->Inizializza(nullptr, dati);
    }

    auto* editor = GameObject::Create("EditorLivelli")->AddComponent<EditorLivelli>();
    editor_ = editor;
    auto contenitore = [](const char* nome, const Vector3& p) {
      GameObject* go = GameObject::Create(nome);
      go->GetTransform()->SetPosition(p);
      return go->GetTransform();
    };
    editor->materialeCielo = RenderSettings::SkyMaterial();
    editor->materialeUber = ScenariAmbientazioni::MaterialeUber();
    editor->containerOggettiAllaBase = contenitore("Base", Vector3(0));
    editor->containerOggettiAncoratiAlGiocatore = contenitore("Ancorati", Vector3(0, altezza, 0));
    editor->containerOggettiPermanenti = contenitore("Permanenti", Vector3(0));
    for (Transform*& t : editor->containerOggettiTunnel) t = contenitore("Tunnel", Vector3(0));
    editor->CambiaAmbientazione(a, 0.0f);
    EXPECT_TRUE(editor->ambientazione) << NomeAmbientazione(a);
    if (!editor->ambientazione) return {};
    // The tunnel slots sit at the climber's centre: put the middle one in the picture.
    editor->containerOggettiTunnel[1]->SetPosition(Vector3(0, altezza + 25, 0));
    // Both flying sets, where the scene's anchors fly (behind the ladder, to either side).
    const Vector3 ancore[2] = {{kX - 48, altezza + 52, 110}, {kX + 52, altezza + 8, 140}};
    for (size_t i = 0; i < editor->ambientazione->oggettiVolanti.size() && i < 2; ++i)
      Instantiate(editor->ambientazione->oggettiVolanti[i], nullptr, ancore[i]);
    return Shoot(45);  // appear transitions settle first
  }

  // The median colour of rows [y0, y1) (from the bottom): the sky, past a few clouds or flakes.
  static Color Mediana(const test::Picture& f, int y0, int y1) {
    std::array<std::vector<int>, 3> canali;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < f.w; x += 2) {
        const Color c = f.At(x, y);
        canali[0].push_back(static_cast<int>(c.r * 255.0f + 0.5f));
        canali[1].push_back(static_cast<int>(c.g * 255.0f + 0.5f));
        canali[2].push_back(static_cast<int>(c.b * 255.0f + 0.5f));
      }
    int m[3];
    for (int k = 0; k < 3; ++k) {
      auto& v = canali[static_cast<size_t>(k)];
      std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
      m[k] = v[v.size() / 2];
    }
    return Color::Rgb(m[0], m[1], m[2]);
  }

  static int Distanza(const Color& a, const Color& b) {
    return static_cast<int>((std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) * 255.0f + 0.5f);
  }

  static bool SalvaCoppia(const std::string& nome, const test::Picture& a, const test::Picture& b) { return SalvaFila(nome, {&a, &b}); }

  // Pictures of one size side by side in one file.
  static bool SalvaFila(const std::string& nome, std::initializer_list<const test::Picture*> foto) {
    test::Picture f;
    f.h = (*foto.begin())->h;
    for (const test::Picture* p : foto) f.w += p->w;
    f.px.resize(static_cast<size_t>(f.w) * f.h * 4);
    int x = 0;
    for (const test::Picture* p : foto) {
      for (int r = 0; r < f.h; ++r)
        std::copy_n(&p->px[static_cast<size_t>(r) * p->w * 4], p->w * 4, &f.px[(static_cast<size_t>(r) * f.w + x) * 4]);
      x += p->w;
    }
    return Save(nome, f);
  }

  EditorLivelli* editor_ = nullptr;  // the builder of the last picture's scene
};

TEST_F(EnvironmentScreenshotTest, EachEnvironmentHasItsOwnSkyAndScenery) {
  struct Vista {
    Ambientazione a;
    test::Picture base, alto;
    Color cielo;  // the measured top of the sky
  };
  std::vector<Vista> viste;
  const int fascia = kH / 40;  // a band of rows along the top of the screen
  for (int i = 0; i < numeroAmbientazioni; ++i) {
    const auto a = static_cast<Ambientazione>(i);
    const auto asset = CaricaAssetAmbientazioneDaRisorse(a);
    ASSERT_TRUE(asset) << NomeAmbientazione(a);
    Vista v{a, Disegna(a, 0.0f), {}, {}};
    const int chiamateBase = Renderer::DrawCalls();
    v.alto = Disegna(a, kAlto);
    // Scenery is merged per object: all of an environment with 45 rungs stays
    // a handful of draws, leaving the frame's budget to the ladder and the HUD.
    EXPECT_LE(chiamateBase, 20) << NomeAmbientazione(a) << " draw calls at the base";
    EXPECT_LE(Renderer::DrawCalls(), 20) << NomeAmbientazione(a) << " draw calls on the climb";
    ASSERT_EQ(v.base.w, kW);
    ASSERT_EQ(v.alto.w, kW);
    const std::string nome = NomeAmbientazione(a);
    // Known points: the sky is the screen-high gradient from coloreInBasso to coloreInAlto.
    const ColoreCielo& cc = asset->coloreCielo;
    v.cielo = Mediana(v.alto, kH - fascia, kH);
    const Color attesoAlto = Color::Lerp(cc.coloreInBasso, cc.coloreInAlto, 1.0f - 0.5f / 40.0f);
    EXPECT_LT(Distanza(v.cielo, attesoAlto), 24) << nome << " top of the sky";
    EXPECT_LT(Distanza(Mediana(v.base, kH - fascia, kH), attesoAlto), 24) << nome << " top of the sky at the base";
    EXPECT_TRUE(SalvaCoppia("ambientazione_" + std::to_string(i) + "_" + nome + ".png", v.base, v.alto)) << nome;
    viste.push_back(std::move(v));
  }

  // Every pair tells apart: by the sky's colour, by the scenery at the foot of the ladder
  // and by what surrounds the climber.
  const int areaMeta = kW * kH / 2;
  for (size_t i = 0; i < viste.size(); ++i)
    for (size_t j = i + 1; j < viste.size(); ++j) {
      const std::string coppia = NomeAmbientazione(viste[i].a) + " / " + NomeAmbientazione(viste[j].a);
      EXPECT_GT(Distanza(viste[i].cielo, viste[j].cielo), 30) << coppia;
      EXPECT_GT(CountDifferent(viste[i].base, viste[j].base, 0, kH / 2), areaMeta / 3) << coppia << " base";
      EXPECT_GT(CountDifferent(viste[i].alto, viste[j].alto, 0, kH), kW * kH / 3) << coppia << " climb";
    }
}

// The Arcade change from one environment to the next, seen from the climb:
// half-way the sky is between the two gradients and both sceneries show,
// at the end the picture is the new environment's.
TEST_F(EnvironmentScreenshotTest, TheArcadeCrossFadeBlendsOneEnvironmentIntoTheNext) {
  const Ambientazione da = Ambientazione::Sottacqua, a = Ambientazione::Matrix;
  const auto assetDa = CaricaAssetAmbientazioneDaRisorse(da), assetA = CaricaAssetAmbientazioneDaRisorse(a);
  ASSERT_TRUE(assetDa && assetA);
  const test::Picture prima = Disegna(da, kAlto);
  ASSERT_EQ(prima.w, kW);
  editor_->CambiaAmbientazione(a, 1.0f);
  const test::Picture meta = Shoot(30);  // half a second of a one-second fade
  const test::Picture dopo = Shoot(45);
  EXPECT_TRUE(SalvaFila("dissolvenza_" + NomeAmbientazione(da) + "_" + NomeAmbientazione(a) + ".png", {&prima, &meta, &dopo}));

  const int fascia = kH / 40;
  auto cimaAttesa = [](const AssetAmbientazione& x) {
    return Color::Lerp(x.coloreCielo.coloreInBasso, x.coloreCielo.coloreInAlto, 1.0f - 0.5f / 40.0f);
  };
  const Color cimaMeta = Mediana(meta, kH - fascia, kH);
  EXPECT_GT(Distanza(cimaMeta, cimaAttesa(*assetDa)), 24);
  EXPECT_GT(Distanza(cimaMeta, cimaAttesa(*assetA)), 24);
  EXPECT_LT(Distanza(Mediana(dopo, kH - fascia, kH), cimaAttesa(*assetA)), 24);
  // Half-way the picture is neither the old one nor the new one.
  EXPECT_GT(CountDifferent(meta, prima, 0, kH), kW * kH / 4);
  EXPECT_GT(CountDifferent(meta, dopo, 0, kH), kW * kH / 4);
}

}  // namespace
}  // namespace vc
