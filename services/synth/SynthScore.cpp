/*
 * Compiles a sound effect's description into a score: settings are clamped and copied, then each
 * layer becomes one note, or one per step when it retriggers. Notes refer to their layer by index,
 * so the layer list must keep its order. The latest end of a release gives a one-shot its length,
 * while a loop takes its length from the description.
 */
#include "services/synth/SynthScore.h"

#include "engine/Log.h"
#include "services/synth/SynthVoice.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
// Scrambles the description's seed with the note's number, giving the same seeds on every compile.
// The result is never 0.
uint32_t Mix(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x85EBCA6Bu ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  return h ? h : 1;
}
}  // namespace

SynthScore SynthScore::FromSound(const SoundDescription& d, const std::string& name) {
  SynthScore s;
  s.sampleRate = std::clamp(d.sampleRate, 8000, 96000);
  s.channels = 1;
  s.effectsOnWholeMix = true;
  s.echo = d.echo;
  s.echoSeconds = d.echo.time;
  s.reverb = d.reverb;
  s.highpass = d.highpass;
  s.peakDb = std::min(d.peakDb, 0.0f);
  s.layers = d.layers;
  const double sr = s.sampleRate;
  if (d.loop) {
    s.loopFrames = std::max<int64_t>(1, std::llround(std::max(d.loopLength, 0.01f) * sr));
    // A crossfade longer than the loop is cut to the loop's length.
    s.crossfadeFrames = std::clamp<int64_t>(std::llround(std::max(d.loopCrossfade, 0.0f) * sr), 0, s.loopFrames);
    s.equalPowerCrossfade = d.crossfadeCurve != "linear";
    if (d.crossfadeCurve != "linear" && d.crossfadeCurve != "power")
      Debug::LogWarning("Synth: \"" + name + "\": unknown crossfade curve \"" + d.crossfadeCurve + "\", using power");
  }
  double end = 0;
  for (uint32_t i = 0; i < s.layers.size(); ++i) {
    const SynthLayer& layer = s.layers[i];
    SynthVoice::Check(layer, name);
    const float hz = SynthVoice::LayerFrequency(layer);
    auto add = [&](double start, float gate, float semitones) {
      SynthNote n;
      n.layer = i;
      n.start = std::llround(std::max(0.0, start) * sr);
      n.gate = std::max(gate, 0.0f);
      n.frequency = hz * std::pow(2.0f, semitones / 12.0f);
      n.seed = Mix(d.seed, static_cast<uint32_t>(s.notes.size()));
      s.notes.push_back(n);
      // A release counts for at least 2 ms, even when the envelope asks for none.
      end = std::max(end, std::max(0.0, start) + n.gate + std::max(layer.envelope.release, 0.002f));
    };
    if (layer.retrigger && !layer.steps.empty() && layer.stepTime > 0) {
      // Each step is a note of its own; the last one takes what is left of the layer's length.
      for (size_t k = 0; k < layer.steps.size(); ++k) {
        bool last = k + 1 == layer.steps.size();
        // With a duration of 0.5 s and three steps of 0.1 s the gates are 0.1, 0.1 and 0.3 s. The
        // last is never shorter than a step, even when the steps outrun the duration.
        float gate = last ? std::max(layer.stepTime, layer.duration - layer.stepTime * static_cast<float>(k))
                          : layer.stepTime;
        add(layer.start + layer.stepTime * static_cast<double>(k), gate, layer.steps[k]);
      }
    } else {
      add(layer.start, layer.duration, 0);
    }
  }
  s.seconds = s.loopFrames ? static_cast<double>(s.loopFrames) / sr : end;
  if (s.layers.empty()) Debug::LogWarning("Synth: \"" + name + "\" has no layers");
  return s;
}

}  // namespace vc
