// The music manager on the null audio backend, driven by the real frame loop
// in steps of 0.1 s of real time: fades follow real time (also at time scale
// 0), the newest request wins, pauses keep the track, a change passes through
// stopped, and the maximum volume only moves a track that is playing.
#include "services/MusicManager.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <functional>

namespace vc {
namespace {

AudioClipPtr Tone(const std::string& name) {
  return AudioClip::Create(name, 1, 1000, std::vector<float>(4000, 0.25f));  // 4 s
}

class MusicManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Audio::ResetForTests();
    for (const char* name : {"Musiche/A", "Musiche/B"})
      AudioClips::Register(name, [](const std::string& n) { return Tone(n); });
    music_ = MusicManager::Instance();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Engine::ResetForTests();
    Audio::ResetForTests();
  }
  // Frames of 0.1 s of real time.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 10 + 0.5); i < n; ++i) Engine::Frame(0.1);
  }
  float Volume() const { return music_->audioSource->Volume(); }
  std::string Clip() const { return music_->audioSource->Clip() ? music_->audioSource->Clip()->Name() : "none"; }

  MusicManager* music_ = nullptr;
};

TEST_F(MusicManagerTest, PlayLoadsTheTrackAndFadesInOverRealTimeEvenWhenTheGameIsStopped) {
  EXPECT_TRUE(music_->audioSource->Loop());
  EXPECT_EQ(Volume(), 0);
  music_->ImpostaVolumeMassimo(0.8f);  // nothing plays yet: only the maximum changes
  EXPECT_EQ(Volume(), 0);
  Time::SetTimeScale(0);  // a tutorial card is up: game time stands still
  int done = 0;
  music_->Play("Musiche/A", 2, [&] { ++done; });
  EXPECT_TRUE(music_->isAzioneInCorso);
  EXPECT_EQ(Clip(), "none");  // the load ends in a later frame
  Run(0.1);
  EXPECT_EQ(Clip(), "Musiche/A");
  EXPECT_TRUE(music_->audioSource->IsPlaying());
  EXPECT_TRUE(music_->isPlaying);
  EXPECT_FALSE(music_->isPaused);
  // Linear from 0 to 0.8 over 2 s of real time.
  Run(1.0);
  EXPECT_NEAR(Volume(), 0.4f, 0.05f);
  EXPECT_EQ(done, 0);
  Run(1.2);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(music_->isAzioneInCorso);
}

TEST_F(MusicManagerTest, PauseFadesOutAndHoldsTheTrackAndResumeFadesBackToTheMaximum) {
  music_->Play("Musiche/A");
  Run(0.2);
  EXPECT_EQ(Volume(), 1);
  music_->Pausa(1);
  Run(0.5);
  EXPECT_NEAR(Volume(), 0.5f, 0.1f);
  EXPECT_FALSE(music_->audioSource->IsPaused());  // the source pauses once the fade is over
  Run(0.7);
  EXPECT_EQ(Volume(), 0);
  EXPECT_TRUE(music_->audioSource->IsPaused());
  EXPECT_TRUE(music_->isPaused);
  EXPECT_FALSE(music_->isPlaying);
  double heldAt = music_->audioSource->Time();
  Run(1);
  EXPECT_DOUBLE_EQ(music_->audioSource->Time(), heldAt);  // paused, not stopped

  // A new maximum while paused changes nothing audible; the next resume fades up to it.
  music_->ImpostaVolumeMassimo(0.1f);
  Run(0.3);
  EXPECT_EQ(Volume(), 0);
  music_->Riprendi(1);
  EXPECT_FALSE(music_->audioSource->IsPaused());
  EXPECT_TRUE(music_->isPlaying);
  Run(0.5);
  EXPECT_NEAR(Volume(), 0.05f, 0.02f);
  Run(0.7);
  EXPECT_FLOAT_EQ(Volume(), 0.1f);
  EXPECT_GT(music_->audioSource->Time(), heldAt);

  // A resume without a fade leaves the volume where the pause left it; the toggle pauses again.
  music_->Pausa(0.5);
  Run(0.8);
  music_->Riprendi();
  Run(0.2);
  EXPECT_EQ(Volume(), 0);
  EXPECT_TRUE(music_->audioSource->IsPlaying());
  music_->TogglePausa();
  Run(0.1);
  EXPECT_TRUE(music_->isPaused);
  music_->TogglePausa();
  Run(0.1);
  EXPECT_TRUE(music_->isPlaying);
}

TEST_F(MusicManagerTest, ATrackChangeFadesOutStopsThenLoadsAndFadesInTheNewTrack) {
  music_->Play("Musiche/A");
  Run(0.2);
  std::weak_ptr<const AudioClip> oldClip = music_->audioSource->Clip();
  int done = 0;
  std::vector<bool> busy;
  music_->CambiaTraccia("Musiche/B", 1, 1, true, [&] { ++done; });
  Run(0.5);
  EXPECT_EQ(Clip(), "Musiche/A");
  EXPECT_NEAR(Volume(), 0.5f, 0.1f);
  EXPECT_TRUE(music_->isAzioneInCorso);
  Run(0.6);  // the fade-out is over: stopped, then the new track starts
  EXPECT_EQ(Clip(), "Musiche/B");
  EXPECT_TRUE(oldClip.expired());  // the garbage collection let the old track go
  EXPECT_LT(Volume(), 0.3f);
  EXPECT_EQ(done, 0);
  Run(1.2);
  EXPECT_FLOAT_EQ(Volume(), 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(music_->isAzioneInCorso);
  EXPECT_TRUE(music_->isPlaying);
}

TEST_F(MusicManagerTest, ANewRequestStopsTheOneUnderWayAndStartsFromThePresentVolume) {
  music_->Play("Musiche/A");
  Run(0.2);
  int changed = 0;
  music_->CambiaTraccia("Musiche/B", 1, 1, true, [&] { ++changed; });
  Run(0.5);
  float reached = Volume();
  ASSERT_NEAR(reached, 0.5f, 0.1f);
  music_->Play("Musiche/A", 1);
  Run(0.1);
  // The fade-out stopped where it was and the new fade rises from there.
  EXPECT_GE(Volume(), reached);
  Run(1.2);
  EXPECT_FLOAT_EQ(Volume(), 1);
  EXPECT_EQ(Clip(), "Musiche/A");
  Run(2);
  EXPECT_EQ(changed, 0);  // the track change never finished
  EXPECT_FALSE(music_->isAzioneInCorso);
}

TEST_F(MusicManagerTest, AMissingTrackIsLoggedAndThePlayingOneGoesOn) {
  music_->Play("Musiche/A");
  Run(0.2);
  LogCapture log;
  int done = 0;
  music_->Play("Musiche/Nessuna", 1, [&] { ++done; });
  Run(0.3);
  EXPECT_TRUE(log.Contains("MUSIC MANAGER: Traccia non trovata: Musiche/Nessuna"));
  EXPECT_EQ(Clip(), "Musiche/A");
  EXPECT_TRUE(music_->audioSource->IsPlaying());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(music_->isAzioneInCorso);
}

TEST_F(MusicManagerTest, StopFadesOutAndDropsTheClip) {
  music_->Play("Musiche/A");
  Run(0.2);
  int done = 0;
  music_->Stop(0.5, false, [&] { ++done; });
  Run(0.3);
  EXPECT_EQ(Clip(), "Musiche/A");
  Run(0.4);
  EXPECT_EQ(Clip(), "none");
  EXPECT_FALSE(music_->audioSource->IsPlaying());
  EXPECT_TRUE(music_->isPaused);
  EXPECT_FALSE(music_->isPlaying);
  EXPECT_EQ(done, 1);
  // Without the collection the finished load request still holds the track.
  ASSERT_TRUE(music_->richiestaCaricamentoRisorsa);
  EXPECT_TRUE(music_->richiestaCaricamentoRisorsa->Clip());
  // A track change from silence goes straight to the new track.
  music_->CambiaTraccia("Musiche/B", 5, 0);
  Run(0.3);
  EXPECT_EQ(Clip(), "Musiche/B");
  EXPECT_EQ(Volume(), 1);
}

TEST_F(MusicManagerTest, TheMaximumVolumeMovesAPlayingTrackOnlyWhenNoOperationRuns) {
  music_->Play("Musiche/A");
  Run(0.2);
  int done = 0;
  music_->ImpostaVolumeMassimo(0.2f, 1, [&] { ++done; });
  Run(0.5);
  EXPECT_NEAR(Volume(), 0.6f, 0.1f);
  Run(0.7);
  EXPECT_FLOAT_EQ(Volume(), 0.2f);
  EXPECT_EQ(done, 1);
  // During a fade the new maximum waits for the next fade-in; the callback still runs.
  music_->Pausa(1);
  Run(0.3);
  music_->ImpostaVolumeMassimo(0.9f, 0, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_LT(Volume(), 0.2f);
  Run(1);
  EXPECT_EQ(Volume(), 0);
  music_->Riprendi(0.5);
  Run(0.7);
  EXPECT_FLOAT_EQ(Volume(), 0.9f);
  // Values outside 0..1 are the nearest end.
  music_->ImpostaVolumeMassimo(3);
  EXPECT_EQ(music_->volumeMassimo, 1);
  EXPECT_EQ(Volume(), 1);
}

// Every fade runs on real time: a tutorial card (time scale 0), a slowed or a
// sped-up Arcade leave its length alone. Each operation starts from a playing
// track (a paused one for the resume) and is looked at halfway and at its end.
TEST_F(MusicManagerTest, EveryFadeTakesItsRealTimeWhateverTheTimeScale) {
  using Start = std::function<void(MusicManager&, MusicManager::Callback)>;
  struct Case {
    const char* name;
    bool paused;  // start from a paused track
    Start start;
    float halfway;  // volume after 1 s of the 2 s fade
    float end;
  };
  const Case cases[] = {
      {"play", false, [](MusicManager& m, MusicManager::Callback cb) { m.Play("Musiche/B", 2, cb); }, 1.0f, 1.0f},
      {"pause", false, [](MusicManager& m, MusicManager::Callback cb) { m.Pausa(2, cb); }, 0.5f, 0.0f},
      {"resume", true, [](MusicManager& m, MusicManager::Callback cb) { m.Riprendi(2, cb); }, 0.5f, 1.0f},
      {"stop", false, [](MusicManager& m, MusicManager::Callback cb) { m.Stop(2, false, cb); }, 0.5f, 0.0f},
      {"volume", false, [](MusicManager& m, MusicManager::Callback cb) { m.ImpostaVolumeMassimo(0.2f, 2, cb); }, 0.6f, 0.2f},
  };
  for (float scale : {0.0f, 0.25f, 3.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at time scale " + std::to_string(scale));
      TearDown();
      SetUp();
      music_->Play("Musiche/A");
      Run(0.2);
      if (c.paused) {
        music_->Pausa(0.2);
        Run(0.4);
      }
      Time::SetTimeScale(scale);
      int done = 0;
      c.start(*music_, [&] { ++done; });
      Run(1.0);
      // A play from full volume stays there (the new track's fade starts where the source is).
      EXPECT_NEAR(Volume(), c.halfway, 0.08f);
      EXPECT_EQ(done, 0);
      Run(1.2);
      EXPECT_NEAR(Volume(), c.end, 1e-5f);
      EXPECT_EQ(done, 1);
      EXPECT_FALSE(music_->isAzioneInCorso);
    }
  }
  // The track change: two fades, each its own real length.
  TearDown();
  SetUp();
  music_->Play("Musiche/A");
  Run(0.2);
  Time::SetTimeScale(0);
  music_->CambiaTraccia("Musiche/B", 2, 2, true);
  Run(1.0);
  EXPECT_NEAR(Volume(), 0.5f, 0.08f);
  EXPECT_EQ(Clip(), "Musiche/A");
  Run(1.2);
  EXPECT_EQ(Clip(), "Musiche/B");
  Run(1.0);
  EXPECT_GT(Volume(), 0.3f);  // about halfway up
  EXPECT_LT(Volume(), 0.8f);
  Run(1.2);
  EXPECT_FLOAT_EQ(Volume(), 1.0f);
}

}  // namespace
}  // namespace vc
