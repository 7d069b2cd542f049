// Every rung kind on its own, drawn in a real window at the play camera's
// distance between two short poles, in its telling state (live, shown, iced,
// spikes out). Each picture's band around the rung is compared with the same
// band of an empty sky and of the plain rung drawn from the same camera:
// a kind must stand out from both. The bands are saved side by side as
// artifacts/presentation/rungs.png.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ladder/Piolo.h"
#include "ladder/TipoPiolo.h"
#include "presentation/MeshPioli.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "scenes/TemplatePioli.h"
#include "tests/presentation/ScenaFotoFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace vc {
namespace {

constexpr float kX = TemplatePioli::centroX;

class RungScreenshotTest : public test::ScenaFotoFixture {
 protected:
  void SetUp() override {
    test::ScenaFotoFixture::SetUp();
    if (IsSkipped()) return;
    auto sky = RenderSettings::SkyMaterial();
    sky->SetColor("ColoreInAlto", Color::Rgb(60, 140, 230));
    sky->SetColor("ColoreInBasso", Color::Rgb(190, 230, 255));
  }

  // The camera where play puts it (110 units in front, a little above), two poles, and the rung.
  test::Foto Disegna(TipoPiolo tipo, DatiPiolo dati = {}) {
    NuovaScena();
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
    return Scatta(40);  // tweens and pops settle first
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
  const test::Foto cielo = Disegna(TipoPiolo::Nessuno);
  const test::Foto normale = Disegna(TipoPiolo::Normale);
  int y0 = 0, y1 = 0;
  Banda(y0, y1);
  ASSERT_GT(y1 - y0, 200);
  const int area = (y1 - y0) * kW;

  // The measure can fail: the plain rung drawn twice is the same picture, and
  // it differs from the empty sky.
  EXPECT_LT(Diversi(Disegna(TipoPiolo::Normale), normale, y0, y1), area / 1000);
  const int barraNormale = Diversi(normale, cielo, y0, y1);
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
  test::Foto foglio;
  foglio.w = kW * colonne;
  foglio.h = banda * righe;
  foglio.px.assign(static_cast<size_t>(foglio.w) * foglio.h * 4, 255);
  auto incolla = [&](const test::Foto& img, int indice) {
    const int cx = (indice % colonne) * kW, cy = (indice / colonne) * banda;
    for (int r = 0; r < banda; ++r) {
      const int sorgente = img.h - 1 - (y1 - 1 - r);  // top row of the band first
      std::copy_n(&img.px[static_cast<size_t>(sorgente) * img.w * 4], img.w * 4,
                  &foglio.px[(static_cast<size_t>(cy + r) * foglio.w + cx) * 4]);
    }
  };
  incolla(normale, 0);

  for (size_t i = 0; i < casi.size(); ++i) {
    const test::Foto img = Disegna(casi[i].tipo, casi[i].dati);
    incolla(img, static_cast<int>(i) + 1);
    const std::string nome = NomeTipoPiolo(casi[i].tipo);
    // Seen against the sky, and unlike the plain rung: by at least a tenth of
    // what the plain bar itself changes in the band.
    EXPECT_GT(Diversi(img, cielo, y0, y1), barraNormale / 2) << nome;
    EXPECT_GT(Diversi(img, normale, y0, y1), barraNormale / 10) << nome;
  }
  EXPECT_TRUE(Salva("rungs.png", foglio));
}

}  // namespace
}  // namespace vc
