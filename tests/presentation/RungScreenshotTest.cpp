// Every rung kind on its own, drawn in a real window at the play camera's
// distance between two short poles, in its telling state (live, shown, iced,
// spikes out). Each picture's band around the rung is compared with the same
// band of an empty sky and of the plain rung drawn from the same camera:
// a kind must stand out from both. The bands are saved side by side as
// artifacts/presentation/rungs.png.
#include "core/TipoPiolo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Piolo.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/MeshPioli.h"
#include "presentation/ScenariAmbientazioni.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "scenes/TemplatePioli.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace vc {
namespace {

constexpr float kX = TemplatePioli::centroX;

class RungScreenshotTest : public test::ScreenshotFixture {
 protected:
  void SetUp() override {
    test::ScreenshotFixture::SetUp();
    if (IsSkipped()) return;
    auto sky = RenderSettings::SkyMaterial();
    sky->SetColor("ColoreInAlto", Color::Rgb(60, 140, 230));
    sky->SetColor("ColoreInBasso", Color::Rgb(190, 230, 255));
  }

  // The camera where play puts it (110 units in front, a little above), two poles, and the rung.
  test::Picture Disegna(TipoPiolo tipo, DatiPiolo dati = {}) {
    NewScene();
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
    if (tipo != TipoPiolo::Nessuno) {
      const Template* t = TemplatePioli::Templates()[static_cast<size_t>(tipo)];
      EXPECT_NE(t, nullptr) << NomeTipoPiolo(tipo);
      GameObject* go = Instantiate(t, nullptr, Vector3(0));
      Piolo* p = go->GetComponent<Piolo>();
      dati.tipo = tipo;
      p->Inizializza(nullptr, dati);
      MostraStato(*p);
    }
    return Shoot(40);  // tweens and pops settle first
  }

  // The state a player must recognise the kind in.
  static void MostraStato(Piolo& p) {
    switch (p.dati.tipo) {
      case TipoPiolo::Elettrico: p.SetElettrizzato(true); break;
      case TipoPiolo::Ghost: p.moduloGhost->Appari(); break;
      case TipoPiolo::Ghiacciato: p.moduloGhiacciato->SputaGhiaccio(); break;
      default: break;
    }
    p.SetEnabled(false);  // no cycles: the picture holds still
  }

  // The band of the screen around the rung (slot 0 at y = 0): from 9 units
  // below to 21 above, where the rocket's nose ends.
  void Banda(int& y0, int& y1) const {
    const Camera* cam = Camera::Main();
    y0 = static_cast<int>(cam->WorldToScreenPoint(Vector3(kX, -9, 0)).y);
    y1 = static_cast<int>(cam->WorldToScreenPoint(Vector3(kX, 21, 0)).y);
  }

};

TEST_F(RungScreenshotTest, EveryKindStandsOutFromTheSkyAndFromThePlainRung) {
  const test::Picture cielo = Disegna(TipoPiolo::Nessuno);
  const test::Picture normale = Disegna(TipoPiolo::Normale);
  int y0 = 0, y1 = 0;
  Banda(y0, y1);
  ASSERT_GT(y1 - y0, 200);
  const int area = (y1 - y0) * kW;

  // The measure can fail: the plain rung drawn twice is the same picture, and
  // it differs from the empty sky.
  EXPECT_LT(CountDifferent(Disegna(TipoPiolo::Normale), normale, y0, y1), area / 1000);
  const int barraNormale = CountDifferent(normale, cielo, y0, y1);
  EXPECT_GT(barraNormale, area / 40);

  struct Caso {
    TipoPiolo tipo;
    DatiPiolo dati;
  };
  DatiPiolo mezzo, spezzato, mobile, ghiaccio, ghost;
  mezzo.lato = DatiPiolo::Lato::Sinistra;
  spezzato.lato = DatiPiolo::Lato::Destra;
  mobile.movimento = DatiPiolo::MovimentoMobile::CentraleSimmetrico;
  ghiaccio.lato = DatiPiolo::Lato::Destra;
  ghost.latoCentrale = DatiPiolo::LatoCentrale::Centro;
  const std::vector<Caso> casi = {
      {TipoPiolo::Mezzo, mezzo},      {TipoPiolo::Elettrico, {}},     {TipoPiolo::Spezzato, spezzato},
      {TipoPiolo::Incandescente, {}}, {TipoPiolo::Mobile, mobile},    {TipoPiolo::Ghiacciato, ghiaccio},
      {TipoPiolo::Salterino, {}},     {TipoPiolo::Razzo, {}},         {TipoPiolo::Ghost, ghost},
      {TipoPiolo::Magnetico, {}},     {TipoPiolo::Teletrasporto, {}}, {TipoPiolo::Invertito, {}},
      {TipoPiolo::Spinato, {}},
  };

  // The contact sheet: the plain rung first, then every kind, two bands a row.
  const int banda = y1 - y0, colonne = 2, righe = (static_cast<int>(casi.size()) + 2) / colonne;
  test::Picture foglio;
  foglio.w = kW * colonne;
  foglio.h = banda * righe;
  foglio.px.assign(static_cast<size_t>(foglio.w) * foglio.h * 4, 255);
  auto incolla = [&](const test::Picture& img, int indice) {
    const int cx = (indice % colonne) * kW, cy = (indice / colonne) * banda;
    for (int r = 0; r < banda; ++r) {
      const int sorgente = img.h - 1 - (y1 - 1 - r);  // top row of the band first
      std::copy_n(&img.px[static_cast<size_t>(sorgente) * img.w * 4], img.w * 4,
                  &foglio.px[(static_cast<size_t>(cy + r) * foglio.w + cx) * 4]);
    }
  };
  incolla(normale, 0);

  for (size_t i = 0; i < casi.size(); ++i) {
    const test::Picture img = Disegna(casi[i].tipo, casi[i].dati);
    incolla(img, static_cast<int>(i) + 1);
    const std::string nome = NomeTipoPiolo(casi[i].tipo);
    // Seen against the sky, and unlike the plain rung: by at least a tenth of
    // what the plain bar itself changes in the band.
    EXPECT_GT(CountDifferent(img, cielo, y0, y1), barraNormale / 2) << nome;
    EXPECT_GT(CountDifferent(img, normale, y0, y1), barraNormale / 10) << nome;
  }
  EXPECT_TRUE(Save("rungs.png", foglio));
}

// The test ladder of every kind, in every environment's light: the builder
// applies the environment (sky, tints, rung looks), four kinds a picture 28
// units apart, the rocket last (its nose reaches 21 units up). Each kind's
// band must hold enough pixels that stand clearly apart from the same band
// of that environment's empty sky: a bar that melts into a pale or a black
// sky fails here. Each environment's four pictures are saved side by side at
// half size as artifacts/presentation/rungs_<n>_<name>.png.
TEST_F(RungScreenshotTest, EveryKindReadsAgainstEveryEnvironmentsSky) {
  struct Caso {
    TipoPiolo tipo;
    DatiPiolo dati;
    bool acceso;  // the electric bar live
    const char* nome;
  };
  DatiPiolo mezzo, spezzato, mobile, ghiaccio, ghost;
  mezzo.lato = DatiPiolo::Lato::Sinistra;
  spezzato.lato = DatiPiolo::Lato::Destra;
  mobile.movimento = DatiPiolo::MovimentoMobile::CentraleSimmetrico;
  ghiaccio.lato = DatiPiolo::Lato::Destra;
  ghost.latoCentrale = DatiPiolo::LatoCentrale::Centro;
  const std::vector<Caso> casi = {
      {TipoPiolo::Normale, {}, false, "Normale"},          {TipoPiolo::Mezzo, mezzo, false, "Mezzo"},
      {TipoPiolo::Elettrico, {}, false, "Elettrico spento"}, {TipoPiolo::Elettrico, {}, true, "Elettrico acceso"},
      {TipoPiolo::Spezzato, spezzato, false, "Spezzato"},  {TipoPiolo::Incandescente, {}, false, "Incandescente"},
      {TipoPiolo::Mobile, mobile, false, "Mobile"},        {TipoPiolo::Ghiacciato, ghiaccio, false, "Ghiacciato"},
      {TipoPiolo::Salterino, {}, false, "Salterino"},      {TipoPiolo::Ghost, ghost, false, "Ghost"},
      {TipoPiolo::Magnetico, {}, false, "Magnetico"},      {TipoPiolo::Teletrasporto, {}, false, "Teletrasporto"},
      {TipoPiolo::Invertito, {}, false, "Invertito"},      {TipoPiolo::Spinato, {}, false, "Spinato"},
      {TipoPiolo::Nessuno, {}, false, "vuoto"},            {TipoPiolo::Razzo, {}, false, "Razzo"},
  };
  constexpr int perFoto = 4;
  constexpr float passo = 28.0f, primo = -38.0f;
  const int foto = static_cast<int>(casi.size()) / perFoto;
  ASSERT_EQ(static_cast<int>(casi.size()), foto * perFoto);
  ASSERT_EQ(casi.back().tipo, TipoPiolo::Razzo);

  // The environment applied as a level applies it; the ladder's kinds from `da`, or none.
  auto disegna = [&](Ambientazione a, int da) {
    NewScene();
    GameObject* occhio = GameObject::Create("Main Camera");
    occhio->SetTag("MainCamera");
    auto* cam = occhio->AddComponent<Camera>();
    cam->SetFieldOfView(60);
    cam->SetClipPlanes(0.5f, 2000);
    occhio->GetTransform()->SetPosition(Vector3(kX, 4, -110));
    occhio->GetTransform()->LookAt(Vector3(kX, 4, 0));
    auto* editor = GameObject::Create("EditorLivelli")->AddComponent<EditorLivelli>();
    editor->materialeCielo = RenderSettings::SkyMaterial();
    editor->materialeUber = ScenariAmbientazioni::MaterialeUber();
    editor->CambiaAmbientazione(a, 0.0f);
    EXPECT_TRUE(editor->ambientazione) << NomeAmbientazione(a);
    for (float s : {-0.5f, 0.5f}) {
      GameObject* palo = GameObject::Create("Palo");
      palo->GetTransform()->SetPosition(Vector3(kX + s * TemplatePioli::larghezza, -70, 0));
      palo->GetTransform()->SetLocalScale(Vector3(1, 400, 1));
      palo->AddComponent<MeshRenderer>(MeshPioli::Palo(), MeshPioli::MaterialePalo());
    }
    for (int k = 0; da >= 0 && k < perFoto && da + k < static_cast<int>(casi.size()); ++k) {
      const Caso& caso = casi[static_cast<size_t>(da + k)];
      if (caso.tipo == TipoPiolo::Nessuno) continue;
      GameObject* go = Instantiate(TemplatePioli::Templates()[static_cast<size_t>(caso.tipo)], nullptr,
                                   Vector3(0, primo + passo * static_cast<float>(k), 0));
      Piolo* p = go->GetComponent<Piolo>();
      DatiPiolo dati = caso.dati;
      dati.tipo = caso.tipo;
      p->Inizializza(nullptr, dati);
      if (caso.tipo != TipoPiolo::Elettrico || caso.acceso) MostraStato(*p);
      else p->SetEnabled(false);
    }
    return Shoot(40);
  };

  // Pixels of the band [yb0, yb1) between the poles' outer edges that differ clearly from the sky.
  const Camera* cam = nullptr;
  auto netti = [&](const test::Picture& img, const test::Picture& cielo, float yb0, float yb1) {
    const int y0 = static_cast<int>(cam->WorldToScreenPoint(Vector3(kX, yb0, 0)).y);
    const int y1 = static_cast<int>(cam->WorldToScreenPoint(Vector3(kX, yb1, 0)).y);
    const int x0 = static_cast<int>(cam->WorldToScreenPoint(Vector3(kX - 30, 0, 0)).x);
    const int x1 = static_cast<int>(cam->WorldToScreenPoint(Vector3(kX + 30, 0, 0)).x);
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, img.h); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, img.w); ++x) {
        const Color a = img.At(x, y), b = cielo.At(x, y);
        n += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) * 255.0f > 110.0f;
      }
    return n;
  };

  // Clear pixels in the bar's rows, per environment and case.
  std::vector<std::vector<int>> nucleo(static_cast<size_t>(numeroAmbientazioni), std::vector<int>(casi.size(), 0));
  for (int i = 0; i < numeroAmbientazioni; ++i) {
    const auto a = static_cast<Ambientazione>(i);
    const std::string ambiente = NomeAmbientazione(a);
    const test::Picture cielo = disegna(a, -1);
    cam = Camera::Main();
    ASSERT_NE(cam, nullptr);

    test::Picture foglio;
    foglio.w = kW / 2 * foto;
    foglio.h = kH / 2;
    foglio.px.assign(static_cast<size_t>(foglio.w) * foglio.h * 4, 255);
    for (int f = 0; f < foto; ++f) {
      const test::Picture img = disegna(a, f * perFoto);
      cam = Camera::Main();
      for (int k = 0; k < perFoto && f * perFoto + k < static_cast<int>(casi.size()); ++k) {
        const Caso& caso = casi[static_cast<size_t>(f * perFoto + k)];
        const float y = primo + passo * static_cast<float>(k);
        const float alto = caso.tipo == TipoPiolo::Razzo ? 22.0f : 14.0f;
        const int n = netti(img, cielo, y - 12.0f, y + alto);
        // The bar's own rows for the comparison between skies: a glow's halo may fade, the bar may not.
        nucleo[static_cast<size_t>(i)][static_cast<size_t>(f * perFoto + k)] = netti(img, cielo, y - 3.0f, y + 3.0f);
        if (caso.tipo == TipoPiolo::Nessuno)
          EXPECT_LT(n, 300) << ambiente << ": the empty slot";  // the measure sees nothing where nothing is
        else  // at least a third of what a plain bar covers: a kind that fades into the sky drops far below
          EXPECT_GT(n, 3500) << ambiente << ": " << caso.nome;
      }
      for (int r = 0; r < foglio.h; ++r)
        for (int x = 0; x < kW / 2; ++x)
          std::copy_n(&img.px[(static_cast<size_t>(r) * 2 * img.w + static_cast<size_t>(x) * 2) * 4], 4,
                      &foglio.px[(static_cast<size_t>(r) * foglio.w + static_cast<size_t>(f * kW / 2 + x)) * 4]);
    }
    EXPECT_TRUE(Save("rungs_" + std::to_string(i) + "_" + ambiente + ".png", foglio)) << ambiente;
  }

  // No sky may take away most of a bar: on its worst sky a kind keeps at
  // least 40% of the clear pixels it shows on its best one (the white ghost
  // on a pale sky once kept 4%, the black electric bar on a night sky 38%).
  for (size_t k = 0; k < casi.size(); ++k) {
    if (casi[k].tipo == TipoPiolo::Nessuno) continue;
    int migliore = 0;
    for (const auto& riga : nucleo) migliore = std::max(migliore, riga[k]);
    for (size_t i = 0; i < nucleo.size(); ++i)
      EXPECT_GE(nucleo[i][k] * 10, migliore * 4)
          << NomeAmbientazione(static_cast<Ambientazione>(i)) << ": " << casi[k].nome << " " << nucleo[i][k] << " of " << migliore;
  }
}

}  // namespace
}  // namespace vc
