// Sources, the listener and clip loading on the null backend, driven by the
// real frame loop: what game logic sees of sound without a device.
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NullAudioBackend.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

AudioClipPtr Tone(std::string name, double seconds, int channels = 1, int rate = 1000) {
  size_t frames = static_cast<size_t>(seconds * rate);
  return AudioClip::Create(std::move(name), channels, rate, std::vector<float>(frames * channels, 0.25f));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Audio::ResetForTests();
    auto backend = std::make_unique<NullAudioBackend>();
    null_ = backend.get();
    Audio::SetBackend(std::move(backend));
    source_ = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    Engine::ResetForTests();
    Audio::ResetForTests();
  }
  // Real seconds in frames of 0.1 s (well under the frame cap).
  static void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 10 + 0.5); i < n; ++i) Engine::Frame(0.1);
  }

  NullAudioBackend* null_ = nullptr;
  AudioSource* source_ = nullptr;
};

TEST(AudioClipTest, CreateChecksTheFormat) {
  Debug::SetConsoleEnabled(false);
  struct Case { int channels, rate; size_t samples; bool ok; };
  const Case cases[] = {
      {1, 44100, 44100, true}, {2, 48000, 96000, true}, {2, 8000, 3, false},  // half a frame
      {0, 44100, 10, false},   {3, 44100, 9, false},    {1, 0, 10, false},  {1, -5, 10, false},
      {1, 44100, 0, true},  // empty clips are legal and last 0 s
  };
  for (const Case& c : cases) {
    LogCapture log;
    AudioClipPtr clip = AudioClip::Create("x", c.channels, c.rate, std::vector<float>(c.samples));
    EXPECT_EQ(clip != nullptr, c.ok) << c.channels << " ch " << c.rate << " Hz " << c.samples;
    EXPECT_EQ(log.ContainsSubstring("AudioClip: cannot make \"x\""), !c.ok);
  }
  AudioClipPtr stereo = AudioClip::Create("s", 2, 4000, std::vector<float>(4000));
  EXPECT_EQ(stereo->Samples(), 2000);
  EXPECT_DOUBLE_EQ(stereo->Length(), 0.5);
  EXPECT_NE(stereo->Id(), AudioClip::Create("s", 2, 4000, {})->Id());
}

TEST_F(AudioTest, PlaybackFollowsPitchAndLoopInRealTime) {
  struct Case { float pitch; bool loop; double after; bool playing; double time; };
  const Case cases[] = {
      {1, false, 0.5, true, 0.5},  {1, false, 1.2, false, 0},
      {2, false, 0.4, true, 0.8},  {2, false, 0.6, false, 0},
      {0.5f, false, 1.5, true, 0.75},
      {1, true, 2.3, true, 0.3},   {3, true, 1.1, true, 0.3},
  };
  AudioClipPtr clip = Tone("beep", 1.0);
  for (const Case& c : cases) {
    source_->SetClip(clip);
    source_->SetPitch(c.pitch);
    source_->SetLoop(c.loop);
    source_->Play();
    Run(c.after);
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop << " after " << c.after);
    EXPECT_EQ(source_->IsPlaying(), c.playing);
    EXPECT_NEAR(source_->Time(), c.time, 1e-6);
    source_->Stop();
  }
}

TEST_F(AudioTest, TimeScaleZeroDoesNotHoldSoundBack) {
  source_->SetClip(Tone("beep", 0.5));
  source_->Play();
  Time::SetTimeScale(0);
  Run(0.6);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, PauseFreezesThePositionAndUnPauseResumesIt) {
  source_->SetClip(Tone("beep", 1.0));
  source_->Play();
  Run(0.3);
  source_->Pause();
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_TRUE(source_->IsPaused());
  Run(5);
  EXPECT_NEAR(source_->Time(), 0.3, 1e-6);
  source_->UnPause();
  Run(0.5);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_NEAR(source_->Time(), 0.8, 1e-6);
  Run(0.3);
  EXPECT_FALSE(source_->IsPlaying());
  // Pausing a finished source is not a pause: UnPause must not revive it.
  source_->Pause();
  EXPECT_FALSE(source_->IsPaused());
}

TEST_F(AudioTest, TimeSetWhileStoppedIsWherePlayStartsAndStopRewinds) {
  source_->SetClip(Tone("beep", 1.0));
  source_->SetTime(0.75);
  EXPECT_NEAR(source_->Time(), 0.75, 1e-9);
  source_->Play();
  Run(0.2);
  EXPECT_NEAR(source_->Time(), 0.95, 1e-6);
  source_->SetTime(0.1);  // seeking while playing
  Run(0.1);
  EXPECT_NEAR(source_->Time(), 0.2, 1e-6);
  source_->Stop();
  EXPECT_EQ(source_->Time(), 0);
  source_->SetTime(99);  // clamped to the clip
  EXPECT_NEAR(source_->Time(), 1.0, 1e-9);
  source_->SetTime(-1);
  EXPECT_EQ(source_->Time(), 0);
}

TEST_F(AudioTest, OneShotsPlayAlongsideAndStopWithTheSource) {
  source_->SetClip(Tone("music", 10));
  source_->SetLoop(true);
  source_->SetVolume(0.5f);
  source_->Play();
  source_->PlayOneShot(Tone("hit", 0.3), 0.5f);
  EXPECT_EQ(null_->VoiceCount(), 2);
  Run(0.5);
  source_->PlayOneShot(Tone("hit", 0.3));
  // The finished one-shot was reclaimed; the main voice kept running.
  EXPECT_EQ(null_->VoiceCount(), 2);
  EXPECT_NEAR(source_->Time(), 0.5, 1e-6);
  source_->Stop();
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_EQ(null_->VoiceCount(), 0);

  // A source with only a one-shot is playing until it ends.
  source_->PlayOneShot(Tone("hit", 0.3));
  EXPECT_TRUE(source_->IsPlaying());
  Run(0.4);
  EXPECT_FALSE(source_->IsPlaying());
  source_->PlayOneShot(nullptr);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, VolumePitchAndMuteReachTheVoiceClamped) {
  source_->SetClip(Tone("beep", 5));
  source_->Play();
  VoiceId voice = 0;
  for (VoiceId v = 1; v < 100 && !voice; ++v)
    if (null_->State(v) == VoiceState::Playing) voice = v;
  ASSERT_NE(voice, 0u);
  struct Case { float set; float volume; };
  for (Case c : {Case{0.4f, 0.4f}, Case{1.7f, 1}, Case{-2, 0}, Case{std::nanf(""), 0}}) {
    source_->SetVolume(c.set);
    EXPECT_FLOAT_EQ(source_->Volume(), c.volume);
    EXPECT_FLOAT_EQ(null_->Params(voice).gain, c.volume);
  }
  source_->SetVolume(0.8f);
  source_->SetMute(true);
  EXPECT_EQ(null_->Params(voice).gain, 0);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.8f);  // mute does not lose the volume
  source_->SetMute(false);
  EXPECT_FLOAT_EQ(null_->Params(voice).gain, 0.8f);
  source_->SetPitch(0);  // would never end
  EXPECT_GT(null_->Params(voice).pitch, 0);
  source_->SetPitch(std::nanf(""));
  EXPECT_EQ(null_->Params(voice).pitch, 1);
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheSourceFreesItsVoices) {
  AudioClipPtr clip = Tone("beep", 5);
  source_->SetClip(clip);
  source_->Play();
  source_->PlayOneShot(clip);
  source_->GetGameObject()->SetActive(false);
  EXPECT_EQ(null_->VoiceCount(), 0);
  source_->GetGameObject()->SetActive(true);
  EXPECT_FALSE(source_->IsPlaying());

  source_->SetPlayOnAwake(true);
  source_->GetGameObject()->SetActive(false);
  source_->GetGameObject()->SetActive(true);
  EXPECT_TRUE(source_->IsPlaying());
  Object::Destroy(source_->GetGameObject());
  Run(0.1);
  EXPECT_EQ(null_->VoiceCount(), 0);
}

TEST_F(AudioTest, ListenerVolumeAndPauseSurviveABackendChange) {
  source_->SetClip(Tone("beep", 5));
  source_->Play();
  AudioListener::SetVolume(0.3f);
  EXPECT_FLOAT_EQ(null_->MasterGain(), 0.3f);
  AudioListener::SetPaused(true);
  Run(1);
  EXPECT_TRUE(source_->IsPlaying());  // paused by the listener, not by the source
  EXPECT_NEAR(source_->Time(), 0, 1e-9);
  AudioListener::SetPaused(false);
  Run(1);
  EXPECT_NEAR(source_->Time(), 1, 1e-6);

  auto fresh = std::make_unique<NullAudioBackend>();
  NullAudioBackend* second = fresh.get();
  Audio::SetBackend(std::move(fresh));
  EXPECT_FLOAT_EQ(second->MasterGain(), 0.3f);
  // The old backend's voice is gone: the source reads stopped and plays anew.
  EXPECT_FALSE(source_->IsPlaying());
  source_->Pause();
  source_->Play();
  EXPECT_EQ(second->VoiceCount(), 1);
  AudioListener::SetVolume(std::nanf(""));
  EXPECT_EQ(AudioListener::Volume(), 0);
}

TEST_F(AudioTest, ClipsLoadInALaterFrameAndMissingOnesComeBackNull) {
  int made = 0;
  AudioClips::RegisterPrefix("Musiche/", [&](const std::string& name) {
    ++made;
    return Tone(name, 1);
  });
  AudioClips::RegisterPrefix("Musiche/Boss", [](const std::string& name) { return Tone(name + "!", 2); });
  std::vector<std::string> results;
  auto record = [&](AudioClipPtr clip) { results.push_back(clip ? clip->Name() : "null"); };

  auto menu = AudioClips::LoadAsync("Musiche/Menu", record);
  AudioClips::LoadAsync("Musiche/Boss1", record);
  AudioClips::LoadAsync("Effetti/Nessuno", record);
  EXPECT_FALSE(menu->IsDone());  // same frame: not yet
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(AudioClips::PendingCount(), 3);
  Engine::Frame(0.016);
  EXPECT_TRUE(menu->IsDone());
  EXPECT_EQ(results, (std::vector<std::string>{"Musiche/Menu", "Musiche/Boss1!", "null"}));
  EXPECT_EQ(AudioClips::PendingCount(), 0);

  // While a clip is in use a second load is the same clip; once unused it is made again.
  AudioClipPtr held = menu->Clip();
  EXPECT_EQ(AudioClips::Load("Musiche/Menu"), held);
  EXPECT_EQ(made, 1);
  held.reset();
  menu.reset();
  AudioClips::Load("Musiche/Menu");
  EXPECT_EQ(made, 2);
}

TEST_F(AudioTest, ChainedRequestsCompleteOnceInTheirOwnFrame) {
  AudioClips::Add(Tone("Click", 0.1));
  int calls = 0;
  std::shared_ptr<AudioClipRequest> chained;
  auto first = AudioClips::LoadAsync("Click", [&](AudioClipPtr clip) {
    ++calls;
    EXPECT_TRUE(clip);
    // A load started from a callback waits for the frame after.
    chained = AudioClips::LoadAsync("Click", [&](AudioClipPtr) { ++calls; });
  });
  Engine::Frame(0.016);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(chained);
  EXPECT_FALSE(chained->IsDone());
  Engine::Frame(0.016);
  EXPECT_EQ(calls, 2);
  Engine::Frame(0.016);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(AudioClips::Contains("Click"));
  EXPECT_FALSE(AudioClips::Contains("Clack"));
}

// A loader that hands its clip over frames later (a render across frames):
// requests wait undone, share one load per name, and a cleared registry drops late deliveries.
TEST_F(AudioTest, AsynchronousLoadersDeliverLaterToEveryWaitingRequest) {
  std::vector<std::pair<std::string, AudioClips::Callback>> started;
  AudioClips::RegisterPrefixAsync(
      "Musiche/", [&](const std::string& name, AudioClips::Callback deliver) { started.emplace_back(name, deliver); },
      [](const std::string& name) { return Tone(name + " now", 1); });
  std::vector<std::string> results;
  auto record = [&](AudioClipPtr clip) { results.push_back(clip ? clip->Name() : "null"); };

  auto a = AudioClips::LoadAsync("Musiche/Cielo", record);
  auto b = AudioClips::LoadAsync("Musiche/Cielo", record);
  Engine::Frame(0.016);
  ASSERT_EQ(started.size(), 1u);  // one load for both requests
  Engine::Frame(0.016);
  EXPECT_FALSE(a->IsDone());
  EXPECT_FALSE(b->IsDone());
  EXPECT_EQ(AudioClips::PendingCount(), 2);
  EXPECT_TRUE(results.empty());

  AudioClipPtr made = Tone("Musiche/Cielo", 1);
  started[0].second(made);
  EXPECT_TRUE(a->IsDone());
  EXPECT_EQ(b->Clip(), made);
  EXPECT_EQ(results, (std::vector<std::string>{"Musiche/Cielo", "Musiche/Cielo"}));
  EXPECT_EQ(AudioClips::PendingCount(), 0);
  // While in use the delivered clip is what a later load gets, at once or not.
  EXPECT_EQ(AudioClips::Load("Musiche/Cielo"), made);
  auto c = AudioClips::LoadAsync("Musiche/Cielo");
  Engine::Frame(0.016);
  EXPECT_EQ(c->Clip(), made);
  EXPECT_EQ(started.size(), 1u);
  // Load of a name never loaded uses the immediate loader.
  EXPECT_EQ(AudioClips::Load("Musiche/Spazio")->Name(), "Musiche/Spazio now");

  // A loader that fails delivers null; a delivery after Clear reaches nobody.
  auto d = AudioClips::LoadAsync("Musiche/Pirati", record);
  Engine::Frame(0.016);
  ASSERT_EQ(started.size(), 2u);
  started[1].second(nullptr);
  EXPECT_TRUE(d->IsDone());
  EXPECT_EQ(d->Clip(), nullptr);
  EXPECT_EQ(results.back(), "null");
  AudioClips::RegisterPrefixAsync("Musiche/", [&](const std::string& name, AudioClips::Callback deliver) {
    started.emplace_back(name, deliver);
  });
  auto e = AudioClips::LoadAsync("Musiche/Egitto", record);
  Engine::Frame(0.016);
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(AudioClips::Load("Musiche/Egitto"), nullptr);  // no immediate loader this time
  AudioClips::Clear();
  started[2].second(Tone("Musiche/Egitto", 1));
  EXPECT_FALSE(e->IsDone());
  EXPECT_EQ(results.size(), 3u);
}

// A loader that delivers while it is being started completes its request in that same pass.
TEST_F(AudioTest, AnAsynchronousLoaderMayDeliverAtOnce) {
  AudioClips::RegisterAsync("Suoni/Click", [](const std::string& name, AudioClips::Callback deliver) {
    deliver(Tone(name, 0.1));
  });
  int calls = 0;
  auto r = AudioClips::LoadAsync("Suoni/Click", [&](AudioClipPtr clip) { calls += clip ? 1 : 100; });
  Engine::Frame(0.016);
  EXPECT_TRUE(r->IsDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(AudioClips::PendingCount(), 0);
}

}  // namespace
}  // namespace vc
