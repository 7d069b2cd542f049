// Sound effects on the sixteen channels of the audio manager (null audio
// backend): where a sound goes, the cap of simultaneous sounds, the random
// spread of pitch, arrays of clips, and the one entry point the game uses.
#include "services/AudioManager.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace vc {
namespace {

AudioClipPtr Clip(const std::string& name, double seconds = 5) {
  return AudioClip::Create(name, 1, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f));
}

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Audio::ResetForTests();
    manager_ = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  }
  void TearDown() override {
    Engine::ResetForTests();
    Audio::ResetForTests();
  }
  std::string On(int channel) const {
    const AudioClipPtr& c = manager_->canali[static_cast<size_t>(channel)]->Clip();
    return c ? c->Name() : "";
  }
  void Fill(int count) {
    for (int i = 0; i < count; ++i) manager_->Play(Clip("s" + std::to_string(i)));
  }

  AudioManager* manager_ = nullptr;
};

TEST_F(AudioManagerTest, SoundsTakeTheFirstSilentChannelUntilTheCapDropsTheRest) {
  ASSERT_EQ(manager_->canali.size(), 16u);
  for (AudioSource* c : manager_->canali) {
    EXPECT_FALSE(c->Loop());
    EXPECT_FALSE(c->PlayOnAwake());
    EXPECT_EQ(c->GetGameObject(), manager_->GetGameObject());
  }
  Fill(16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(On(i), "s" + std::to_string(i));
    EXPECT_TRUE(manager_->IsChannelPlaying(i));
  }
  // The cap is reached: the 17th sound is dropped, whatever channel it asks for.
  manager_->Play(Clip("extra"), 1, 0, 1, 3);
  EXPECT_EQ(On(3), "s3");
  // Without the cap it cuts off the sound of the channel it asked for.
  manager_->limitaSuoniContemporanei = false;
  manager_->Play(Clip("extra"), 1, 0, 1, 3);
  EXPECT_EQ(On(3), "extra");
  EXPECT_EQ(On(0), "s0");

  // A lower cap counts only up to itself.
  manager_->limitaSuoniContemporanei = true;
  manager_->maxSuoniContemporanei = 4;
  for (AudioSource* c : manager_->canali) c->SetClip(nullptr);
  Fill(6);
  EXPECT_EQ(On(3), "s3");
  EXPECT_EQ(On(4), "");
  // Finished sounds free their channels.
  for (int i = 0; i < 50; ++i) Engine::Frame(0.2);
  EXPECT_FALSE(manager_->IsChannelPlaying(0));
  manager_->Play(Clip("later"));
  EXPECT_EQ(On(0), "later");
}

TEST_F(AudioManagerTest, ChannelChoiceTable) {
  struct Case {
    const char* what;
    int busy;       // channels 0 … busy-1 play something
    int channel;
    bool waitForComplete, playOnEmptyChannel;
    int expected;   // channel that gets the sound, -1: none
  };
  const Case cases[] = {
      {"first silent channel", 3, 0, false, true, 3},
      {"asked channel when not looking for a silent one", 3, 7, false, false, 7},
      {"past the last channel is the last", 0, 40, false, false, 15},
      {"negative is the first", 0, -2, false, false, 0},
      {"busy channel cut off", 3, 1, false, false, 1},
      {"waits for a busy channel: nothing", 3, 1, true, false, -1},
      {"waits, channel free", 3, 5, true, false, 5},
      {"waits for a busy channel even when others are free", 3, 2, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (AudioSource* s : manager_->canali) {
      s->Stop();
      s->SetClip(nullptr);
    }
    Fill(c.busy);
    manager_->Play(Clip("new"), 1, 0, 0.5f, c.channel, c.waitForComplete, c.playOnEmptyChannel);
    int got = -1;
    for (int i = 0; i < 16; ++i)
      if (On(i) == "new") got = i;
    EXPECT_EQ(got, c.expected);
    if (got >= 0) {
      EXPECT_FLOAT_EQ(manager_->canali[static_cast<size_t>(got)]->Volume(), 0.5f);
      EXPECT_TRUE(manager_->IsChannelPlaying(got));
    }
  }
}

TEST_F(AudioManagerTest, RandomPitchSpreadsEvenlyAroundThePitchAndNoSpreadDrawsNothing) {
  manager_->limitaSuoniContemporanei = false;
  Random::Seed(7);
  std::vector<float> pitches;
  for (int i = 0; i < 400; ++i) {
    manager_->Play(Clip("tick", 0.01), 1.5f, 0.2f, 1, 0, false, false);
    pitches.push_back(manager_->canali[0]->Pitch());
  }
  auto [lo, hi] = std::minmax_element(pitches.begin(), pitches.end());
  EXPECT_GE(*lo, 1.3f - 1e-5f);
  EXPECT_LE(*hi, 1.7f + 1e-5f);
  EXPECT_LT(*lo, 1.34f);  // both ends are reached
  EXPECT_GT(*hi, 1.66f);
  double mean = 0;
  for (float p : pitches) mean += p;
  EXPECT_NEAR(mean / pitches.size(), 1.5, 0.02);
  int below = static_cast<int>(std::count_if(pitches.begin(), pitches.end(), [](float p) { return p < 1.5f; }));
  EXPECT_NEAR(below, 200, 40);

  // PlayWithRandomPitch spreads by 0.1; a plain Play keeps the pitch and leaves the random sequence alone.
  manager_->PlayWithRandomPitch(Clip("tock", 0.01));
  EXPECT_EQ(On(1), "tock");  // channel 0 is still busy: the first silent one
  EXPECT_NEAR(manager_->canali[1]->Pitch(), 1.0f, 0.1f + 1e-5f);
  Random::Seed(11);
  manager_->Play(Clip("plain", 0.01), 0.8f, 0, 1, 0, false, false);
  EXPECT_FLOAT_EQ(manager_->canali[0]->Pitch(), 0.8f);
  float next = Random::Value();
  Random::Seed(11);
  EXPECT_EQ(Random::Value(), next);
}

TEST_F(AudioManagerTest, AnArrayPlaysOneOfItsClipsAndAnEmptyOneNothing) {
  manager_->limitaSuoniContemporanei = false;
  std::vector<AudioClipPtr> yawns{Clip("y1", 0.01), Clip("y2", 0.01), Clip("y3", 0.01)};
  std::map<std::string, int> seen;
  Random::Seed(3);
  for (int i = 0; i < 60; ++i) {
    AudioManagerExtensionMethod::Play(yawns, 1, 0, 1, 0, false, false);
    ++seen[On(0)];
  }
  EXPECT_EQ(seen.size(), 3u);
  for (auto& [name, n] : seen) EXPECT_GT(n, 5) << name;

  for (AudioSource* s : manager_->canali) s->SetClip(nullptr);
  LogCapture log;
  AudioManagerExtensionMethod::Play(std::vector<AudioClipPtr>{});
  for (int i = 0; i < 16; ++i) EXPECT_EQ(On(i), "");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioManagerTest, UnknownChannelsAndAMissingManagerAreLoggedNotFatal) {
  LogCapture log;
  EXPECT_FALSE(manager_->IsChannelPlaying(16));
  EXPECT_TRUE(log.Contains("AUDIO MANAGER: Non esiste il canale numero 16"));
  EXPECT_FALSE(manager_->IsChannelPlaying(-1));
  EXPECT_TRUE(log.Contains("AUDIO MANAGER: Non esiste il canale numero -1"));

  Engine::ResetForTests();
  AudioManagerExtensionMethod::Play(Clip("orphan"));
  EXPECT_TRUE(log.Contains("Singleton non trovato! Proseguo comunque."));
}

}  // namespace
}  // namespace vc
