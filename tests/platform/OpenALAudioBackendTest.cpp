// The OpenAL backend on OpenAL Soft's wave driver: the device mixes in real
// time into a file, so the test sees both the voice states the game reads
// and the sound that came out.
#include "platform/audio/OpenALAudioBackend.h"

#include "engine/Audio.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vc {
namespace {

AudioClipPtr Sine(double hz, double seconds, float amplitude, int rate = 22050) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / rate));
  return AudioClip::Create("sine", 1, rate, std::move(s));
}

// The first channel of a WAV file as floats (16-bit PCM or 32-bit float).
struct Wav {
  int rate = 0;
  std::vector<float> left;
};
Wav ReadWav(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(f)), {});
  Wav w;
  int channels = 0, bits = 0, format = 0;
  for (size_t p = 12; p + 8 <= b.size();) {
    uint32_t size;
    std::memcpy(&size, &b[p + 4], 4);
    if (!std::memcmp(&b[p], "fmt ", 4)) {
      uint16_t v;
      std::memcpy(&v, &b[p + 8], 2); format = v;
      std::memcpy(&v, &b[p + 10], 2); channels = v;
      std::memcpy(&w.rate, &b[p + 12], 4);
      std::memcpy(&v, &b[p + 22], 2); bits = v;
      if (format == 0xFFFE) std::memcpy(&v, &b[p + 32], 2), format = v;  // extensible: sub-format
    } else if (!std::memcmp(&b[p], "data", 4) && channels > 0) {
      size_t frame = static_cast<size_t>(channels * bits / 8);
      size_t n = std::min<size_t>(size, b.size() - p - 8) / frame;
      for (size_t i = 0; i < n; ++i) {
        const char* s = &b[p + 8 + i * frame];
        if (format == 1 && bits == 16) {
          int16_t v; std::memcpy(&v, s, 2); w.left.push_back(v / 32768.0f);
        } else if (format == 3 && bits == 32) {
          float v; std::memcpy(&v, s, 4); w.left.push_back(v);
        }
      }
    }
    p += 8 + size + (size & 1);
  }
  return w;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST(OpenALAudioBackendTest, NoDeviceMeansSilentNullBackend) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: OpenAL reads its drivers once
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        unsetenv("ALSOFT_CONF");
        LogCapture log;
        auto backend = OpenALAudioBackend::Create();
        bool silent = backend->Name() == "null" && log.Contains("Audio: no sound device opened; running silently");
        std::exit(silent ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(OpenALAudioBackendTest, VoicesPlayPauseAndFinishAndTheMixIsRecorded) {
  Debug::SetConsoleEnabled(false);
  std::string wav = (std::filesystem::temp_directory_path() /
                     ("verticora-mix-" + std::to_string(getpid()) + ".wav")).string();
  std::filesystem::remove(wav);
  auto made = OpenALAudioBackend::Create({wav, 8});
  ASSERT_EQ(made->Name(), "openal") << "the wave driver did not open";
  auto* al = static_cast<OpenALAudioBackend*>(made.get());

  AudioClipPtr tone = Sine(440, 0.4, 0.5f);
  VoiceId v = al->Play(tone, {1, 1, false}, 0);
  ASSERT_NE(v, 0u);
  EXPECT_EQ(al->State(v), VoiceState::Playing);
  Sleep(0.15);
  al->SetPaused(v, true);
  double paused = al->Position(v);
  EXPECT_GT(paused, 0.02);
  Sleep(0.1);
  EXPECT_EQ(al->State(v), VoiceState::Paused);
  EXPECT_DOUBLE_EQ(al->Position(v), paused);
  al->SetPaused(v, false);
  Sleep(0.6);
  EXPECT_EQ(al->State(v), VoiceState::Stopped);  // reached its end
  al->SetPaused(v, true);                       // a finished voice stays finished
  EXPECT_EQ(al->State(v), VoiceState::Stopped);

  // Listener pause holds a voice without it reading paused; sources are reused.
  VoiceId loop = al->Play(tone, {0.2f, 1, true}, 0.1);
  al->SetMasterPaused(true);
  Sleep(0.05);
  EXPECT_EQ(al->State(loop), VoiceState::Playing);
  al->SetMasterPaused(false);
  al->Release(v);
  al->Release(loop);
  EXPECT_EQ(al->State(loop), VoiceState::Stopped);
  EXPECT_EQ(al->SourceCount(), 2);
  VoiceId again = al->Play(tone, {}, 0);
  EXPECT_EQ(al->SourceCount(), 2);
  al->Release(again);
  EXPECT_EQ(al->Play(AudioClip::Create("empty", 1, 22050, {}), {}, 0), 0u);

  made.reset();  // closing the device finishes the file
  Wav w = ReadWav(wav);
  ASSERT_GT(w.rate, 0);
  ASSERT_GT(w.left.size(), static_cast<size_t>(w.rate / 2));
  // The tone came out at about the clip's amplitude and pitch.
  float peak = 0;
  size_t first = 0, last = 0, crossings = 0;
  for (size_t i = 1; i < w.left.size(); ++i) {
    peak = std::max(peak, std::fabs(w.left[i]));
    if (std::fabs(w.left[i]) > 0.05f) {
      if (!first) first = i;
      last = i;
    }
  }
  size_t end = std::min(w.left.size(), first + static_cast<size_t>(0.1 * w.rate));
  for (size_t i = first + 1; i < end; ++i)
    if ((w.left[i - 1] < 0) != (w.left[i] < 0)) ++crossings;
  EXPECT_GT(peak, 0.2f);
  EXPECT_LT(peak, 0.8f);
  EXPECT_NEAR(crossings / 2.0 / 0.1, 440, 30);
  EXPECT_GT(last - first, static_cast<size_t>(0.3 * w.rate));
  std::filesystem::remove(wav);
}

}  // namespace
}  // namespace vc
