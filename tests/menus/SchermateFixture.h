// The menu screens as a player sees them: a real window of a phone's shape, a
// language, a game controller with a save in progress (three story levels
// won, an arcade record, no race time today), the shell's own objects (toast
// pool, router), the menu sky and the screens' templates. Apri opens one
// screen through the router; the checks measure what a picture shows: every
// text inside its box and whole, every control on the screen, every touch
// target at least 48 px at a 360 px width.
#pragma once

#include "core/TipoMenu.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlatformServices.h"
#include "engine/Application.h"
#include "framework/Bottone.h"
#include "menus/CieloMenu.h"
#include "menus/ControllerMenu.h"
#include "menus/MenuInterfaccia.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/ui/EventSystem.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/TemplateShell.h"
#include "scenes/menu/SchermateMenu.h"
#include "shell/Controller.h"
#include "shell/OpzioniManager.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vc::test {

struct FormaTelefono {
  const char* nome;
  int w, h;
  ScreenRect sicura;  // the safe area, pixels from the bottom-left
};

struct ParametriSchermate {
  FormaTelefono forma;
  SystemLanguage lingua;
  const char* codice;
};

inline std::string NomeParametri(const ::testing::TestParamInfo<ParametriSchermate>& i) {
  return std::string(i.param.forma.nome) + "_" + i.param.codice;
}

class SchermateFixture : public ::testing::TestWithParam<ParametriSchermate> {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::ResetForTests();
    const ParametriSchermate& p = GetParam();
    VC_OPEN_TEST_WINDOW(window_, p.forma.w, p.forma.h)
    Screen::SetSafeArea(p.forma.sicura);
    auto servizi = std::make_unique<PlatformServices>();
    servizi->language = p.lingua;
    Application::SetServices(std::move(servizi));
    Controller::salvataggioDisattivato = true;
    controller = Controller::Instance();
    SalvataggioVerticora& s = controller->salvataggio;
    s = SalvataggioVerticora{};
    s.isVergine = false;
    s.listaProgressoLivelli.clear();
    for (int i = 1; i <= 30; ++i) s.listaProgressoLivelli.emplace_back(i);
    s.listaProgressoLivelli[0].stelline = 3;
    s.listaProgressoLivelli[1].stelline = 4;
    s.listaProgressoLivelli[2].stelline = 2;
    s.recordArcade = 250;
    s.dailyReward.arcade = StatoDailyReward::DaRitirareDiamante;
    controller->CaricaListaLivelli();
    TemplateShell::Costruisci(controller);
    GameObject::Create("OpzioniManager")->AddComponent<OpzioniManager>();
    SchermateMenu::Registra();
    // The shell brings its own; a second one would hand every touch over twice (a switch's tap flips it back).
    if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition(Vector3(0, 0, -10));
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::Rgb(54, 92, 196));
    CieloMenu::Costruisci();
    aperta_ = true;
  }
  void TearDown() override {
    Engine::ResetForTests();
    if (aperta_) window_.Close();
    aperta_ = false;
    Controller::salvataggioDisattivato = false;
    Application::SetServices(std::make_unique<PlatformServices>());
    Debug::SetConsoleEnabled(true);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60.0);
  }

  // Opens a screen through the router (the one before it goes) and lets it come in.
  MenuInterfaccia* Apri(TipoMenu tipo, int frames = 60) {
    if (MenuInterfaccia* prima = ControllerMenu::Instance()->menuAttivo.Get()) GameObject::Destroy(prima->GetGameObject());
    Frames(1);
    ControllerMenu::Instance()->CambiaMenu(tipo, nullptr, false, true);
    Frames(frames);
    MenuInterfaccia* m = ControllerMenu::Instance()->menuAttivo.Get();
    EXPECT_NE(m, nullptr) << ControllerMenu::NomeMenu(tipo);
    return m;
  }

  // Saves artifacts/menus/<name>-<shape>-<language>.png and returns the picture.
  Picture Scatta(const std::string& nome) {
    Frames(1);
    Picture p = Picture::Read();
    p.Save("menus", nome + "-" + GetParam().forma.nome + "-" + GetParam().codice + ".png");
    return p;
  }

  // A rectangle's screen box.
  static void Box(const RectTransform* rt, float& x0, float& y0, float& x1, float& y1) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  }

  static bool SottoCarosello(const GameObject* go) {
    for (const Transform* t = go->GetTransform(); t; t = t->Parent())
      if (t->GetGameObject()->Name() == "Blocco") return true;
    return false;
  }

  // Every text shown under `radice` lies whole inside its box and its box on the screen; every
  // control shown lies on the screen and is at least 48 px at a 360 px width. Cards of a carousel
  // count only while centred (their neighbours peek in from the sides on purpose).
  void ControllaImpaginazione(GameObject* radice, const std::string& cosa) {
    ASSERT_NE(radice, nullptr) << cosa;
    const float W = static_cast<float>(Screen::Width()), H = static_cast<float>(Screen::Height());
    const float minimo = 48.0f * W / 360.0f - 0.5f;
    const float tolleranza = 2.0f;
    const std::vector<Text*> testi = radice->GetComponentsInChildren<Text>();
    int controllati = 0;
    for (Text* t : testi) {
      if (!t->GetGameObject()->ActiveInHierarchy() || t->GetText().empty()) continue;
      const bool carosello = SottoCarosello(t->GetGameObject());
      const TextLayoutResult& l = t->Layout();
      const UiRect r = t->GetRectTransform()->Rect();
      EXPECT_FALSE(l.truncated) << cosa << ": \"" << t->GetText() << "\" cut in " << t->GetGameObject()->Name();
      // Glyph quads carry the distance field's margin: the lines' own extents are what must fit.
      for (const TextLine& riga : l.lines) {
        EXPECT_TRUE(riga.left >= r.x - tolleranza && riga.left + riga.width <= r.x + r.width + tolleranza)
            << cosa << ": \"" << t->GetText() << "\" leaves its box (" << t->GetGameObject()->Name() << ": line "
            << riga.left << " + " << riga.width << ", box " << r.x << " + " << r.width << ")";
      }
      if (carosello && !CentroCarosello(t->GetGameObject())) continue;
      float x0, y0, x1, y1;
      Box(t->GetRectTransform(), x0, y0, x1, y1);
      EXPECT_TRUE(x0 >= -1 && y0 >= -1 && x1 <= W + 1 && y1 <= H + 1)
          << cosa << ": \"" << t->GetText() << "\" off screen (" << x0 << "," << y0 << " – " << x1 << "," << y1 << ")";
      ++controllati;
    }
    EXPECT_GT(controllati, 0) << cosa << ": no text shown";
    const std::vector<Bottone*> bottoni = radice->GetComponentsInChildren<Bottone>();
    for (Bottone* b : bottoni) {
      if (!b->GetGameObject()->ActiveInHierarchy()) continue;
      if (SottoCarosello(b->GetGameObject()) && !CentroCarosello(b->GetGameObject())) continue;
      auto* rt = b->GetGameObject()->GetComponent<RectTransform>();
      ASSERT_NE(rt, nullptr);
      float x0, y0, x1, y1;
      Box(rt, x0, y0, x1, y1);
      EXPECT_TRUE(x0 >= -1 && y0 >= -1 && x1 <= W + 1 && y1 <= H + 1)
          << cosa << ": button " << b->GetGameObject()->Name() << " off screen";
      EXPECT_GE(std::min(x1 - x0, y1 - y0), minimo) << cosa << ": button " << b->GetGameObject()->Name() << " too small";
    }
  }

  // Whether an object under a carousel belongs to the card at its centre.
  static bool CentroCarosello(const GameObject* go) {
    const Transform* scheda = go->GetTransform();
    while (scheda->Parent() && scheda->Parent()->GetGameObject()->Name() != "Blocco") scheda = scheda->Parent();
    const Transform* spazio = scheda->Parent() ? scheda->Parent()->Parent() : nullptr;
    if (!spazio) return false;
    return std::fabs(spazio->InverseTransformPoint(scheda->Position()).x) < 0.5f;
  }

  // Pixels that differ from the sky's colours: something is drawn.
  static int PixelDisegnati(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.h; y += 4)
      for (int x = 0; x < p.w; x += 4) {
        const Color c = p.At(x, y);
        n += !(c.b > c.r + 0.15f && c.b > c.g);  // not sky blue
      }
    return n;
  }

  Controller* controller = nullptr;

 private:
  TestWindow window_;
  bool aperta_ = false;
};

// A tall phone of 1080×2400 drawn at half size (the same shape), with a notch above and a home bar below.
inline const FormaTelefono kTelefono720{"720x1280", 720, 1280, {0, 0, 720, 1280}};
inline const FormaTelefono kTelefonoAlto{"1080x2400", 540, 1200, {0, 36, 540, 1200 - 36 - 60}};

}  // namespace vc::test
