// The hand's poses drawn in a real window (Xvfb + Mesa in CI), one cell per
// pose around a bar, seen as the play camera sees a climbing hand (from in
// front of the ladder and a little above), saved as
// artifacts/presentation/hand_poses.png. The climbing grip must read as
// holding the rung: seen along the bar, the fingers cover its top and come
// down its camera side while the palm stays behind it; seen from the camera,
// the fingertips lie on the bar's face, the palm hangs below it and the bar
// shows on both sides of the hand.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "presentation/ManoGrafica.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/TextMesh.h"
#include "scenes/TemplateSkin.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace vc {
namespace {

constexpr int kColonne = 4;
constexpr float kCella = 18.0f;
constexpr float kRiga = 31.0f;  // rows are taller than wide: the forearm hangs below
constexpr Color kBarra = Color::Rgb(40, 110, 235);

struct Cella {
  const char* nome;
  Vector3 euler;  // the cell's turn: side views look along the bar
  std::function<void(ManoGrafica*)> imposta;
  bool dalPalmo = true;  // a climbing hand; the shop shows the back of its hand
};

class HandScreenshotTest : public ::testing::Test {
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
  Color At(const Vector3& mondo) const {
    const Vector3 s = Camera::Main()->WorldToScreenPoint(mondo);
    const int x = std::clamp(static_cast<int>(s.x), 0, w_ - 1), y = std::clamp(static_cast<int>(s.y), 0, h_ - 1);
    const size_t k = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
    return Color::Rgb(px_[k], px_[k + 1], px_[k + 2]);
  }
  static bool IsBarra(const Color& c) { return c.b > 0.55f && c.b > c.r + 0.3f; }

  test::TestWindow finestra_;
  std::vector<uint8_t> px_;
  int w_ = 0, h_ = 0;
};

TEST_F(HandScreenshotTest, PosesSheetAndTheGripHoldsTheBar) {
  auto cielo = RenderSettings::SkyMaterial();
  cielo->SetColor("ColoreInAlto", Color::Rgb(214, 220, 232));
  cielo->SetColor("ColoreInBasso", Color::Rgb(176, 186, 206));
  GameObject* occhio = GameObject::Create("Main Camera");
  occhio->SetTag("MainCamera");
  auto* camera = occhio->AddComponent<Camera>();
  camera->SetFieldOfView(30);
  camera->SetClipPlanes(1, 1000);
  occhio->GetTransform()->SetPosition({0, 44, -250});
  occhio->GetTransform()->LookAt({0, 0, 0});

  auto stato = [](StatoAnimazione s, float v = 1) { return [s, v](ManoGrafica* g) { g->SetStatoAnimazione(s, true, v); }; };
  auto trigger = [](TriggerAnimazione t) { return [t](ManoGrafica* g) { g->SetTriggerAnimazione(t); }; };
  const Vector3 davanti{0, 0, 0}, fianco{0, -90, 0}, tre4{0, -40, 0};
  const Cella celle[] = {
      {"Presa", davanti, [](ManoGrafica*) {}},
      {"Presa (lato)", fianco, [](ManoGrafica*) {}},
      {"Presa (3/4)", tre4, [](ManoGrafica*) {}},
      {"Salita", tre4, stato(StatoAnimazione::IsSalendo, 1 / 0.8f)},
      {"Salto", davanti, stato(StatoAnimazione::IsSaltando, 1 / 0.8f)},
      {"Shimmy", davanti, stato(StatoAnimazione::IsShimmy, 1 / 0.9f)},
      {"Discesa", davanti, stato(StatoAnimazione::IsScendendo)},
      {"Caduta", davanti, stato(StatoAnimazione::IsMorendoCaduta)},
      {"Esploso", davanti, stato(StatoAnimazione::IsMorendoEsploso)},
      {"Rinascita", davanti, stato(StatoAnimazione::IsRinascendo)},
      {"Negozio", davanti, trigger(TriggerAnimazione::IdleNegozio), false},
      {"Share", davanti, trigger(TriggerAnimazione::Share)},
      {"Boss Idle", davanti, trigger(TriggerAnimazione::Boss_Idle)},
      {"Boss Snap", davanti, trigger(TriggerAnimazione::Boss_Snap)},
      {"Boss Spara", davanti, trigger(TriggerAnimazione::Boss_Spara)},
      {"Boss Muori", davanti, trigger(TriggerAnimazione::Boss_Muori)},
  };
  constexpr int n = static_cast<int>(std::size(celle));
  auto materialeBarra = Material::Create("Toon", "Barra");
  materialeBarra->SetMainColor(kBarra);
  auto barra = MeshFactory::Cylinder(TemplateSkin::raggioPiolo, 17, 16);
  // Seen along the bar, a short one: a long bar's near end would hide the fingers by perspective.
  auto barraCorta = MeshFactory::Cylinder(TemplateSkin::raggioPiolo, 4, 16);
  std::vector<ManoGrafica*> mani;
  std::vector<Transform*> gruppi;
  const int righe = (n + kColonne - 1) / kColonne;
  for (int i = 0; i < n; ++i) {
    const Vector3 centro(((i % kColonne) - (kColonne - 1) * 0.5f) * kCella, ((righe - 1) * 0.5f - i / kColonne) * kRiga + 4, 0);
    GameObject* gruppo = GameObject::Create(celle[i].nome);
    gruppo->GetTransform()->SetPosition(centro + Vector3(0, -1.5f, 0));
    gruppo->GetTransform()->SetEulerAngles(celle[i].euler);
    GameObject* piolo = GameObject::Create("Barra", gruppo->GetTransform());
    piolo->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    piolo->AddComponent<MeshRenderer>(celle[i].euler == fianco ? barraCorta : barra, materialeBarra);
    GameObject* mano = GameObject::Create("Mano", gruppo->GetTransform());
    ManoGrafica* g = TemplateSkin::AggiungiGrafica(mano, TemplateSkin::scalaMano, TemplateSkin::raggioPiolo,
                                                   celle[i].dalPalmo);
    g->Inizializza(Skin::Normale);
    mani.push_back(g);
    gruppi.push_back(gruppo->GetTransform());
    GameObject* etichetta = GameObject::Create("Nome");
    etichetta->GetTransform()->SetPosition(centro + Vector3(0, -kRiga * 0.5f + 1.5f, -8));
    auto* testo = etichetta->AddComponent<TextMesh>(celle[i].nome);
    testo->SetCharacterSize(1.5f);
    testo->SetColor(Color::Rgb(40, 44, 60));
  }
  for (int f = 0; f < 6; ++f) Engine::Frame(1.0 / 60.0);
  for (int i = 0; i < n; ++i) celle[i].imposta(mani[static_cast<size_t>(i)]);
  for (int f = 0; f < 24; ++f) Engine::Frame(1.0 / 60.0);
  ASSERT_TRUE(Renderer::ReadPixels(px_, w_, h_));
  ASSERT_TRUE(test::SavePicture("presentation", "hand_poses.png", w_, h_, px_));

  // Cell 1 looks along the bar: its section is a disc, the fingers wrap
  // over its top and down its camera side (-Z), the palm stays behind it.
  const Matrix4& lato = gruppi[1]->LocalToWorldMatrix();
  auto punto = [&](float y, float z) { return Vector3(lato * Vector4(0, y, z, 1)); };
  const float r = TemplateSkin::raggioPiolo;
  const float dito = r + 1.0f;  // the middle of a finger wrapped round the bar
  EXPECT_TRUE(IsBarra(At(punto(0, 0)))) << "the bar's end is in view";
  for (auto [y, z, dove] : {std::tuple{dito, 0.0f, "fingers over the top"},
                            {dito * 0.7f, -dito * 0.7f, "fingers on the camera's upper side"},
                            {-r * 2.5f, r + 1.6f, "the palm behind and below"}}) {
    const Color c = At(punto(y, z));
    EXPECT_FALSE(IsBarra(c)) << dove;
    EXPECT_TRUE(c.r > 0.45f && c.r > c.b + 0.04f) << "skin: " << dove << ": " << c.r << " " << c.g << " " << c.b;
  }
  // Seen from the camera the fingertips lie on the bar's face, the palm hangs
  // below it, and the bar shows on both sides of the hand.
  const Matrix4& fronte = gruppi[0]->LocalToWorldMatrix();
  auto davantiA = [&](float x, float y, float z) { return At(Vector3(fronte * Vector4(x, y, z, 1))); };
  for (float x : {-1.2f, 1.1f}) {
    const Color c = davantiA(x, 0, -r - 0.4f);
    EXPECT_FALSE(IsBarra(c)) << "a fingertip on the bar at x " << x;
  }
  EXPECT_FALSE(IsBarra(davantiA(0, -4, 1))) << "the palm below the bar";
  for (float x : {-7.6f, 7.6f}) EXPECT_TRUE(IsBarra(davantiA(x, 0, 0))) << "the bar beside the hand at x " << x;
}

}  // namespace
}  // namespace vc
