// The draw-call sweep: the bot climbs every shipped story and race level, and
// three minutes of Arcade, in the real play scene with the renderer drawing
// every frame at the picture tests' phone size (720×1280: the bot's touches
// and the HUD's layout follow the screen, and with them what is on it), and
// no frame may take more than 40 draw calls. Each case prints its
// peak and the frame it came at; the worst level's peak moment is drawn again
// at phone size by GiocoScreenshotTest's draw-call check. Long: a frame costs
// ten to twenty milliseconds of software GL, some 90,000 frames in all.
#include "core/GiornoDellaSettimana.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ladder/Livello.h"
#include "render/Renderer.h"
#include "tests/support/ScreenshotFixture.h"
#include "tools/content/PartitaBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace vc {
namespace {

constexpr int kChiamateMassime = 40;

struct Caso {
  std::string nome;  // "3", "Lunedi" (Livelli/Livello_ + nome) or "Arcade"
  Modalita modalita;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  int ultimo = 0;
  while (Resources::Exists("Livelli/Livello_" + std::to_string(ultimo + 1))) ++ultimo;
  for (int n = 1; n <= ultimo; ++n) casi.push_back({std::to_string(n), Modalita::Story});
  for (int g = 0; g < 7; ++g)
    casi.push_back({NomeGiornoDellaSettimana(static_cast<GiornoDellaSettimana>(g)), Modalita::Race});
  casi.push_back({"Arcade", Modalita::Arcade});
  return casi;
}

class DrawCallsLong : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::ResetForTests();
    VC_OPEN_TEST_WINDOW(window_, 720, 1280)
  }
  void TearDown() override {
    Engine::ResetForTests();
    window_.Close();
    Debug::SetConsoleEnabled(true);
  }
  test::TestWindow window_;
};

TEST_P(DrawCallsLong, NoFrameOfTheClimbTakesMoreThanTheBudget) {
  const Caso& caso = GetParam();
  long long frame = 0, framePicco = 0;
  int picco = 0, disegnati = 0;
  const auto disegna = [&] {
    Renderer::RenderFrame();
    ++frame;
    ++disegnati;
    if (Renderer::DrawCalls() > picco) {
      picco = Renderer::DrawCalls();
      framePicco = frame;
    }
  };
  EsitoPartitaBot partita;
  if (caso.modalita == Modalita::Arcade) {
    partita = GiocaArcadeConBot(3, 180.0f, {}, 1.0f / 60.0f, disegna);
  } else {
    std::shared_ptr<Livello> livello = CaricaLivelloDaRisorse("Livelli/Livello_" + caso.nome);
    ASSERT_NE(livello, nullptr);
    partita = GiocaLivelloConBot(livello, caso.modalita, {}, 1.0f / 60.0f, 600.0f, disegna);
    // The whole climb was seen: the bot reached the top.
    EXPECT_EQ(partita.bot.esito, BotScalatore::Esito::Vinto) << partita.bot.motivo;
  }
  ASSERT_GT(disegnati, 60);
  std::cout << caso.nome << ": peak " << picco << " draw calls at frame " << framePicco << " of " << frame << "\n";
  EXPECT_LE(picco, kChiamateMassime) << "at frame " << framePicco;
  EXPECT_GT(picco, 5);  // the frames did draw the scene
}

INSTANTIATE_TEST_SUITE_P(Livelli, DrawCallsLong, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                           return info.param.modalita == Modalita::Arcade ? info.param.nome
                                                                          : "Livello_" + info.param.nome;
                         });

}  // namespace
}  // namespace vc
