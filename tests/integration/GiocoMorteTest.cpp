// What a death leads to in the loaded "Gioco" scene while no result screens
// exist: in Story and Race the level starts again from its beginning in a
// fresh scene that fades in from black (also for a game controller, whose
// reset mark the new scene consumes); in Arcade the scene stays and the
// arcade result screen is asked for over the post-game overlay; the end of
// an Arcade run shows the end-of-run overlay while its clip is recorded, and
// the clip is shared with the run's challenge link.
#include "core/SfidaArcade.h"
#include "core/TipoMenu.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/PlatformServices.h"
#include "engine/SceneManager.h"
#include "framework/Transizione.h"
#include "presentation/Interfaccia.h"
#include "render/ui/Image.h"
#include "render/ui/Text.h"
#include "services/CanvasSharePartita.h"
#include "services/ClipRegistrata.h"
#include "services/ShareManager.h"
#include "tests/integration/ModesFixture.h"

#include <filesystem>
#include <string>

namespace vc::test {
namespace {

class GiocoMorteTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    ScenaGioco::Registra();
  }

  // Loads the registered scene the way the game does and lets it settle.
  void Carica(Modalita modalita, int pioli = 30) {
    ScenaGioco::SetModalita(modalita);
    if (modalita != Modalita::Arcade) {
      auto livello = std::make_shared<Livello>(Piana(pioli));
      livello->nome = "Livelli/Prova";
      ScenaGioco::SetLivello(livello);
      if (controllerDiGioco) controllerDiGioco->livelloDaCaricare = livello;
    }
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Frames(3);
    ASSERT_NO_FATAL_FAILURE(Aggancia());
  }
  void Aggancia() {
    controller = GameObject::FindObjectOfType<ControllerLivello>();
    ASSERT_NE(controller, nullptr);
    giocatore = controller->giocatore.Get();
    hud = controller->interfaccia.Get();
    ASSERT_TRUE(giocatore && hud);
  }

  Interfaccia* hud = nullptr;
};

TEST_F(GiocoMorteTest, ADeathInStoryOrRaceStartsTheLevelAgainInAFreshSceneThatFadesIn) {
  struct Caso {
    const char* nome;
    Modalita modalita;
    bool controllerDiGioco;
  };
  const Caso casi[] = {{"story", Modalita::Story, false},
                       {"race", Modalita::Race, false},
                       {"story with a game controller", Modalita::Story, true}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Engine::ResetForTests();  // scenes and singletons too
    ScenaGioco::Registra();
    controllerDiGioco = c.controllerDiGioco ? CreaController(c.modalita) : nullptr;
    ASSERT_NO_FATAL_FAILURE(Carica(c.modalita));
    const float destraIniziale = Destra(), sinistraIniziale = Sinistra();
    for (int i = 0; i < 4; ++i) Tap();
    ASSERT_GT(Destra() + Sinistra(), destraIniziale + sinistraIniziale + 30);

    Ref<ControllerLivello> vecchio(controller);
    giocatore->Muori(TipoMorte::Caduta);
    Secondi(0.5);
    ASSERT_TRUE(vecchio.Get());  // the fall shows first, under the death fade
    EXPECT_TRUE(hud->faderMorte->GetGameObject()->ActiveSelf());
    for (int i = 0; i < 180 && vecchio.Get(); ++i) Frames(1);  // the fade covers the screen, then the reload
    ASSERT_EQ(vecchio.Get(), nullptr);  // the old scene is gone
    Frames(3);
    ASSERT_NO_FATAL_FAILURE(Aggancia());
    EXPECT_EQ(controller->modalita, c.modalita);
    EXPECT_FALSE(giocatore->isMorto);
    EXPECT_FLOAT_EQ(Destra(), destraIniziale);  // back at the beginning of the level
    EXPECT_FLOAT_EQ(Sinistra(), sinistraIniziale);
    EXPECT_TRUE(hud->faderIniziale->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hud->faderIniziale->isDisappearing);
    EXPECT_FALSE(hud->faderMorte->GetGameObject()->ActiveSelf());
    if (controllerDiGioco) {
      EXPECT_FALSE(controllerDiGioco->isResetting);  // taken by the new scene
    }
    Secondi(1.0);
    EXPECT_FALSE(hud->faderIniziale->GetGameObject()->ActiveSelf());

    Tap();  // and the new run climbs
    EXPECT_GT(Destra() + Sinistra(), destraIniziale + sinistraIniziale + 15);
  }
}

TEST_F(GiocoMorteTest, ADeathInArcadeOpensTheArcadeResultWithoutAReload) {
  AmbientazioniPiane();
  ASSERT_NO_FATAL_FAILURE(Carica(Modalita::Arcade));
  std::vector<TipoMenu> aperti;
  hud->apriMenu.AddPersistent([&](TipoMenu m) { aperti.push_back(m); });
  for (int i = 0; i < 4; ++i) Tap();
  Ref<ControllerLivello> stesso(controller);
  giocatore->Muori(TipoMorte::Caduta);
  Secondi(2.5);
  ASSERT_EQ(stesso.Get(), controller);  // the same scene
  EXPECT_EQ(aperti, std::vector<TipoMenu>{TipoMenu::PostArcade});
  EXPECT_FALSE(hud->bloccoGioco->ActiveSelf());
  EXPECT_TRUE(hud->bloccoPostGioco->ActiveSelf());
  EXPECT_FALSE(hud->faderMorte->GetGameObject()->ActiveSelf());
}

// A share sheet that keeps the texts it is handed and says yes.
class FoglioCondivisione : public PlatformServices {
 public:
  void ShareFile(const std::string& path, const std::string& text, const std::string& subject,
                 std::function<void(bool)> done) override {
    testi.push_back(text);
    PlatformServices::ShareFile(path, text, subject, std::move(done));
  }
  std::vector<std::string> testi;
};

TEST_F(GiocoMorteTest, AnArcadeRunEndsWithItsOverlayInTheClipAndIsSharedWithItsChallengeLink) {
  const std::filesystem::path cartella =
      std::filesystem::temp_directory_path() / ("vc-condivisione-" + std::to_string(::getpid()));
  std::filesystem::remove_all(cartella);
  FileSystem::SetDataPath(cartella.string());
  auto foglio = std::make_unique<FoglioCondivisione>();
  FoglioCondivisione* f = foglio.get();
  Application::SetServices(std::move(foglio));
  ShareManager* share = ShareManager::Instance();
  AmbientazioniPiane();
  ASSERT_NO_FATAL_FAILURE(Carica(Modalita::Arcade));
  CanvasSharePartita* overlay = controller->canvasShare.Get();
  ASSERT_NE(overlay, nullptr);
  GameObject* contenuto = overlay->transizione->GetGameObject();
  EXPECT_FALSE(contenuto->ActiveSelf());  // not during play
  for (int i = 0; i < 4; ++i) Tap();
  ASSERT_TRUE(share->isRecordingPartita);  // from the first move on

  // Without a renderer the frames are fed by hand, one a frame, as the screen's would be.
  ClipRecorder& recorder = share->RecorderPartita();
  const ClipRecorder::Frame frame(static_cast<size_t>(recorder.Width()) * recorder.Height() * 4, 90);
  giocatore->Muori(TipoMorte::Caduta);
  bool vistoNellaRegistrazione = false;
  for (int i = 0; i < 150 && share->isRecordingPartita; ++i) {
    recorder.Push(frame, recorder.Width(), recorder.Height());
    vistoNellaRegistrazione |= contenuto->ActiveInHierarchy();
    Frames(1);
  }
  ASSERT_FALSE(share->isRecordingPartita);
  EXPECT_TRUE(vistoNellaRegistrazione);
  Secondi(1.0);
  EXPECT_FALSE(contenuto->ActiveSelf());  // gone once the recording has ended

  const std::string metri = std::to_string(controller->metriPercorsi);
  EXPECT_EQ(overlay->scrittaPunteggio->GetText(), metri);
  EXPECT_EQ(overlay->ombraScrittaPunteggio->GetText(), metri);
  EXPECT_EQ(overlay->scrittaTitolo->GetText(), overlay->stringaMetri.GetStringaTradotta());
  EXPECT_FALSE(overlay->scrittaTitolo->GetText().empty());
  EXPECT_EQ(overlay->icona->GetSprite(), overlay->iconaArcade);

  ASSERT_NE(controller->clipRegistrata, nullptr);
  EXPECT_GT(controller->clipRegistrata->NumeroFrame(), 30u);
  const std::string link = SfidaArcade::ParametriLink(controller->risultatiArcade.seme);
  EXPECT_EQ(controller->clipRegistrata->testoCondivisione,
            SfidaArcade::TestoCondivisione(controller->metriPercorsi, controller->risultatiArcade.seme));
  share->EsportaGif(controller->clipRegistrata);
  for (int i = 0; i < 600 && share->isExportingGIF; ++i) Frames(1);
  ASSERT_EQ(f->testi.size(), 1u);
  EXPECT_NE(f->testi[0].find(link), std::string::npos) << f->testi[0];
  EXPECT_EQ(f->testi[0].rfind("Verticora " + metri + " m", 0), 0u) << f->testi[0];

  Application::SetServices(std::make_unique<PlatformServices>());
  FileSystem::SetDataPath("");
  std::filesystem::remove_all(cartella);
}

}  // namespace
}  // namespace vc::test
