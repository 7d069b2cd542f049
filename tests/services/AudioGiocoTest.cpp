// Sound in the real "Gioco" scene, as the application starts it: the
// synthesiser's loaders registered with the scenes, the level's music found
// under "Musiche/" and faded in, the effect channels there, and the hands'
// moves heard. The null backend counts what was played.
#include "core/Modalita.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "ladder/Giocatore.h"
#include "scenes/ScenaGioco.h"
#include "scenes/Scenes.h"
#include "services/AudioManager.h"
#include "services/MusicManager.h"
#include "services/synth/SynthQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace vc {
namespace {

class AudioGiocoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Audio::ResetForTests();
    // A whole track a frame: the test waits for frames, not for a slow machine's milliseconds.
    budget_ = SynthQueue::FrameBudget();
    SynthQueue::SetFrameBudget(5.0);
    RegisterAllScenes();
  }
  void TearDown() override {
    SynthQueue::SetFrameBudget(budget_);
    ScenaGioco::SetLivello(nullptr);
    ScenaGioco::SetModalita(Modalita::Story);
    Time::SetTimeScale(1);
    Engine::ResetForTests();
    Audio::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60.0);
  }
  static std::string Music() {
    if (!MusicManager::IsCreato()) return "";
    const AudioClipPtr& c = MusicManager::Instance()->audioSource->Clip();
    return c ? c->Name() : "";
  }
  // Frames until the music has a clip (at most `limit`).
  void WaitForMusic(int limit = 240) {
    for (int i = 0; i < limit && Music().empty(); ++i) Frames(1);
  }
  static int Played(const std::string& clip) {
    auto it = Audio::PlayCounts().find(clip);
    return it == Audio::PlayCounts().end() ? 0 : it->second;
  }

  double budget_ = 0;
};

TEST_F(AudioGiocoTest, AStoryLevelFadesInItsEnvironmentsTrackAndTheHandsAreHeard) {
  LogCapture log;
  ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
  WaitForMusic();
  EXPECT_EQ(Music(), "Musiche/Cielo");  // level 1 is in the sky
  EXPECT_FALSE(log.ContainsSubstring("MUSIC MANAGER: Traccia non trovata"));
  MusicManager* music = MusicManager::Instance();
  EXPECT_TRUE(music->isPlaying);
  EXPECT_TRUE(music->audioSource->IsPlaying());
  // One second of fade-in, in real time: the tutorial's time scale 0 must not hold it.
  Time::SetTimeScale(0);
  Frames(75);
  EXPECT_GT(music->volumeMassimo, 0.0f);
  EXPECT_FLOAT_EQ(music->audioSource->Volume(), music->volumeMassimo);
  Time::SetTimeScale(1);

  ASSERT_TRUE(AudioManager::IsCreato());
  EXPECT_EQ(AudioManager::Instance()->canali.size(), 16u);
  auto* giocatore = GameObject::FindObjectOfType<Giocatore>();
  ASSERT_NE(giocatore, nullptr);
  EXPECT_EQ(Played("Suoni/Sali"), 0);
  giocatore->Tap();
  Frames(60);
  EXPECT_GE(Played("Suoni/Sali"), 1);
  EXPECT_FALSE(log.ContainsSubstring("Singleton non trovato"));
  EXPECT_FALSE(log.ContainsSubstring("Synth:"));
}

TEST_F(AudioGiocoTest, ArcadePlaysATrackOfItsOwnListAndASecondLoadKeepsOneSetOfChannels) {
  ScenaGioco::SetModalita(Modalita::Arcade);
  LogCapture log;
  ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
  WaitForMusic();
  EXPECT_EQ(Music().rfind("Musiche/Arcade_", 0), 0u) << Music();
  EXPECT_FALSE(log.ContainsSubstring("MUSIC MANAGER: Traccia non trovata"));
  AudioManager* canali = AudioManager::Instance();

  // The replay loads the scene again: the music manager and the first effect channels stay.
  ScenaGioco::SetModalita(Modalita::Story);
  ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
  Frames(120);
  EXPECT_EQ(AudioManager::Instance(), canali);
  EXPECT_EQ(GameObject::FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(Music(), "Musiche/Cielo");
}

}  // namespace
}  // namespace vc
