// verticora --render-audio NAME... [--out DIR] [--pictures]
// Renders sound and music descriptions ("Suoni/Combo", "Musiche/Cielo"; "all",
// "sounds" or "music" for every one) and prints, per clip, its length, level
// (peak and RMS in dBFS, clipped samples), spectral centroid, share of energy
// below 150 Hz, the seam ratio of a loop and the render time. --out writes
// each as a 16-bit WAV file into DIR; --pictures adds a PNG per clip: the
// waveform's envelope over a log-frequency spectrogram, for checking a sound
// by eye. Exit status 2 for bad usage or a name that renders nothing.
#include "app/Commands.h"

#include "engine/Log.h"
#include "render/Screenshot.h"
#include "services/synth/AudioAnalysis.h"
#include "services/synth/SynthLibrary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace vc {

namespace {

// Writes a 44-byte header and then the samples as 16-bit PCM. Numbers go out as they lie in
// memory, which matches WAV's little-endian layout on a little-endian host.
void WriteWav(const std::string& path, const AudioClip& clip) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const auto data = clip.Data();
  const uint32_t bytes = static_cast<uint32_t>(data.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data chunk's header make 36.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(clip.Channels()));
  u32(static_cast<uint32_t>(clip.Frequency()));
  // Bytes per second, then bytes per frame: stereo at 48000 Hz gives 192000 and 4.
  u32(static_cast<uint32_t>(clip.Frequency() * clip.Channels() * 2));
  u16(static_cast<uint16_t>(clip.Channels() * 2));
  u16(16);
  f.write("data", 4);
  u32(bytes);
  // Clamping comes first because a sample beyond full scale would not fit in 16 bits. Scaling by
  // 32767 keeps both signs symmetric: 1.0 gives 32767 and -1.0 gives -32767.
  for (float x : data) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767))));
}

// Envelope strip on top, log-frequency spectrogram (40 Hz … Nyquist) below.
void WritePicture(const std::string& path, const AudioClip& clip) {
  const std::vector<float> mono = AudioAnalysis::Channel(clip.Data(), clip.Channels(), 0);
  constexpr int kN = 1024, kHeight = 256, kStrip = 64;
  // About one column per 256 samples, within 64 to 1200: 48000 samples give 187 columns. The lower
  // bound also keeps the division below valid for an empty clip.
  const int width = static_cast<int>(std::clamp<size_t>(mono.size() / 256, 64, 1200));
  const double hop = static_cast<double>(mono.size()) / width;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * (kHeight + kStrip) * 4, 0);
  auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    size_t i = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4;
    rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
  };
  const double nyquist = clip.Frequency() / 2.0;
  std::vector<std::complex<float>> buf(kN);
  for (int x = 0; x < width; ++x) {
    size_t start = static_cast<size_t>(x * hop);
    float peak = 0;
    // The peak covers the column's own samples, while the transform below always takes 1024 from
    // the same start, so neighbouring windows overlap whenever hop is smaller than that.
    for (size_t k = start; k < std::min(mono.size(), static_cast<size_t>((x + 1) * hop)); ++k)
      peak = std::max(peak, std::fabs(mono[k]));
    // Full scale gives 62, lighting 31 rows either side of the middle; silence still leaves the
    // middle row lit.
    int h = static_cast<int>(peak * (kStrip - 2));
    for (int y = 0; y < kStrip; ++y) {
      bool on = std::abs(y - kStrip / 2) <= h / 2;
      put(x, y, on ? 240 : 20, on ? 200 : 20, on ? 80 : 30);
    }
    for (int i = 0; i < kN; ++i) {
      // Past the end of the clip the window is filled with zeros, so the last columns and very
      // short clips need no special case.
      size_t k = start + static_cast<size_t>(i);
      // A Hann window fades both ends to zero, which limits the smearing that a hard cut would
      // spread over the spectrum.
      float w = 0.5f - 0.5f * std::cos(static_cast<float>(2 * M_PI * i / (kN - 1)));
      buf[static_cast<size_t>(i)] = {k < mono.size() ? mono[k] * w : 0.0f, 0.0f};
    }
    AudioAnalysis::Fft(buf);
    for (int y = 0; y < kHeight; ++y) {
      // The top row is Nyquist and the bottom row 40 Hz, with equal ratios between rows.
      double hz = 40 * std::pow(nyquist / 40, 1.0 - static_cast<double>(y) / (kHeight - 1));
      // Nyquist itself would give bin 512, so it is held to 511. At 48000 Hz a bin is about 47 Hz
      // wide, so several of the lowest rows show the same bin.
      size_t bin = std::min<size_t>(kN / 2 - 1, static_cast<size_t>(hz / nyquist * (kN / 2)));
      // norm is already squared magnitude, hence 10 and not 20; the small term keeps the logarithm
      // finite on silence.
      float db = 10 * std::log10(std::norm(buf[bin]) + 1e-12f);
      // Maps -30 to +30 dB onto 0 to 1, so a power of 1 (0 dB) comes out at 0.5.
      float v = std::clamp((db + 30) / 60, 0.0f, 1.0f);
      put(x, kStrip + y, static_cast<uint8_t>(255 * v), static_cast<uint8_t>(255 * v * v), static_cast<uint8_t>(120 * (1 - v) * v + 40 * v));
    }
  }
  Screenshot::WritePng(path, width, kHeight + kStrip, rgba);
}

}  // namespace

// Gathers all the names before rendering any, so a bad option ends the run before anything is
// written. A name given twice, or once alone and once through "all", is rendered twice.
int RunRenderAudio(const Args& args) {
  std::vector<std::string> names;
  std::string out;
  bool pictures = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--render-audio") continue;
    // A trailing --out with no directory fails this test and falls through to the usage error for
    // unknown options.
    if (a == "--out" && i + 1 < args.size()) out = args[++i];
    else if (a == "--pictures") pictures = true;
    else if (a == "all" || a == "sounds" || a == "music") {
      if (a != "music")
        for (auto& n : SynthLibrary::Sounds()) names.push_back(n);
      if (a != "sounds")
        for (auto& n : SynthLibrary::Tracks()) names.push_back(n);
    } else if (a.rfind("--", 0) == 0) {
      std::cerr << "usage: verticora --render-audio NAME...|all|sounds|music [--out DIR] [--pictures]\n";
      return 2;
    } else {
      names.push_back(a);
    }
  }
  if (names.empty()) {
    std::cerr << "usage: verticora --render-audio NAME...|all|sounds|music [--out DIR] [--pictures]\n";
    return 2;
  }
  if (!out.empty()) std::filesystem::create_directories(out);
  SynthLibrary::Install();
  int failures = 0;
  std::printf("%-34s %7s %3s %6s %7s %7s %5s %8s %6s %6s %8s\n", "clip", "seconds", "ch", "rate", "peakDb", "rmsDb",
              "clip", "centroid", "low%", "seam", "render");
  for (const std::string& name : names) {
    // The clock spans the render alone, leaving out analysis and file writing.
    auto t0 = std::chrono::steady_clock::now();
    AudioClipPtr clip = SynthLibrary::RenderNow(name);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // An empty result is counted and the loop goes on, so one bad name does not cost the others
    // their output.
    if (!clip) {
      std::printf("%-34s (nothing rendered)\n", name.c_str());
      ++failures;
      continue;
    }
    // Levels are measured over the samples of all channels, the spectrum on the first channel
    // only.
    auto levels = AudioAnalysis::Measure(clip->Data());
    auto spectrum = AudioAnalysis::Analyse(AudioAnalysis::Channel(clip->Data(), clip->Channels(), 0), clip->Frequency());
    std::printf("%-34s %7.2f %3d %6d %7.1f %7.1f %5lld %8.0f %6.1f %6.2f %6.1fms\n", name.c_str(), clip->Length(),
                clip->Channels(), clip->Frequency(), levels.PeakDb(), levels.RmsDb(),
                static_cast<long long>(levels.clipped), spectrum.centroidHz, 100 * spectrum.lowShare,
                AudioAnalysis::SeamJumpRatio(*clip), ms);
    if (!out.empty()) {
      std::string file = name;
      // "Suoni/Combo" becomes "Suoni_Combo", otherwise the slash would point into a subdirectory
      // that is not created here.
      std::replace(file.begin(), file.end(), '/', '_');
      WriteWav(out + "/" + file + ".wav", *clip);
      if (pictures) WritePicture(out + "/" + file + ".png", *clip);
    }
  }
  return failures ? 2 : 0;
}

}  // namespace vc
