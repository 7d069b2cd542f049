// The editor mode drawn in a real 1280×720 window (Xvfb and Mesa in CI; the
// test skips only when no window can be opened) on a small level:
// the help bar carries its three lines of keys across the bottom, the slot
// frame is drawn where the cursor's slot is, and the inspection panel opens in
// the top right corner without disturbing the rest of the screen. The
// pictures are saved as artifacts/editor/editor-*.png.
// ci: san (the editor's drawing code, kept in the sanitizer run)
#include "tests/support/ScreenshotFixture.h"
#include "tests/tools/editor/EditorFixture.h"

#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "scenes/TemplatePioli.h"
#include "tools/editor/VistaEditor.h"

#include <algorithm>
#include <cmath>

namespace vc::test {
namespace {

constexpr int kW = 1280, kH = 720;

struct Riquadro {
  int x0, y0, x1, y1;  // pixels from the bottom-left, end excluded
};

float Luce(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

class EditorScreenshotTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    VC_OPEN_TEST_WINDOW(finestra_, kW, kH)
    Screen::SetSize(kW, kH);
  }
  void TearDown() override {
    Engine::ResetForTests();  // the scene goes before the GL context it drew with
    finestra_.Close();
    EditorTest::TearDown();
  }

  static Picture Scatta(int frames) {
    Frames(frames);
    Picture f = Picture::Read();
    EXPECT_EQ(f.w, kW);
    EXPECT_EQ(f.h, kH);
    return f;
  }
  static bool Salva(const std::string& nome, const Picture& f) { return f.Save("editor", nome); }
  // Pixels of the box whose colours differ between the two pictures by more than a few levels.
  static int Diversi(const Picture& a, const Picture& b, const Riquadro& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        const Color p = a.At(x, y), q = b.At(x, y);
        n += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.16f;
      }
    return n;
  }
  template <typename F>
  static int Conta(const Picture& f, const Riquadro& r, F&& prova) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) n += prova(f.At(x, y)) ? 1 : 0;
    return n;
  }
  // The slot frame's box on screen, from the camera that drew it.
  Riquadro BoxCursore() const {
    const Camera* cam = sessione->GetGameObject()->GetComponent<VistaEditor>()->telecamera.Get();
    const float y = 10.0f * static_cast<float>(sessione->Cursore());
    const float mezzo = TemplatePioli::larghezza * 0.5f + 6.0f;
    const Vector3 a = cam->WorldToScreenPoint(Vector3(TemplatePioli::centroX - mezzo, y - 6.0f, -4.0f));
    const Vector3 b = cam->WorldToScreenPoint(Vector3(TemplatePioli::centroX + mezzo, y + 6.0f, -4.0f));
    return {std::clamp(static_cast<int>(std::min(a.x, b.x)), 0, kW), std::clamp(static_cast<int>(std::min(a.y, b.y)), 0, kH),
            std::clamp(static_cast<int>(std::max(a.x, b.x)) + 1, 0, kW),
            std::clamp(static_cast<int>(std::max(a.y, b.y)) + 1, 0, kH)};
  }

 private:
  TestWindow finestra_;
};

TEST_F(EditorScreenshotTest, HelpBarSlotFrameAndInspectionPanelAreOnScreen) {
  // A level of the test's own: a few still kinds above the cursor, nothing that flickers.
  std::vector<DatiPiolo> mappa = Normali(40);
  mappa[5] = DatiPiolo(TipoPiolo::Mezzo);
  mappa[5].lato = DatiPiolo::Lato::Destra;
  mappa[7] = DatiPiolo(TipoPiolo::Spezzato);
  mappa[9] = DatiPiolo(TipoPiolo::Ghost);
  mappa[9].latoCentrale = DatiPiolo::LatoCentrale::Centro;
  Apri(ScriviLivello("foto.json", Livello(mappa)));
  Premi("up,up");
  const Picture aperto = Scatta(45);  // the camera has glided to the cursor
  EXPECT_TRUE(Salva("editor-open.png", aperto));

  // The help bar: a dark band across the bottom with light text along all of its width.
  const Riquadro barra{16, 12, kW - 16, 96};
  const auto chiaro = [](const Color& c) { return Luce(c) > 0.75f; };
  for (int terzo = 0; terzo < 3; ++terzo) {
    const int x0 = barra.x0 + terzo * (barra.x1 - barra.x0) / 3;
    const Riquadro parte{x0, barra.y0, x0 + (barra.x1 - barra.x0) / 3, barra.y1};
    EXPECT_GT(Conta(aperto, parte, chiaro), 400) << "help text in third " << terzo;
  }
  const int pixelBarra = (barra.x1 - barra.x0) * (barra.y1 - barra.y0);
  EXPECT_GT(Conta(aperto, barra, [](const Color& c) { return Luce(c) < 0.3f; }), pixelBarra / 2) << "a dark band";

  // The slot frame: hiding it changes the picture around the cursor's slot and nowhere else.
  VistaEditor* vista = sessione->GetGameObject()->GetComponent<VistaEditor>();
  const Riquadro box = BoxCursore();
  ASSERT_GT(box.x1 - box.x0, 50);
  vista->cursore->GetGameObject()->SetActive(false);
  const Picture senzaCursore = Scatta(1);
  vista->cursore->GetGameObject()->SetActive(true);
  EXPECT_GT(Diversi(aperto, senzaCursore, box), 600) << "the frame is drawn at the cursor's slot";
  const Riquadro sopra{0, std::min(box.y1 + 40, kH), kW, kH};
  EXPECT_LT(Diversi(aperto, senzaCursore, sopra), 50) << "and only there";
  const int verdi = Conta(aperto, box, [](const Color& c) { return c.g > 0.7f && c.r < 0.35f && c.b < 0.35f; });
  EXPECT_GT(verdi, 300) << "in the cursor's colour";

  // I opens the inspection panel in the top right corner; the left side stays as it was.
  Premi("i");
  const Picture ispezione = Scatta(2);
  EXPECT_TRUE(Salva("editor-inspect.png", ispezione));
  const Riquadro pannello{kW - 16 - 430, kH - 16 - 300, kW - 16, kH - 16};
  EXPECT_GT(Diversi(aperto, ispezione, pannello), 430 * 300 / 3);
  EXPECT_GT(Conta(ispezione, pannello, chiaro), 1500) << "the panel's text";
  const Riquadro sinistra{0, 120, kW / 2, kH};
  EXPECT_LT(Diversi(aperto, ispezione, sinistra), 50);

  // C swaps it for the diagnostics, which are shorter: the panel hugs its text.
  Premi("c");
  const Picture diagnosi = Scatta(2);
  EXPECT_TRUE(Salva("editor-diagnostics.png", diagnosi));
  const Riquadro sottoIlPannello{kW - 16 - 430, kH - 16 - 470, kW - 16, kH - 16 - 300};
  EXPECT_LT(Diversi(aperto, diagnosi, sottoIlPannello), 430 * 170 / 4) << "the ladder shows below a short panel";
  EXPECT_GT(Diversi(ispezione, diagnosi, pannello), 2000) << "a different text";

  // Zoomed out three times, the frame and its number still stand out in the cursor's colour.
  Premi("escape,z,z");
  const Picture lontano = Scatta(45);
  EXPECT_TRUE(Salva("editor-zoom3.png", lontano));
  const Riquadro boxLontano = BoxCursore();
  const Riquadro conNumero{std::max(0, boxLontano.x0 - 60), boxLontano.y0 - 10, boxLontano.x1, boxLontano.y1 + 10};
  EXPECT_GT(Conta(lontano, conNumero, [](const Color& c) { return c.g > 0.7f && c.r < 0.35f && c.b < 0.35f; }), 450);
}

}  // namespace
}  // namespace vc::test
