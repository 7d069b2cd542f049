// SynthJob: renders one score into an AudioClip a slice at a time, so a
// music track can be made across frames without stalling one. The work runs
// in phases: every note is rendered and mixed (the unit of work is a note;
// notes of the same layer, pitch and length are rendered once and mixed at
// each of their onsets with their own velocity, as a sampler would);
// a loop folds what rang past its end onto its start; the echo and reverb
// run (around the loop, warmed up on its own ending, so the start already
// carries the tail of the end); a high-pass and the level statistics; then
// normalisation to the score's peak or loudness, trimming of a one-shot's
// silent end (music: a soft limiter on the few peaks above its loudness) and
// interleaving into the clip. Each Step works until its time
// budget is spent, checking the clock after every note and every few
// thousand frames.
#pragma once

#include "engine/AudioClip.h"
#include "services/synth/SynthScore.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

class EchoProcessor;
class ReverbProcessor;

class SynthJob {
 public:
  SynthJob(std::string clipName, SynthScore score);
  ~SynthJob();
  SynthJob(const SynthJob&) = delete;
  SynthJob& operator=(const SynthJob&) = delete;

  // Works for about `budgetSeconds` (always at least one unit); true once the clip is made.
  bool Step(double budgetSeconds);
  void RunToEnd();
  bool IsDone() const { return phase_ == Phase::Done; }
  // Null until done, and when nothing could be made.
  const AudioClipPtr& Clip() const { return clip_; }
  const std::string& Name() const { return name_; }
  const SynthScore& Score() const { return score_; }

  // Longest sound a description may ask for (a typo must not allocate gigabytes).
  static constexpr double kMaxSeconds = 300;

 private:
  enum class Phase { Notes, Fold, Effects, Master, Normalise, Finish, Done };

  bool Work();  // one unit; false when there is nothing left in the phase
  void MixNote(const SynthNote& note);
  bool EffectsChunk();
  bool MasterChunk();
  bool NormaliseChunk();
  void BeginNormalise();
  void Finish();

  std::string name_;
  SynthScore score_;
  Phase phase_ = Phase::Notes;
  int64_t frames_ = 0;  // working length (the loop, or the one-shot with its tail)
  std::vector<std::vector<float>> dry_;  // per channel
  std::vector<float> reverbSend_, echoSend_;
  std::vector<float> scratch_;        // the last note rendered
  SynthNote rendered_;                // which note that was
  bool haveRendered_ = false;
  std::vector<uint32_t> order_;       // notes grouped by sound (layer, pitch, length)
  size_t note_ = 0;
  int64_t position_ = 0;  // progress through the current phase, frames
  int64_t warmUp_ = 0;    // frames run before a loop's start to warm up the effects
  std::unique_ptr<ReverbProcessor> reverb_;
  std::unique_ptr<EchoProcessor> echo_;
  struct HighPass;
  std::unique_ptr<HighPass> highPass_;
  float peak_ = 0;
  double sumSquares_ = 0;
  float gain_ = 1;
  float ceiling_ = 1;   // the score's peak, linear
  bool limit_ = false;  // round off peaks above the knee (music)
  int64_t outFrames_ = 0;
  std::vector<float> out_;
  AudioClipPtr clip_;
};

}  // namespace vc
