// Sharing a clip: the export ends every time — shared, or failed with the
// spinner gone, menu input back and the player told — whether the clip is
// missing, the share sheet refuses or nothing answers; the new hand's pose
// (a left hand mirrored), the date stamp and the end-of-run overlay.
#include "services/ShareManager.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlatformServices.h"
#include "engine/Transform.h"
#include "render/GifWriter.h"
#include "core/GiornoDellaSettimana.h"
#include "render/Sprite.h"
#include "render/ui/Image.h"
#include "services/BollinoData.h"
#include "services/CanvasSharePartita.h"
#include "services/ClipRegistrata.h"
#include "tests/support/FreshEngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vc {
namespace {

// A share sheet that answers as told: true, false, or never.
class ShareSheet : public PlatformServices {
 public:
  // Never drops the done callback without calling it, so an export handed to such a sheet can end
  // only through the manager's own time limit.
  enum class Answer { Yes, No, Never };
  explicit ShareSheet(Answer a) : answer_(a) {}
  // Yes and No go through the base class and keep its handling of the file, but the bool it
  // reports is ignored and the chosen answer is passed to done instead. Never returns before that
  // call, so it has to record the path in the inherited sharedFiles itself.
  void ShareFile(const std::string& path, const std::string& text, const std::string& subject,
                 std::function<void(bool)> done) override {
    texts.push_back(text + "|" + subject);
    if (answer_ == Answer::Never) {
      sharedFiles.push_back(path);
      return;
    }
    PlatformServices::ShareFile(path, text, subject, [done, ok = answer_ == Answer::Yes](bool) { done(ok); });
  }
  std::vector<std::string> texts;

 private:
  Answer answer_;
};

// Builds a clip of 12 x 20 pixels at 4 bytes each, 960 bytes a frame. Each frame has one fill
// value, 30 more than the last (0, 30, 60, 90 for four frames), so a lost or swapped frame changes
// the encoded file. From the tenth frame the value wraps past 255.
std::shared_ptr<ClipRegistrata> SmallClip(int frames) {
  std::vector<ClipRegistrata::Frame> f;
  for (int i = 0; i < frames; ++i) f.emplace_back(static_cast<size_t>(12 * 20 * 4), static_cast<uint8_t>(i * 30));
  return std::make_shared<ClipRegistrata>(12, 20, 5, std::move(f));
}

// Records what the share manager announces, one list per event and in order of arrival, so a test
// can compare a whole sequence such as spinner on, then off, and not just the final state.
class ShareManagerTest : public test::FreshEngineFixture<> {
 protected:
  void SetUp() override {
    FreshEngineFixture::SetUp();
    // The process id in the folder name keeps test processes running side by side out of each
    // other's files; the removal below clears what an earlier process with the same id may have
    // left.
    dir_ = std::filesystem::temp_directory_path() / ("vc-share-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    FileSystem::SetDataPath(dir_.string());
    share_ = ShareManager::Instance();
    // The listeners capture this fixture, which gtest destroys after its one test, so none of
    // these events may fire once TearDown is over.
    share_->eventoSpinner.AddPersistent([this](bool on) { spinner_.push_back(on); });
    share_->eventoInterazioneMenu.AddPersistent([this](bool on) { input_.push_back(on); });
    share_->eventoEsportazioneFallita.AddPersistent([this](const std::string& e) { errors_.push_back(e); });
    share_->eventoEsportazioneFinita.AddPersistent([this](bool ok, const std::string&) { outcomes_.push_back(ok); });
  }
  void TearDown() override {
    Application::SetServices(nullptr);
    ClipEncoder::ResetForTests();
    FreshEngineFixture::TearDown();
    // The data path is moved off the temporary folder before the folder is deleted.
    FileSystem::SetDataPath("");
    std::filesystem::remove_all(dir_);
  }
  void Frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
  std::filesystem::path dir_;
  ShareManager* share_ = nullptr;
  std::vector<bool> spinner_, input_, outcomes_;
  std::vector<std::string> errors_;
};

TEST_F(ShareManagerTest, AClipIsEncodedOffTheCallWrittenAndHandedToTheShareSheet) {
  auto sheet = std::make_unique<ShareSheet>(ShareSheet::Answer::Yes);
  // Application takes ownership of the sheet, so this plain pointer is good only until the
  // services are replaced, which happens in TearDown.
  ShareSheet* s = sheet.get();
  Application::SetServices(std::move(sheet));
  auto clip = SmallClip(4);
  share_->EsportaGif(clip);
  EXPECT_TRUE(share_->isExportingGIF);
  // No frame has run yet: the spinner and the input block have to be announced inside the
  // EsportaGif call itself.
  EXPECT_EQ(spinner_, std::vector<bool>{true});
  EXPECT_EQ(input_, std::vector<bool>{false});
  share_->EsportaGif(clip);  // a second one while the first runs is refused
  Frames(10);
  EXPECT_FALSE(share_->isExportingGIF);
  EXPECT_EQ(outcomes_, std::vector<bool>{true});
  EXPECT_EQ(spinner_, (std::vector<bool>{true, false}));
  EXPECT_EQ(input_, (std::vector<bool>{false, true}));
  EXPECT_TRUE(errors_.empty());
  const std::string path = FileSystem::Join(dir_.string(), "Verticora.gif");
  ASSERT_EQ(s->sharedFiles, std::vector<std::string>{path});
  // The part after the bar is the subject, which is empty here. A single entry also shows that the
  // refused second export never reached the sheet.
  EXPECT_EQ(s->texts, std::vector<std::string>{"Verticora|"});
  auto bytes = FileSystem::ReadText(path);
  ASSERT_TRUE(bytes);
  // Comparing with a direct encode of the same frames checks that size, frame order, the clip's 5
  // and the manager's quality setting all reach the writer unchanged.
  EXPECT_EQ(*bytes, GifWriter::Encode(12, 20, *clip->Frames(), 5, share_->qualitaEsportazioneGIF));
}

TEST_F(ShareManagerTest, EveryFailureEndsTheExportAndGivesInputBack) {
  struct Case {
    const char* name;
    ShareSheet::Answer answer;
    int frames;      // 0: no clip at all
    int waitFrames;  // frames of 1/60 s before looking
    const char* error;
  };
  // The waits are set against the limit of 1 s given in the loop. Ten frames are about 0.17 s, so
  // a refusal must be reported well before the limit; 70 frames are about 1.17 s, just past it.
  const Case cases[] = {
      {"no clip", ShareSheet::Answer::Yes, 0, 1, "nessuna clip registrata"},
      {"share sheet refuses", ShareSheet::Answer::No, 3, 10, "la condivisione non è riuscita"},
      {"nothing answers", ShareSheet::Answer::Never, 3, 70, "tempo scaduto"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Application::SetServices(std::make_unique<ShareSheet>(c.answer));
    // The same manager and listeners serve every case, so the lists are emptied to hold only this
    // case's events.
    spinner_.clear(), input_.clear(), outcomes_.clear(), errors_.clear();
    share_->tempoMassimoEsportazione = 1;
    share_->EsportaGif(c.frames ? SmallClip(c.frames) : nullptr);
    Frames(c.waitFrames);
    EXPECT_FALSE(share_->isExportingGIF);
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
    EXPECT_EQ(errors_, std::vector<std::string>{c.error});
    // Input comes back as often as it was blocked, and is never left blocked.
    EXPECT_EQ(input_.size(), spinner_.size());
    // An export without a clip may end before it blocks anything, leaving both lists empty, and
    // back() on an empty vector is undefined.
    if (!input_.empty()) {
      EXPECT_TRUE(input_.back());
      EXPECT_FALSE(spinner_.back());
    }
  }
  // After the failures a new export still works.
  Application::SetServices(std::make_unique<ShareSheet>(ShareSheet::Answer::Yes));
  outcomes_.clear();
  share_->EsportaGif(SmallClip(2));
  Frames(10);
  EXPECT_EQ(outcomes_, std::vector<bool>{true});
}

TEST_F(ShareManagerTest, TheNewHandIsPosedUnderTheSetAndALeftHandIsMirrored) {
  GameObject* set = GameObject::Create("SetNewHand");
  set->SetActive(false);
  share_->setNewHand.Reset(set);
  std::vector<Skin> posed;
  // Stands in for the real posing. The scale of 2 shows that mirroring flips the sign of x and
  // keeps the size, giving -2, where a fixed -1 would fail. The lambda refers to the local list
  // posed, so it must not be called after this test's body ends.
  share_->posaMano = [&](Skin skin, Transform* parent) {
    posed.push_back(skin);
    GameObject* hand = GameObject::Create("Mano", parent);
    hand->GetTransform()->SetLocalScale({2, 2, 2});
    return hand;
  };
  // The left hand goes first, so the right hand after it also shows that the mirroring does not
  // carry over to the next recording.
  for (TipoMano tipo : {TipoMano::Sinistra, TipoMano::Destra}) {
    share_->RegistraClipMano(Skin{}, tipo, nullptr);
    share_->RegistraClipMano(Skin{}, tipo, nullptr);  // ignored while a hand is being recorded
    Frames(2);
    GameObject* hand = share_->manoSpawnata.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(set->ActiveSelf());
    EXPECT_EQ(hand->GetTransform()->Parent(), set->GetTransform());
    EXPECT_FLOAT_EQ(hand->GetTransform()->LocalScale().x, tipo == TipoMano::Sinistra ? -2.0f : 2.0f);
    EXPECT_FLOAT_EQ(hand->GetTransform()->LocalScale().y, 2.0f);
    Frames(70);  // one second of real time, and the set goes
    EXPECT_FALSE(share_->isRecordingMano);
    EXPECT_FALSE(set->ActiveSelf());
  }
  // Four requests were made, two for each hand; two poses mean that the repeated ones were dropped
  // before posing.
  EXPECT_EQ(posed.size(), 2u);
}

// One component is asked under three languages, so the language has to be read at each call and
// not kept from the first.
TEST_F(ShareManagerTest, TheDateStampReadsDayMonthYearInTheDevicesLanguage) {
  BollinoData* bollino = GameObject::Create("Bollino")->AddComponent<BollinoData>();
  std::tm marzo{};
  // std::tm counts months from 0, so 2 is March and 11 below is December; years count from 1900,
  // so 2027 is stored as 127. Days start at 1.
  marzo.tm_mday = 3;
  marzo.tm_mon = 2;
  marzo.tm_year = 2027 - 1900;
  Application::Services().language = SystemLanguage::English;
  EXPECT_EQ(bollino->Testo(marzo), "3 March 2027");
  Application::Services().language = SystemLanguage::Italian;
  EXPECT_EQ(bollino->Testo(marzo), "3 marzo 2027");
  marzo.tm_mon = 11;
  marzo.tm_mday = 31;
  Application::Services().language = SystemLanguage::German;
  EXPECT_EQ(bollino->Testo(marzo), "31 Dezember 2027");
}

TEST_F(ShareManagerTest, TheEndOfRunOverlayShowsEachModesIconColourTitleAndScore) {
  GameObject* go = GameObject::Create("Overlay");
  auto* o = go->AddComponent<CanvasSharePartita>();
  auto testo = [go](const char* nome) { return GameObject::Create(nome, go->GetTransform())->AddComponent<Text>(); };
  o->scrittaTitolo.Reset(testo("Titolo"));
  o->ombraScrittaTitolo.Reset(testo("OmbraTitolo"));
  o->scrittaPunteggio.Reset(testo("Punteggio"));
  o->ombraScrittaPunteggio.Reset(testo("OmbraPunteggio"));
  o->icona.Reset(GameObject::Create("Icona", go->GetTransform())->AddComponent<Image>());
  o->disco.Reset(GameObject::Create("Disco", go->GetTransform())->AddComponent<Image>());
  BollinoData* bollino = GameObject::Create("Data", go->GetTransform())->AddComponent<BollinoData>();
  bollino->scritta.Reset(testo("Scritta"));
  o->bollinoData.Reset(bollino);
  // Blank sprites are enough, since the check below compares pointers: each mode must show its own
  // object.
  o->iconaStoria = std::make_shared<Sprite>();
  o->iconaArcade = std::make_shared<Sprite>();
  o->iconaRace = std::make_shared<Sprite>();
  // In the order Story, Arcade, Race; the colore index of each case below points into this list.
  o->coloriModalita = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
  o->stringaLivello = *StringaTradotta::Carica("Testi/Interfaccia/Livello");
  o->stringaMetri = *StringaTradotta::Carica("Testi/Menu/Metri");
  // Pushed in enum order, so a weekday's number is also its index in the list, as the lookup with
  // Oggi() below relies on.
  for (int g = 0; g < 7; ++g)
    o->stringheGiorni.push_back(*StringaTradotta::Carica("Testi/Giorni/" + NomeGiornoDellaSettimana(static_cast<GiornoDellaSettimana>(g))));
  // Must come before the expected titles are built, because GetStringaTradotta gives the text for
  // the current language.
  Application::Services().language = SystemLanguage::English;

  struct Caso {
    Modalita modalita;
    std::string punteggio, titolo;
    std::shared_ptr<Sprite> icona;
    size_t colore;
  };
  // The Race title is the current weekday, so the expected text is looked up when the test runs
  // and not written out.
  const std::string oggi = o->stringheGiorni[static_cast<size_t>(Oggi())].GetStringaTradotta();
  const Caso casi[] = {{Modalita::Story, "15", "LEVEL", o->iconaStoria, 0},
                       {Modalita::Arcade, "123", o->stringaMetri.GetStringaTradotta(), o->iconaArcade, 1},
                       {Modalita::Race, "12:12:28", oggi, o->iconaRace, 2}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.punteggio);
    // Reset for each mode, so the date checked at the end of the pass comes from this Imposta call
    // and not from the one before.
    bollino->scritta->SetText("");
    o->Imposta(c.modalita, c.punteggio);
    // Two of the expected titles come from the translations; if those were empty, the comparisons
    // below could pass with no title shown.
    EXPECT_FALSE(c.titolo.empty());
    EXPECT_EQ(o->scrittaTitolo->GetText(), c.titolo);
    EXPECT_EQ(o->ombraScrittaTitolo->GetText(), c.titolo);
    EXPECT_EQ(o->scrittaPunteggio->GetText(), c.punteggio);
    EXPECT_EQ(o->ombraScrittaPunteggio->GetText(), c.punteggio);
    EXPECT_EQ(o->icona->GetSprite(), c.icona);
    EXPECT_EQ(o->disco->GetColor(), o->coloriModalita[c.colore]);
    EXPECT_EQ(o->scrittaTitolo->GetColor(), o->coloriModalita[c.colore]);
    EXPECT_FALSE(bollino->scritta->GetText().empty());  // today's date
  }
  // The weekdays are told apart (Monday first), and a day outside the week has no name.
  EXPECT_EQ(o->Titolo(Modalita::Race, 0), "MONDAY");
  EXPECT_EQ(o->Titolo(Modalita::Race, 6), "SUNDAY");
  // Seven names fill indexes 0 to 6, so 7 is the first past the end and has to be caught before
  // the list is read.
  EXPECT_EQ(o->Titolo(Modalita::Race, 7), "");
}

}  // namespace
}  // namespace vc
