// The game's sound as it leaves the desktop audio path (OpenALAudioBackend on
// OpenAL Soft, 16-bit buffers, source gain and looping): the "Gioco" scene
// recorded by OpenAL Soft's wave driver in real time, and every sound effect
// and looping track mixed by its loopback device, each checked for level
// (heard on a phone, never clipped) and for a seamless loop.
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "ladder/Giocatore.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "scenes/ScenaGioco.h"
#include "scenes/Scenes.h"
#include "services/synth/AudioAnalysis.h"
#include "services/synth/SynthLibrary.h"
#include "services/synth/SynthQueue.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vc {
namespace {

// The left channel of a WAV file (16-bit PCM or 32-bit float), as floats.
std::vector<float> ReadLeft(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(f)), {});
  std::vector<float> left;
  int channels = 0, bits = 0, format = 0;
  for (size_t p = 12; p + 8 <= b.size();) {
    uint32_t size;
    std::memcpy(&size, &b[p + 4], 4);
    if (!std::memcmp(&b[p], "fmt ", 4)) {
      uint16_t v;
      std::memcpy(&v, &b[p + 8], 2), format = v;
      std::memcpy(&v, &b[p + 10], 2), channels = v;
      std::memcpy(&v, &b[p + 22], 2), bits = v;
      if (format == 0xFFFE) std::memcpy(&v, &b[p + 32], 2), format = v;
    } else if (!std::memcmp(&b[p], "data", 4) && channels > 0) {
      // The driver may be stopped before it writes the final size.
      size_t bytes = size == 0 || size > b.size() - p - 8 ? b.size() - p - 8 : size;
      size_t frame = static_cast<size_t>(channels * bits / 8);
      for (size_t i = 0; i + 1 <= bytes / frame; ++i) {
        const char* s = &b[p + 8 + i * frame];
        if (format == 1 && bits == 16) {
          int16_t v;
          std::memcpy(&v, s, 2);
          left.push_back(v / 32768.0f);
        } else if (format == 3 && bits == 32) {
          float v;
          std::memcpy(&v, s, 4);
          left.push_back(v);
        }
      }
      break;
    }
    p += 8 + size + (size & 1);
  }
  return left;
}

float Rms(std::span<const float> x) {
  double sum = 0;
  for (float v : x) sum += static_cast<double>(v) * v;
  return x.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(x.size())));
}

std::string TempFile(const std::string& what) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return (std::filesystem::temp_directory_path() /
          ("verticora-" + std::string(info->name()) + "-" + std::to_string(getpid()) + "-" + what))
      .string();
}

class AudioRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Audio::ResetForTests();
    budget_ = SynthQueue::FrameBudget();
  }
  void TearDown() override {
    SynthQueue::SetFrameBudget(budget_);
    Engine::ResetForTests();
    Audio::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }
  double budget_ = 0;
};

// First in the file: OpenAL Soft reads its driver configuration when the process first opens a device.
TEST_F(AudioRecordingTest, TheGiocoSceneRecordedByTheWaveDriverPlaysItsMusicAndTheMoves) {
  const std::string wav = TempFile("gioco.wav");
  std::filesystem::remove(wav);
  {
    auto backend = OpenALAudioBackend::Create({wav, 64, 0});
    ASSERT_EQ(backend->Name(), "openal") << "the wave driver did not open";
    Audio::SetBackend(std::move(backend));
  }
  SynthQueue::SetFrameBudget(5.0);  // the track is ready in the first frames on any machine
  RegisterAllScenes();
  LogCapture log;
  ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
  // The device mixes in real time: so does this loop, 60 frames a second. The track is rendered
  // across frames within a wall-clock budget, so on a loaded machine it starts later: the 2.5 s
  // recorded after it are counted from its start, not from the first frame; the tap comes once the
  // climb takes one (frame 100 of the scene), at least half a second into the track.
  using Clock = std::chrono::steady_clock;
  const auto paced = [](Clock::time_point start, int frame) {
    Engine::Frame(1.0 / 60.0);
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * (frame + 1)));
  };
  const auto loading = Clock::now();
  int caricamento = 0;
  for (; caricamento < 60 * 60 && Audio::PlayCounts().count("Musiche/Cielo") == 0; ++caricamento)
    paced(loading, caricamento);
  ASSERT_GE(Audio::PlayCounts().count("Musiche/Cielo"), 1u) << "the level's track did not start within a minute";
  const auto playing = Clock::now();
  for (int frame = 0; frame < 150; ++frame) {
    if (frame == std::max(30, 100 - caricamento))
      if (auto* g = GameObject::FindObjectOfType<Giocatore>()) g->Tap();
    paced(playing, frame);
  }
  EXPECT_GE(Audio::PlayCounts().count("Suoni/Sali"), 1u);
  EXPECT_FALSE(log.ContainsSubstring("Traccia non trovata"));
  Engine::ResetForTests();
  Audio::SetBackend(nullptr);  // closing the device finishes the file

  std::vector<float> left = ReadLeft(wav);
  std::filesystem::remove(wav);
  ASSERT_GT(left.size(), 44100u) << "the recording is shorter than a second";
  // The level's track faded in over the first second; its last second is clearly there.
  std::span<const float> last(left.data() + left.size() - 22050, 22050);
  EXPECT_GT(Rms(last), 0.005f) << "the recorded game is silent";
  AudioAnalysis::Levels levels = AudioAnalysis::Measure(left);
  EXPECT_EQ(levels.clipped, 0);
}

TEST_F(AudioRecordingTest, EverySoundIsHeardWithoutClippingAndEveryLoopIsSeamless) {
  constexpr int kRate = 44100;
  auto made = OpenALAudioBackend::Create({"", 8, kRate});
  ASSERT_EQ(made->Name(), "openal") << "no loopback device";
  auto* al = static_cast<OpenALAudioBackend*>(made.get());
  std::vector<float> block(2 * 512);
  auto render = [&](std::vector<float>& left, int frames) {
    for (int done = 0; done < frames; done += 512) {
      ASSERT_TRUE(al->RenderLoopback(block.data(), 512));
      for (int i = 0; i < 512; ++i) left.push_back(block[static_cast<size_t>(2 * i)]);
    }
  };

  const std::vector<std::string> sounds = SynthLibrary::Sounds();
  ASSERT_GT(sounds.size(), 40u);
  for (const std::string& name : sounds) {
    SCOPED_TRACE(name);
    AudioClipPtr clip = SynthLibrary::RenderNow(name);
    ASSERT_NE(clip, nullptr);
    VoiceId v = al->Play(clip, {1, 1, false}, 0);
    ASSERT_NE(v, 0u);
    std::vector<float> out;
    while (al->State(v) == VoiceState::Playing && out.size() < static_cast<size_t>(10 * kRate)) render(out, 2048);
    al->Release(v);
    AudioAnalysis::Levels l = AudioAnalysis::Measure(out);
    // Between -20 dBFS and just under full scale: loud enough over a phone speaker, never flattened.
    EXPECT_GT(l.peak, 0.1f);
    EXPECT_EQ(l.clipped, 0);
    EXPECT_LT(l.peak, 0.98f);
  }

  // The step across the seam of `clip` played looping from a quarter second
  // before its end, and the loop's own large step there (the 99.9th
  // percentile of the other steps in that half second); also checks level.
  struct Seam {
    float step = 0, typical = 0;
  };
  auto seamOf = [&](const AudioClipPtr& clip) {
    constexpr double kLead = 0.25;
    Seam result;
    VoiceId v = al->Play(clip, {1, 1, true}, clip->Length() - kLead);
    EXPECT_NE(v, 0u);
    std::vector<float> out;
    render(out, kRate / 2);
    al->Release(v);
    EXPECT_EQ(AudioAnalysis::Measure(out).clipped, 0);
    EXPECT_GT(Rms(out), 0.01f) << "silent around the loop point";
    // The seam lands a quarter second in, give or take the resampler's few samples of delay.
    const size_t seam = static_cast<size_t>(kLead * kRate);
    const size_t window = 4;
    std::vector<float> steps;
    for (size_t i = 1; i < out.size(); ++i) {
      float step = std::fabs(out[i] - out[i - 1]);
      if (i + window >= seam && i <= seam + window) result.step = std::max(result.step, step);
      else steps.push_back(step);
    }
    const size_t k = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
    result.typical = steps[k];
    return result;
  };

  // The check itself hears a click: a sine cut at its crest jumps back to zero at the seam.
  {
    std::vector<float> cut(32036);  // 220.25 cycles of 220 Hz
    for (size_t i = 0; i < cut.size(); ++i) cut[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 220.0 * i / 32000));
    Seam click = seamOf(AudioClip::Create("cut", 1, 32000, std::move(cut)));
    EXPECT_GT(click.step, 4 * click.typical);
  }

  // The tracks, the rage loop and the rung loops the scene plays with loop on.
  std::vector<std::string> loops = SynthLibrary::Tracks();
  for (const char* s : {"Suoni/RageMode", "Suoni/Ronzio", "Suoni/Sfrigolio", "Suoni/Sibilo", "Suoni/Ingranaggi"})
    loops.push_back(s);
  ASSERT_GE(loops.size(), 12u);
  for (const std::string& name : loops) {
    SCOPED_TRACE(name);
    AudioClipPtr clip = SynthLibrary::RenderNow(name);
    ASSERT_NE(clip, nullptr);
    Seam seam = seamOf(clip);
    EXPECT_LE(seam.step, 1.5f * seam.typical) << "a click at the loop point";
  }
}

}  // namespace
}  // namespace vc
