/*
 * Renders a score of notes into one finished audio clip, in slices limited by a time budget. Step
 * repeats Work until the time is up, and Work advances the current phase: notes are mixed into dry
 * and send buffers, a loop's overshoot is folded back, effects and high-pass run over the dry
 * buffers in place, then the level is set and the clip made. The order matters: folding shortens
 * frames_ to the loop, which the later warm-ups rely on, and the peak and energy measured after
 * the high-pass decide the final gain.
 */
#include "services/synth/SynthJob.h"

#include "engine/Log.h"
#include "services/synth/EchoProcessor.h"
#include "services/synth/ReverbProcessor.h"
#include "services/synth/SynthDsp.h"
#include "services/synth/SynthVoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vc {

namespace {
constexpr int64_t kChunk = 8192;       // frames between clock checks
constexpr float kFadeOutSeconds = 0.005f;
constexpr float kSilence = 6e-4f;      // -64 dB of the peak: the end of a one-shot
}  // namespace

// A one-pole high-pass per channel: it only has to keep rumble and offset out.
struct SynthJob::HighPass {
  struct Pole {
    float a = 0, x1 = 0, y1 = 0;
    float Process(float x) {
      // Only changes of the input get through: for a constant input x - x1 is 0 and the output
      // decays by the factor a, which removes an offset.
      y1 = a * (y1 + x - x1);
      x1 = x;
      return y1;
    }
  };
  std::vector<Pole> filters;
};

// Settles the buffer length before anything is rendered, because MixNote clips notes to frames_
// and never grows a buffer. Gates are capped first, so one endless note cannot stretch the end.
SynthJob::SynthJob(std::string clipName, SynthScore score) : name_(std::move(clipName)), score_(std::move(score)) {
  const int sr = score_.sampleRate;
  const int64_t cap = static_cast<int64_t>(kMaxSeconds * sr);
  int64_t end = 0;
  for (SynthNote& n : score_.notes) {
    n.gate = std::min(n.gate, static_cast<float>(kMaxSeconds));
    end = std::max(end, n.start + SynthVoice::Frames(score_.layers[n.layer], n.gate, sr));
  }
  if (score_.reverb.mix > 0) reverb_ = std::make_unique<ReverbProcessor>(score_.reverb, sr);
  if (score_.echo.mix > 0) echo_ = std::make_unique<EchoProcessor>(score_.echo, score_.echoSeconds, sr);
  float tail = std::max(reverb_ ? reverb_->TailSeconds() : 0.0f, echo_ ? echo_->TailSeconds() : 0.0f);
  if (score_.loopFrames > 0) {
    score_.loopFrames = std::min(score_.loopFrames, cap);
    score_.crossfadeFrames = std::min(score_.crossfadeFrames, score_.loopFrames);
    // A crossfaded loop keeps exactly the overshoot it fades in; a folded one all of its tail.
    frames_ = score_.crossfadeFrames > 0 ? score_.loopFrames + score_.crossfadeFrames
                                         : std::max(score_.loopFrames, std::min(end, cap + score_.loopFrames));
    // At most one pass of the loop, so the warm-up in EffectsChunk never starts before frame 0.
    warmUp_ = std::min<int64_t>(score_.loopFrames, static_cast<int64_t>(std::ceil(tail * sr)));
  } else {
    frames_ = end + static_cast<int64_t>(std::ceil(tail * sr));
  }
  // Only a one-shot can get here: the loop branch already keeps its length within the cap plus one
  // loop.
  if (frames_ > cap + std::max<int64_t>(score_.loopFrames, 0)) {
    Debug::LogWarning("Synth: \"" + name_ + "\" is longer than " + std::to_string(static_cast<int>(kMaxSeconds)) +
                      " s; cut there");
    frames_ = cap;
  }
  dry_.assign(static_cast<size_t>(score_.channels), std::vector<float>(static_cast<size_t>(frames_), 0.0f));
  order_.resize(score_.notes.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Puts notes that sound alike next to each other, since MixNote remembers just one render. The
  // sort is stable, so the first of a group in score order is the one rendered. Mixing is a sum,
  // so the visiting order does not affect where a note lands.
  std::stable_sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
    const SynthNote& x = score_.notes[a];
    const SynthNote& y = score_.notes[b];
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.frequency != y.frequency) return x.frequency < y.frequency;
    return x.gate < y.gate;
  });
  // Without send buffers MixNote skips the sends, and EffectsChunk feeds the effects from the dry
  // signal instead.
  if (!score_.effectsOnWholeMix) {
    if (reverb_) reverbSend_.assign(static_cast<size_t>(frames_), 0.0f);
    if (echo_) echoSend_.assign(static_cast<size_t>(frames_), 0.0f);
  }
}

SynthJob::~SynthJob() = default;

// Does at least one unit of work even with a budget of 0, so repeated calls always progress. The
// clock is read only between units, and a single note or the whole fold is one unit, so a call can
// overrun its budget. Returns true once the clip is made.
bool SynthJob::Step(double budgetSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
  do {
    if (phase_ == Phase::Done) return true;
    // Phases advance by adding one, so their enumerators must stay in running order. The position
    // is reset here because the chunked phases share it.
    if (!Work()) phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1), position_ = 0;
  } while (Clock::now() < until);
  return phase_ == Phase::Done;
}

void SynthJob::RunToEnd() {
  while (!Step(3600)) {
  }
}

bool SynthJob::Work() {
  switch (phase_) {
    case Phase::Notes:
      if (note_ >= order_.size()) return false;
      MixNote(score_.notes[order_[note_++]]);
      return true;
    case Phase::Fold: {
      const int64_t loop = score_.loopFrames;
      const int64_t fade = score_.crossfadeFrames;
      if (loop > 0 && frames_ > loop) {
        // What rings past the end of the loop sounds again over its start:
        // added to it, or (continuous sound) crossfaded into it, so the last
        // frame of the loop runs straight on into the first.
        auto fold = [&](std::vector<float>& b) {
          if (b.empty()) return;
          if (fade > 0) {
            for (int64_t k = 0; k < fade; ++k) {
              // Samples the middle of each step: a fade of 4 frames gives 0.125, 0.375, 0.625 and
              // 0.875. The squares of the power weights add up to 1, as do the linear weights
              // themselves.
              const double x = (static_cast<double>(k) + 0.5) / static_cast<double>(fade);
              const double in = score_.equalPowerCrossfade ? std::sin(x * synth::kPi / 2) : x;
              const double out = score_.equalPowerCrossfade ? std::cos(x * synth::kPi / 2) : 1 - x;
              float& y = b[static_cast<size_t>(k)];
              y = static_cast<float>(y * in + b[static_cast<size_t>(loop + k)] * out);
            }
          } else {
            // The modulo lets a tail longer than the loop wrap several times: with a loop of 1000,
            // frame 2300 is added to frame 300.
            for (int64_t k = loop; k < frames_; ++k) b[static_cast<size_t>(k % loop)] += b[static_cast<size_t>(k)];
          }
          b.resize(static_cast<size_t>(loop));
        };
        for (auto& c : dry_) fold(c);
        // The sends are folded like the dry signal, so the effects hear the same loop; an unused
        // send is empty and is skipped.
        fold(reverbSend_);
        fold(echoSend_);
        frames_ = loop;
      }
      return false;
    }
    case Phase::Effects: return EffectsChunk();
    case Phase::Master: return MasterChunk();
    case Phase::Normalise:
      // True only on the first call of this phase, since BeginNormalise sets the output length.
      if (position_ == 0 && outFrames_ == 0) BeginNormalise();
      return NormaliseChunk();
    case Phase::Finish:
      Finish();
      return false;
    case Phase::Done: return false;
  }
  return false;
}

namespace {
// Exact comparison of the fields the sort uses. Velocity, gains and sends are left out because
// MixNote applies them afterwards.
bool SameSound(const SynthNote& a, const SynthNote& b) {
  return a.layer == b.layer && a.frequency == b.frequency && a.gate == b.gate;
}
}  // namespace

void SynthJob::MixNote(const SynthNote& n) {
  // Notes are visited grouped by sound: a note like the one before reuses its
  // render, scaled by its own velocity (rendering is linear in it).
  if (!haveRendered_ || !SameSound(n, rendered_)) {
    SynthVoice::Render(score_.layers[n.layer], n.frequency, n.gate, 1.0f, score_.sampleRate, n.seed, scratch_);
    rendered_ = n;
    haveRendered_ = true;
  }
  // Cuts a note that rings past the buffer; one that starts at or after its end gives zero or less
  // and is dropped.
  const int64_t count = std::min<int64_t>(static_cast<int64_t>(scratch_.size()), frames_ - n.start);
  if (count <= 0) return;
  float* left = dry_[0].data() + n.start;
  float* right = score_.channels > 1 ? dry_[1].data() + n.start : nullptr;
  float* rev = reverbSend_.empty() || n.reverbSend == 0 ? nullptr : reverbSend_.data() + n.start;
  float* echo = echoSend_.empty() || n.echoSend == 0 ? nullptr : echoSend_.data() + n.start;
  // The sends are mono, so they take the average of both gains: 0.8 and 0.4 at velocity 0.5 give
  // 0.3, before the send level.
  const float mono = 0.5f * (n.gainLeft + n.gainRight) * n.velocity;
  const float* v = scratch_.data();
  // One plain loop per destination: each vectorises.
  auto add = [count, v](float* dst, float gain) {
    for (int64_t k = 0; k < count; ++k) dst[k] += v[k] * gain;
  };
  add(left, n.gainLeft * n.velocity);
  if (right) add(right, n.gainRight * n.velocity);
  if (rev) add(rev, mono * n.reverbSend);
  if (echo) add(echo, mono * n.echoSend);
}

bool SynthJob::EffectsChunk() {
  if (!reverb_ && !echo_) return false;
  const int64_t loop = score_.loopFrames;
  const int64_t total = (loop > 0 ? warmUp_ : 0) + frames_;
  if (position_ >= total) return false;
  const int64_t end = std::min(total, position_ + kChunk);
  const bool stereo = score_.channels > 1;
  const float rMix = score_.reverb.mix, eMix = score_.echo.mix;
  for (; position_ < end; ++position_) {
    // A loop first plays its own last seconds into the effects, unheard, so
    // the tail that rings into the start is already there.
    const bool warming = loop > 0 && position_ < warmUp_;
    // With a loop of 1000 and a warm-up of 300, positions 0 to 299 read frames 700 to 999, then
    // position 300 reads frame 0. The warm-up comes before any write, so it reads those frames
    // still dry.
    const int64_t k = loop > 0 ? (warming ? loop - warmUp_ + position_ : position_ - warmUp_) : position_;
    const size_t i = static_cast<size_t>(k);
    float rl = 0, rr = 0, el = 0, er = 0;
    if (score_.effectsOnWholeMix) {
      const float in = dry_[0][i];
      if (reverb_) reverb_->Process(in, rl, rr);
      if (echo_) echo_->Process(in, el, er);
    } else {
      if (reverb_) reverb_->Process(reverbSend_[i], rl, rr);
      if (echo_) echo_->Process(echoSend_[i], el, er);
    }
    if (warming) continue;
    if (stereo) {
      dry_[0][i] += rMix * rl + eMix * el;
      dry_[1][i] += rMix * rr + eMix * er;
    } else {
      dry_[0][i] += 0.5f * (rMix * (rl + rr) + eMix * (el + er));
    }
  }
  // The sends have no reader after this phase, so their memory is released before the output
  // buffer is allocated.
  if (position_ >= total) {
    reverbSend_ = {};
    echoSend_ = {};
  }
  return true;
}

bool SynthJob::MasterChunk() {
  const int64_t loop = score_.loopFrames;
  const bool filter = score_.highpass > 0;
  if (filter && !highPass_) {
    highPass_ = std::make_unique<HighPass>();
    highPass_->filters.resize(dry_.size());
    // For 60 Hz at 44100 Hz this is about 0.9915; a higher cutoff gives a smaller value and a
    // faster decay.
    const float a = static_cast<float>(std::exp(-2 * synth::kPi * score_.highpass / score_.sampleRate));
    for (auto& f : highPass_->filters) f.a = a;
  }
  // A fifth of a second from the loop's end settles the filter, so its state at frame 0 follows on
  // from the last frame and leaves no step at the seam.
  const int64_t warm = filter && loop > 0 ? std::min<int64_t>(loop, score_.sampleRate / 5) : 0;
  const int64_t total = warm + frames_;
  if (position_ >= total) return false;
  const int64_t end = std::min(total, position_ + kChunk);
  for (; position_ < end; ++position_) {
    const bool warming = position_ < warm;
    const int64_t k = warming ? loop - warm + position_ : position_ - warm;
    const size_t i = static_cast<size_t>(k);
    for (size_t c = 0; c < dry_.size(); ++c) {
      float x = dry_[c][i];
      if (filter) x = highPass_->filters[c].Process(x);
      if (warming) continue;
      dry_[c][i] = x;
      // Measured after filtering and without the warm-up frames, so the loop's end is not counted
      // twice.
      peak_ = std::max(peak_, std::fabs(x));
      sumSquares_ += static_cast<double>(x) * x;
    }
  }
  return true;
}

void SynthJob::BeginNormalise() {
  const float peakTarget = synth::DbToGain(score_.peakDb);
  ceiling_ = peakTarget;
  // Brings the peak exactly to the target; silence keeps a gain of 1 instead of dividing by zero.
  gain_ = peak_ > 0 ? peakTarget / peak_ : 1.0f;
  if (score_.rmsDb < 0 && frames_ > 0) {
    double rms = std::sqrt(sumSquares_ / static_cast<double>(frames_ * static_cast<int64_t>(dry_.size())));
    // Music reaches its loudness by letting the limiter round off the highest
    // peaks (drum hits), by at most 6 dB.
    if (rms > 0) gain_ = std::min(2 * gain_, static_cast<float>(synth::DbToGain(score_.rmsDb) / rms));
    limit_ = true;
  }
  outFrames_ = frames_;
  if (score_.loopFrames == 0) {
    // A one-shot ends where it falls silent, with a short fade so it never stops on a step.
    const float floor = kSilence * peak_;
    int64_t last = 0;
    // Searches backwards and stops at the last frame where either channel exceeds the floor. The
    // floor is relative to the peak before gain, so the cut does not depend on the target level.
    for (int64_t k = frames_ - 1; k >= 0 && last == 0; --k)
      for (auto& c : dry_)
        if (std::fabs(c[static_cast<size_t>(k)]) > floor) last = k + 1;
    outFrames_ = std::max<int64_t>(last, 1);
    // At 44100 Hz this is 220 frames, or the whole sound if it is shorter. The squared ramp starts
    // at 1 and ends close to 0.
    const int64_t fade = std::min<int64_t>(outFrames_, static_cast<int64_t>(kFadeOutSeconds * score_.sampleRate));
    for (int64_t k = 0; k < fade; ++k) {
      float x = static_cast<float>(k) / static_cast<float>(fade);
      for (auto& c : dry_) c[static_cast<size_t>(outFrames_ - fade + k)] *= (1 - x) * (1 - x);
    }
  }
  out_.assign(static_cast<size_t>(outFrames_) * dry_.size(), 0.0f);
}

bool SynthJob::NormaliseChunk() {
  if (position_ >= outFrames_) return false;
  const int64_t end = std::min(outFrames_, position_ + kChunk);
  const size_t channels = dry_.size();
  // Soft knee from 60% of the ceiling: below it untouched, above it bent
  // smoothly towards the ceiling, never past it.
  const float knee = 0.6f * ceiling_;
  const float room = ceiling_ - knee;
  for (; position_ < end; ++position_)
    for (size_t c = 0; c < channels; ++c) {
      float x = dry_[c][static_cast<size_t>(position_)] * gain_;
      // With a ceiling of 0.5 the knee is 0.3 and the room 0.2, so 0.5 becomes 0.3 + 0.2 *
      // tanh(1), about 0.45. The curve leaves the knee with slope 1, so there is no corner.
      if (limit_ && std::fabs(x) > knee) x = std::copysign(knee + room * std::tanh((std::fabs(x) - knee) / room), x);
      // Frames are interleaved here. The clamp still matters when the limiter is off and the peak
      // target lies above 0 dB.
      out_[static_cast<size_t>(position_) * channels + c] = std::clamp(x, -1.0f, 1.0f);
    }
  return true;
}

void SynthJob::Finish() {
  // The dry buffers go before the clip is created, so both are not held at once.
  dry_.clear();
  dry_.shrink_to_fit();
  scratch_ = {};
  clip_ = AudioClip::Create(name_, score_.channels, score_.sampleRate, std::move(out_));
  out_ = {};
}

}  // namespace vc
