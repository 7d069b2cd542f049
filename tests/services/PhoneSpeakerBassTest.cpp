// What a phone speaker makes of the game's looping audio: it barely moves air
// below 150 Hz, so energy there is heard as nothing and only eats the
// headroom the normaliser could give the rest of the mix. Every music track
// and every looping sound keeps most of its energy above that, and each
// track's bass line, heard on its own, lies mostly where the speaker plays it
// (a bass an octave up, or one whose harmonics imply the fundamental): a mix
// cannot pass by leaving a sub-only bass quiet.
// ci: nosan (a sound analysis, not a memory check: the audio suites run the synthesiser under the sanitizers)
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/synth/AudioAnalysis.h"
#include "services/synth/MusicDescription.h"
#include "services/synth/SynthJob.h"
#include "services/synth/SynthLibrary.h"
#include "services/synth/SynthScore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vc {
namespace {

constexpr float kPhoneLowHz = 150;
constexpr float kMaxBelowPhone = 0.20f;  // share of the power below kPhoneLowHz
constexpr float kMaxBassLineBelowPhone = 0.5f;  // the bass line played alone

class PhoneSpeakerBassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
  }
  void TearDown() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }
};

struct Loop {
  std::string name;
  bool music = false;  // written as music: it has a bass line to keep
};

// The sounds that are written to loop: a musical loop (tracks) or a looping effect.
std::vector<Loop> LoopingSounds() {
  std::vector<Loop> loops;
  for (const std::string& name : SynthLibrary::Sounds()) {
    auto text = Resources::LoadText(name);
    if (!text) continue;
    auto json = ParseJson(*text, name);
    if (!json || !json->is_object()) continue;
    if (json->contains("tracks")) loops.push_back({name, true});
    else if (json->value("loop", false)) loops.push_back({name, false});
  }
  return loops;
}

// Share of the power below kPhoneLowHz, in the channel that has most (pans differ).
float BelowPhone(const AudioClip& clip) {
  float worst = 0;
  for (int c = 0; c < clip.Channels(); ++c) {
    std::vector<float> mono = AudioAnalysis::Channel(clip.Data(), clip.Channels(), c);
    worst = std::max(worst, AudioAnalysis::Analyse(mono, clip.Frequency(), kPhoneLowHz).lowShare);
  }
  return worst;
}

TEST_F(PhoneSpeakerBassTest, TheMeasureSeesEnergyASpeakerCannotPlay) {
  // Stereo, 250 Hz on the left; on the right 60 Hz under a quieter 1 kHz tone, or 250 Hz too.
  constexpr int kRate = 32000;
  std::vector<float> lr(2 * kRate), both(2 * kRate);
  for (size_t i = 0; i < kRate; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float bass = static_cast<float>(0.5 * std::sin(2 * M_PI * 250 * t));
    lr[2 * i] = both[2 * i] = bass;
    lr[2 * i + 1] = static_cast<float>(0.5 * std::sin(2 * M_PI * 60 * t) + 0.2 * std::sin(2 * M_PI * 1000 * t));
    both[2 * i + 1] = bass;
  }
  EXPECT_GT(BelowPhone(*AudioClip::Create("sub right", 2, kRate, std::move(lr))), 0.8f);
  EXPECT_LT(BelowPhone(*AudioClip::Create("250 Hz", 2, kRate, std::move(both))), 0.01f);
}

TEST_F(PhoneSpeakerBassTest, EveryTrackAndLoopAndItsBassLineSitWhereAPhoneSpeakerPlays) {
  std::vector<Loop> loops;
  for (const std::string& name : SynthLibrary::Tracks()) loops.push_back({name, true});
#if defined(__SANITIZE_ADDRESS__)
  // Rendering is many times slower under the sanitizers: the release run checks every track, this
  // one the three that carried the most sub-bass (and every loop), which still walks each synth path.
  std::erase_if(loops, [](const Loop& l) {
    return l.name != "Musiche/Boss" && l.name != "Musiche/Arcade_2" && l.name != "Musiche/Cielo";
  });
  ASSERT_EQ(loops.size(), 3u) << "a track of the sanitizer subset was renamed";
#endif
  const std::vector<Loop> sounds = LoopingSounds();
  // The rage loop and the rung hum are among the loops found.
  for (const char* known : {"Suoni/RageMode", "Suoni/Ronzio"})
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [&](const Loop& l) { return l.name == known; })) << known;
  loops.insert(loops.end(), sounds.begin(), sounds.end());
#if !defined(__SANITIZE_ADDRESS__)
  ASSERT_GE(loops.size(), 16u);
#endif

  for (const auto& [name, music] : loops) {
    SCOPED_TRACE(name);
    AudioClipPtr clip = SynthLibrary::RenderNow(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_LE(BelowPhone(*clip), kMaxBelowPhone) << "energy below " << kPhoneLowHz << " Hz a phone speaker cannot play";
    if (!music) continue;
    // The bass line on its own, so that a mix cannot pass by keeping a sub-only bass quiet.
    auto text = Resources::LoadText(name);
    ASSERT_TRUE(text);
    auto json = ParseJson(*text, name);
    ASSERT_TRUE(json);
    MusicDescription bassLine = json->get<MusicDescription>();
    std::erase_if(bassLine.tracks, [](const MusicTrack& t) { return t.style != "bass"; });
    ASSERT_FALSE(bassLine.tracks.empty()) << "no bass line";
    SynthJob job(name + " bass", SynthScore::FromMusic(bassLine, name));
    job.RunToEnd();
    ASSERT_NE(job.Clip(), nullptr);
    EXPECT_LE(BelowPhone(*job.Clip()), kMaxBassLineBelowPhone) << "a bass line a phone speaker barely plays";
  }
}

}  // namespace
}  // namespace vc
