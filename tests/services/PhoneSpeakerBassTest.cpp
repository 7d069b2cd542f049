// What a phone speaker makes of the game's looping audio: it barely moves air
// below 150 Hz, so energy there is heard as nothing and only eats the
// headroom the normaliser could give the rest of the mix. Every music track
// and every looping sound keeps most of its energy above that, and still
// carries a bass the speaker plays (the 150–400 Hz band where a phone bass
// line and its harmonics live).
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/synth/AudioAnalysis.h"
#include "services/synth/SynthLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vc {
namespace {

constexpr float kPhoneLowHz = 150;
constexpr float kMaxBelowPhone = 0.20f;  // share of the power below kPhoneLowHz
constexpr float kBassTopHz = 400;
constexpr float kMinPhoneBass = 0.10f;  // share of the power between kPhoneLowHz and kBassTopHz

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

struct Bands {
  float below = 0;     // worst channel: share below kPhoneLowHz
  float phoneBass = 0; // weakest channel: share between kPhoneLowHz and kBassTopHz
};

Bands Measure(const AudioClip& clip) {
  Bands b{0, 1};
  for (int c = 0; c < clip.Channels(); ++c) {
    std::vector<float> mono = AudioAnalysis::Channel(clip.Data(), clip.Channels(), c);
    const float low = AudioAnalysis::Analyse(mono, clip.Frequency(), kPhoneLowHz).lowShare;
    const float bass = AudioAnalysis::Analyse(mono, clip.Frequency(), kBassTopHz).lowShare - low;
    b.below = std::max(b.below, low);
    b.phoneBass = std::min(b.phoneBass, bass);
  }
  return b;
}

TEST_F(PhoneSpeakerBassTest, TheMeasureSeesEnergyASpeakerCannotPlay) {
  // 60 Hz under a quieter 1 kHz tone: mostly sub; 250 Hz: all in the phone's bass band.
  constexpr int kRate = 32000;
  std::vector<float> sub(kRate), bass(kRate);
  for (size_t i = 0; i < sub.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    sub[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 60 * t) + 0.2 * std::sin(2 * M_PI * 1000 * t));
    bass[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 250 * t));
  }
  Bands s = Measure(*AudioClip::Create("sub", 1, kRate, std::move(sub)));
  Bands b = Measure(*AudioClip::Create("bass", 1, kRate, std::move(bass)));
  EXPECT_GT(s.below, 0.8f);
  EXPECT_LT(s.phoneBass, 0.01f);
  EXPECT_LT(b.below, 0.01f);
  EXPECT_GT(b.phoneBass, 0.95f);
}

TEST_F(PhoneSpeakerBassTest, EveryTrackAndLoopKeepsItsBassWhereAPhoneSpeakerPlaysIt) {
  std::vector<Loop> loops;
  for (const std::string& name : SynthLibrary::Tracks()) loops.push_back({name, true});
  const std::vector<Loop> sounds = LoopingSounds();
  // The rage loop and the rung hum are among the loops found.
  for (const char* known : {"Suoni/RageMode", "Suoni/Ronzio"})
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [&](const Loop& l) { return l.name == known; })) << known;
  loops.insert(loops.end(), sounds.begin(), sounds.end());
  ASSERT_GE(loops.size(), 16u);

  for (const auto& [name, music] : loops) {
    SCOPED_TRACE(name);
    AudioClipPtr clip = SynthLibrary::RenderNow(name);
    ASSERT_NE(clip, nullptr);
    Bands b = Measure(*clip);
    EXPECT_LE(b.below, kMaxBelowPhone) << "energy below " << kPhoneLowHz << " Hz a phone speaker cannot play";
    // Music keeps a bass line: not cured by leaving the bass out.
    if (music) {
      EXPECT_GE(b.phoneBass, kMinPhoneBass) << "no bass left that a phone plays";
    }
  }
}

}  // namespace
}  // namespace vc
