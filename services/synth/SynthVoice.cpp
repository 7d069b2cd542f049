/*
 * Turns a layer description plus a pitch, gate time and velocity into mono samples. The envelope
 * fixes the length of the note, then a block loop runs oscillators or noise, filter, drive, and
 * finally envelope and tremolo. Oscillator phases, noise and filter memory are locals of the
 * render call, so nothing carries over between notes. Rendering does not depend on the names
 * having been checked first: an unknown wave falls back to a sine and an unknown filter to none.
 */
#include "services/synth/SynthVoice.h"

#include "engine/Log.h"
#include "services/synth/SynthDsp.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace vc {

using namespace synth;

namespace {
constexpr int kBlock = 16;
constexpr int kMaxUnison = 8;

// Linear attack, then quadratic decay to the sustain level and quadratic release to zero. The
// minimum times keep the reciprocals finite when a description gives 0.
struct Envelope {
  float a, d, s, r, gate, levelAtGate, invA, invD, invR, audibleEnd;
  Envelope(const SynthEnvelope& e, float gateSeconds)
      : a(std::max(e.attack, 0.0005f)), d(std::max(e.decay, 0.001f)), s(std::clamp(e.sustain, 0.0f, 1.0f)),
        r(std::max(e.release, 0.002f)), gate(std::max(gateSeconds, 0.0f)) {
    invA = 1 / a;
    invD = 1 / d;
    invR = 1 / r;
    // The release starts from the level reached at the gate, not from sustain: attack 0.1 s with a
    // gate of 0.05 s releases from 0.5. Held reads invA and invD, so they must be set before this.
    levelAtGate = Held(gate);
    // Without sustain the note is over once it has decayed, whatever the gate.
    audibleEnd = s == 0 && gate >= a + d ? a + d : gate + r;
  }
  float Held(float t) const {
    if (t < a) return t * invA;
    float x = (t - a) * invD;
    // Runs from 1 at x = 0 to s at x = 1; with s = 0.5, halfway gives 0.5 + 0.5 * 0.25 = 0.625.
    if (x < 1) return s + (1 - s) * (1 - x) * (1 - x);
    return s;
  }
  // Quadratic segments end with a zero slope: no click where they meet.
  float At(float t) const {
    if (t < gate) return Held(t);
    float x = (t - gate) * invR;
    if (x >= 1) return 0;
    return levelAtGate * (1 - x) * (1 - x);
  }
};

// Semitone offset moving from pitchFrom to pitchTo over pitchTime, then staying there.
float Glide(const SynthLayer& l, float t) {
  if (l.pitchTime <= 0 || l.pitchFrom == l.pitchTo) return l.pitchTo;
  float x = t / l.pitchTime;
  if (x >= 1) return l.pitchTo;
  float shape;
  if (l.pitchCurve == "linear") {
    shape = 1 - x;
  } else {
    constexpr float kEnd = 0.018315639f;  // e^-4
    // Shifted and rescaled so the curve is 1 at the start and exactly 0 at the end; a bare
    // exponential would leave a small pitch jump at x = 1. Halfway the shape is about 0.12, so a
    // 12 semitone drop has some 1.4 left.
    shape = (std::exp(-4 * x) - kEnd) / (1 - kEnd);
  }
  return l.pitchTo + (l.pitchFrom - l.pitchTo) * shape;
}

float Semitones(const SynthLayer& l, float t) {
  float s = l.transpose + l.detune / 100 + Glide(l, t);
  if (l.vibratoDepth != 0 && l.vibratoRate > 0 && t > l.vibratoDelay) {
    // The vibrato fades in over a tenth of a second instead of jumping in.
    float in = std::min(1.0f, (t - l.vibratoDelay) * 10);
    s += in * l.vibratoDepth * Sine(l.vibratoRate * (t - l.vibratoDelay));
  }
  if (!l.retrigger && !l.steps.empty() && l.stepTime > 0) {
    // The last step holds once the list runs out: with three steps of 0.1 s, t = 0.25 picks index
    // 2 and so does t = 0.5. The empty check above keeps size() - 1 from wrapping.
    size_t i = std::min(static_cast<size_t>(std::max(0.0f, t / l.stepTime)), l.steps.size() - 1);
    s += l.steps[i];
  }
  return s;
}

// The sweep is geometric, so equal times cover equal musical intervals: 200 to 3200 Hz passes 800
// Hz halfway. The 16 Hz floor also keeps the division below away from zero.
float Cutoff(const SynthFilter& f, float t, float frequency) {
  float c = std::max(f.cutoff, 16.0f);
  if (f.cutoffEnd > 0 && f.time > 0) {
    float x = std::min(1.0f, std::max(0.0f, t / f.time));
    c = c * std::pow(f.cutoffEnd / c, x);
  }
  // Key tracking pivots on middle C: at 1, a note an octave above it doubles the cutoff.
  if (f.keyTrack != 0 && frequency > 0) c *= std::pow(frequency / 261.63f, std::clamp(f.keyTrack, 0.0f, 1.0f));
  return c;
}
}  // namespace

// Leaves `out` untouched on failure; Render presets its defaults and relies on that.
bool SynthVoice::ParseWave(std::string_view n, Wave& out) {
  static const std::pair<std::string_view, Wave> kNames[] = {
      {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},    {"square", Wave::Square},
      {"pulse", Wave::Pulse}, {"fm", Wave::Fm},           {"noise", Wave::Noise}, {"pink", Wave::Pink},
      {"brown", Wave::Brown}};
  for (auto& [name, wave] : kNames)
    if (n == name) return out = wave, true;
  return false;
}

// An empty name counts as a valid "none", so a layer without a filter raises no warning.
bool SynthVoice::ParseFilter(std::string_view n, FilterType& out) {
  if (n == "none" || n.empty()) return out = FilterType::None, true;
  if (n == "lowpass") return out = FilterType::Lowpass, true;
  if (n == "highpass") return out = FilterType::Highpass, true;
  if (n == "bandpass") return out = FilterType::Bandpass, true;
  return false;
}

// Writes `hz` only on success, which lets LayerFrequency keep the layer's own frequency when the
// note is unreadable.
bool SynthVoice::NoteFrequency(std::string_view note, float& hz) {
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2) return false;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') return false;
  int semis = kSemis[letter - 'A'];
  size_t i = 1;
  if (note[i] == '#') ++semis, ++i;
  else if (note[i] == 'b') --semis, ++i;
  if (i >= note.size()) return false;
  bool negative = note[i] == '-';
  if (negative) ++i;
  // Exactly one octave digit must remain, so "A10" and "C#" are both rejected.
  if (i >= note.size() || i + 1 < note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) return false;
  int octave = (note[i] - '0') * (negative ? -1 : 1);
  // Octaves start at C: A4 gives 12 * 5 + 9 = 69, the 440 Hz reference. A flat may cross the
  // boundary, as Cb4 gives 59, the same as B3.
  int midi = 12 * (octave + 1) + semis;
  hz = 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
  return true;
}

float SynthVoice::LayerFrequency(const SynthLayer& layer) {
  float hz = layer.frequency;
  if (!layer.note.empty()) NoteFrequency(layer.note, hz);
  return hz;
}

// Checks the names a layer uses once, so a typo is reported with its description.
void SynthVoice::Check(const SynthLayer& layer, const std::string& name) {
  Wave wave;
  if (!ParseWave(layer.wave, wave))
    Debug::LogWarning("Synth: \"" + name + "\": unknown wave \"" + layer.wave + "\", playing a sine");
  FilterType filter;
  if (!ParseFilter(layer.filter.type, filter))
    Debug::LogWarning("Synth: \"" + name + "\": unknown filter \"" + layer.filter.type + "\", no filter");
  float hz;
  if (!layer.note.empty() && !NoteFrequency(layer.note, hz))
    Debug::LogWarning("Synth: \"" + name + "\": unknown note \"" + layer.note + "\", using the frequency");
}

int64_t SynthVoice::Frames(const SynthLayer& layer, float gateSeconds, int sampleRate) {
  const Envelope env(layer.envelope, gateSeconds);
  // Rounds up and adds one frame: a 0.5 s gate with a 0.25 s release at 1000 Hz gives 751.
  return static_cast<int64_t>(std::ceil(env.audibleEnd * static_cast<float>(sampleRate))) + 1;
}

void SynthVoice::Render(const SynthLayer& l, float frequency, float gateSeconds, float velocity, int sampleRate,
                        uint32_t seed, std::vector<float>& out) {
  const int64_t frames = Frames(l, gateSeconds, sampleRate);
  // Filled with zeros before the early return below, so a silent note still has its full length.
  out.assign(static_cast<size_t>(std::max<int64_t>(frames, 0)), 0.0f);
  Wave wave = Wave::Sine;
  ParseWave(l.wave, wave);
  FilterType filterType = FilterType::None;
  ParseFilter(l.filter.type, filterType);
  const float sr = static_cast<float>(sampleRate);
  const float invSr = 1.0f / sr;
  const float amplitude = l.gain * std::clamp(velocity, 0.0f, 4.0f);
  if (amplitude == 0 || frames <= 0) return;

  Noise noise(seed);
  PinkFilter pink;
  BrownFilter brown;
  const bool isNoise = wave == Wave::Noise || wave == Wave::Pink || wave == Wave::Brown;
  // Noise has no phase to detune, so it ignores unison. The upper clamp also keeps the voice index
  // inside the fixed arrays.
  const int voices = isNoise ? 1 : std::clamp(l.unison, 1, kMaxUnison);
  std::array<float, kMaxUnison> phase{}, modPhase{}, ratio{};
  for (int v = 0; v < voices; ++v) {
    const size_t vi = static_cast<size_t>(v);
    // Unison voices start at scattered phases so they do not sum into one spike.
    phase[vi] = voices > 1 ? noise.Unit() : 0.0f;
    // Spread is the full width in cents, centred on the note: three voices with 20 get -10, 0 and
    // 10.
    const float cents = voices > 1 ? l.spread * (static_cast<float>(v) / static_cast<float>(voices - 1) - 0.5f) : 0.0f;
    ratio[vi] = std::exp2(cents / 1200.0f);
  }
  // Scales by power rather than by count, since scattered voices rarely peak together; four voices
  // get 0.5.
  const float unisonGain = 1.0f / std::sqrt(static_cast<float>(voices));
  const Envelope env(l.envelope, gateSeconds);
  Svf svf;
  const bool sweep = l.filter.cutoffEnd > 0 && l.filter.time > 0;
  const float q = l.filter.resonance;
  const float pw = std::clamp(l.pulseWidth, 0.02f, 0.98f);
  const float drive = std::max(l.drive, 0.0f);
  // Brings a driven input of 1 back to an output of 1, whatever the drive.
  const float driveNorm = drive > 0 ? 1.0f / std::tanh(1.0f + drive) : 1.0f;
  const bool fmSweep = l.fmIndexEnd >= 0 && l.fmTime > 0;
  // Oscillator phases count cycles, so this converts the FM index from radians.
  const float fmScale = static_cast<float>(1.0 / (2 * kPi));
  const bool tremolo = l.tremoloDepth > 0 && l.tremoloRate > 0;
  const float tremoloDepth = std::clamp(l.tremoloDepth, 0.0f, 1.0f);

  auto increment = [&](float t) {
    // Cycles per sample, capped just below half the sample rate.
    return std::min(frequency * std::exp2(Semitones(l, t) / 12.0f) * invSr, 0.49f);
  };
  float incNow = increment(0);
  if (filterType != FilterType::None) svf.Set(Cutoff(l.filter, 0, frequency), q, sr);

  float block[kBlock];
  for (int64_t b = 0; b < frames; b += kBlock) {
    const int n = static_cast<int>(std::min<int64_t>(kBlock, frames - b));
    const float tEnd = static_cast<float>(b + n) * invSr;
    const float incNext = increment(tEnd);
    // The first block already has its cutoff from before the loop, and without a sweep that
    // setting holds for the whole note.
    if (filterType != FilterType::None && sweep && b > 0)
      svf.Set(Cutoff(l.filter, static_cast<float>(b) * invSr, frequency), q, sr);
    const float fmIndex = fmSweep ? l.fmIndex + (l.fmIndexEnd - l.fmIndex) * std::min(1.0f, tEnd / l.fmTime) : l.fmIndex;

    // The oscillators, a voice at a time across the block.
    std::fill(block, block + n, 0.0f);
    if (isNoise) {
      for (int i = 0; i < n; ++i) {
        const float w = noise.White();
        block[i] = wave == Wave::Noise ? w : wave == Wave::Pink ? pink.Process(w) : brown.Process(w);
      }
    } else {
      for (int v = 0; v < voices; ++v) {
        const size_t vi = static_cast<size_t>(v);
        float p = phase[vi];
        float dt = incNow * ratio[vi];
        // The increment reaches incNext at the end of the block, where the next one starts, so the
        // pitch has no steps.
        const float step = (incNext - incNow) * ratio[vi] / static_cast<float>(n);
        switch (wave) {
          case Wave::Sine:
            for (int i = 0; i < n; ++i, dt += step) {
              block[i] += Sine(p);
              p += dt;
              if (p >= 1.0f) p -= 1.0f;
            }
            break;
          case Wave::Triangle:
            for (int i = 0; i < n; ++i, dt += step) {
              block[i] += Triangle(p);
              p += dt;
              if (p >= 1.0f) p -= 1.0f;
            }
            break;
          case Wave::Saw:
            for (int i = 0; i < n; ++i, dt += step) {
              block[i] += Saw(p, dt);
              p += dt;
              if (p >= 1.0f) p -= 1.0f;
            }
            break;
          case Wave::Square:
          case Wave::Pulse: {
            const float width = wave == Wave::Square ? 0.5f : pw;
            for (int i = 0; i < n; ++i, dt += step) {
              block[i] += Pulse(p, dt, width);
              p += dt;
              if (p >= 1.0f) p -= 1.0f;
            }
            break;
          }
          case Wave::Fm: {
            float m = modPhase[vi];
            const float index = fmIndex * fmScale;
            for (int i = 0; i < n; ++i, dt += step) {
              block[i] += Sine(p + index * Sine(m));
              p += dt;
              if (p >= 1.0f) p -= 1.0f;
              m += dt * l.fmRatio;
              // Uses floor instead of a single subtraction because a high fmRatio can advance the
              // modulator by more than one cycle per sample.
              m -= std::floor(m);
            }
            modPhase[vi] = m;
            break;
          }
          default: break;
        }
        phase[vi] = p;
      }
    }

    // Filter, drive and loudness, a sample at a time.
    float* dst = out.data() + b;
    for (int i = 0; i < n; ++i) {
      float x = block[i] * unisonGain;
      if (filterType != FilterType::None) {
        float lo, bp, hi;
        svf.Process(x, lo, bp, hi);
        x = filterType == FilterType::Lowpass ? lo : filterType == FilterType::Highpass ? hi : bp;
      }
      // Drive comes before the envelope, so the distortion does not thin out as the note fades.
      if (drive > 0) x = std::tanh(x * (1.0f + drive)) * driveNorm;
      const float t = static_cast<float>(b + i) * invSr;
      float a = env.At(t) * amplitude;
      // Tremolo only lowers the level: a depth of 0.4 moves the gain between 0.6 and 1.
      if (tremolo) a *= 1.0f - tremoloDepth * (0.5f - 0.5f * Sine(l.tremoloRate * t + 0.25f));
      dst[i] = x * a;
    }
    incNow = incNext;
  }
}

}  // namespace vc
