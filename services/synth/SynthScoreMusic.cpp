// Music compilation: chords, rhythms and melodies become notes on the loop.
#include "services/synth/SynthScore.h"

#include "engine/Log.h"
#include "services/synth/SynthDsp.h"
#include "services/synth/SynthVoice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace vc {

namespace {

// Each chord ParseChord accepts has at least two intervals. The arpeggio divides by the number of
// tones, so an empty list must not get through.
struct Chord {
  int root = 0;                // semitones above the key's tonic
  std::vector<int> intervals;  // semitones above the root, root first
};

// A chord change on the loop's step grid; the chord holds until the next entry's step.
struct Timed {
  int64_t step = 0;  // first step
  Chord chord;
};

bool ParsePitchClass(const std::string& text, int& pc) {
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};
  if (text.empty()) return false;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'G') return false;
  // The table starts at A, so 'A' gives 9 and 'C' gives 0, counted in semitones above C.
  pc = kSemis[letter - 'A'];
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '#') ++pc;
    else if (text[i] == 'b') --pc;
    else return false;
  }
  // Accidentals may have left the octave: "Cb" reaches -1 and wraps to 11. The added 12 is needed
  // because % keeps the sign.
  pc = (pc % 12 + 12) % 12;
  return true;
}

bool Scale(const std::string& name, std::vector<int>& out) {
  static const std::pair<const char*, std::vector<int>> kScales[] = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},     {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"harmonicMinor", {0, 2, 3, 5, 7, 8, 11}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}},
      {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
      {"pentatonic", {0, 2, 4, 7, 9}},        {"minorPentatonic", {0, 3, 5, 7, 10}},
      {"egyptian", {0, 1, 4, 5, 7, 8, 11}},  {"lydian", {0, 2, 4, 6, 7, 9, 11}},
  };
  for (auto& [n, s] : kScales)
    if (name == n) return out = s, true;
  // `out` is untouched for an unknown name, so the caller has to fill in a fallback.
  return false;
}

// "I", "vi", "bVII", "V7", "iv", "ii7", "IVmaj7", "Isus4", "vii°", "III+".
bool ParseChord(const std::string& token, Chord& chord) {
  size_t i = 0;
  int accidental = 0;
  while (i < token.size() && (token[i] == 'b' || token[i] == '#')) accidental += token[i++] == 'b' ? -1 : 1;
  // Longer numerals stand before their own beginnings. With "V" first, "VII" would match as "V"
  // and leave "II" as an unknown suffix.
  static const std::pair<const char*, int> kNumerals[] = {{"VII", 11}, {"III", 4}, {"VI", 9}, {"IV", 5},
                                                          {"II", 2},   {"V", 7},   {"I", 0}};
  // The first letter's case must hold for the whole numeral, and it picks the triad: "VI" is
  // major, "vi" minor.
  bool upper = i < token.size() && std::isupper(static_cast<unsigned char>(token[i]));
  int degree = -1;
  for (auto& [numeral, semis] : kNumerals) {
    size_t n = std::char_traits<char>::length(numeral);
    // `i` never passes the end of the token, so the subtraction cannot wrap; a token of
    // accidentals alone matches nothing and is refused.
    if (token.size() - i < n) continue;
    bool match = true;
    for (size_t k = 0; k < n && match; ++k)
      match = std::toupper(static_cast<unsigned char>(token[i + k])) == numeral[k] &&
              (std::isupper(static_cast<unsigned char>(token[i + k])) != 0) == upper;
    if (match) {
      degree = semis;
      i += n;
      break;
    }
  }
  if (degree < 0) return false;
  // "bVII" gives 11 - 1 = 10, and "bI" wraps from -1 to 11.
  chord.root = ((degree + accidental) % 12 + 12) % 12;
  chord.intervals = upper ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 3, 7};
  std::string suffix = token.substr(i);
  if (suffix.rfind("°", 0) == 0 || suffix.rfind("o", 0) == 0 || suffix.rfind("dim", 0) == 0) {
    chord.intervals = {0, 3, 6};
    // The degree sign can take more than one byte, so its length is measured instead of assumed.
    suffix = suffix.substr(suffix.rfind("°", 0) == 0 ? std::string("°").size() : suffix[0] == 'o' ? 1 : 3);
    // The seventh of a diminished chord is 9 semitones, not 10, so it must be handled before the
    // general "7" below.
    if (suffix == "7") return chord.intervals.push_back(9), true;
  }
  if (suffix.empty()) return true;
  if (suffix == "+") return chord.intervals = {0, 4, 8}, true;
  if (suffix == "7") return chord.intervals.push_back(10), true;
  if (suffix == "maj7") return chord.intervals.push_back(11), true;
  if (suffix == "6") return chord.intervals.push_back(9), true;
  if (suffix == "9") return chord.intervals.push_back(10), chord.intervals.push_back(14), true;
  if (suffix == "add9") return chord.intervals.push_back(14), true;
  if (suffix == "sus4") return chord.intervals = {0, 5, 7}, true;
  if (suffix == "sus2") return chord.intervals = {0, 2, 7}, true;
  if (suffix == "5") return chord.intervals = {0, 7}, true;
  return false;
}

// Bar signs are dropped only when spaces set them apart: "3 | 5" gives two words, "3|5" stays one.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string w;
  while (in >> w)
    if (w != "|") out.push_back(w);
  return out;
}

// Note 69 is A at 440 Hz and 12 semitones double the frequency, so 81 gives 880 Hz.
float MidiHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// Builds one score in a single Run. The order inside matters: tempo and loop length come first,
// since chords and notes are placed on that grid, and the instruments' layers must be in the score
// before a track emits notes that index them. It keeps references to the description, the name and
// the score, so all three must outlive it.
class Compiler {
 public:
  Compiler(const MusicDescription& d, const std::string& name, SynthScore& s) : d_(d), name_(name), s_(s) {}

  void Run() {
    s_.sampleRate = std::clamp(d_.sampleRate, 8000, 96000);
    s_.channels = 2;
    s_.effectsOnWholeMix = false;
    s_.reverb = d_.reverb;
    s_.echo = d_.echo;
    s_.highpass = d_.highpass;
    s_.peakDb = std::min(d_.peakDb, 0.0f);
    // Capped at -3, so music never carries the 0 that means normalising by the peak alone.
    s_.rmsDb = std::min(d_.rmsDb, -3.0f);
    const float bpm = std::clamp(d_.bpm, 20.0f, 400.0f);
    stepsPerBeat_ = std::clamp(d_.stepsPerBeat, 1, 16);
    barSteps_ = std::clamp(d_.beatsPerBar, 1, 16) * stepsPerBeat_;
    bars_ = std::clamp(d_.bars, 1, 256);
    totalSteps_ = static_cast<int64_t>(bars_) * barSteps_;
    // At 120 bpm and 4 steps a beat, a step lasts 60 / 120 / 4 = 0.125 s; 8 bars of 4 beats are
    // then 128 steps, or 16 s.
    stepSeconds_ = 60.0 / bpm / stepsPerBeat_;
    s_.echoSeconds = d_.echo.beats > 0 ? static_cast<float>(d_.echo.beats * 60.0 / bpm) : d_.echo.time;
    // Only the whole loop is rounded to a frame. Notes are placed from the unrounded step length,
    // so rounding errors do not add up along the track.
    s_.loopFrames = std::max<int64_t>(1, std::llround(static_cast<double>(totalSteps_) * stepSeconds_ * s_.sampleRate));
    s_.seconds = static_cast<double>(s_.loopFrames) / s_.sampleRate;
    if (!ParsePitchClass(d_.key, keyPc_)) Warn("unknown key \"" + d_.key + "\", playing in C");
    if (!Scale(d_.scale, scale_)) {
      Warn("unknown scale \"" + d_.scale + "\", playing major");
      Scale("major", scale_);
    }
    Chords();
    // Instruments: their layers are copied once; tracks refer to them by name.
    for (auto& [instrumentName, instrument] : d_.instruments) {
      auto& indices = layersOf_[instrumentName];
      for (const SynthLayer& layer : instrument.layers) {
        SynthVoice::Check(layer, name_ + "/" + instrumentName);
        // Taken before the push, so this is the index the new layer is about to get.
        indices.push_back(static_cast<uint32_t>(s_.layers.size()));
        s_.layers.push_back(layer);
      }
    }
    for (size_t t = 0; t < d_.tracks.size(); ++t) Track(d_.tracks[t], static_cast<uint32_t>(t));
  }

 private:
  void Warn(const std::string& what) { Debug::LogWarning("Synth: \"" + name_ + "\": " + what); }

  void Chords() {
    std::vector<Timed> pattern;
    int64_t step = 0;
    for (const std::string& token : d_.chords) {
      std::string symbol = token;
      // A chord without ':' lasts one bar; "V:2" lasts two beats.
      double beats = static_cast<double>(barSteps_) / stepsPerBeat_;
      if (size_t colon = token.find(':'); colon != std::string::npos) {
        symbol = token.substr(0, colon);
        beats = std::atof(token.c_str() + colon + 1);
      }
      Chord chord;
      if (!ParseChord(symbol, chord)) {
        Warn("unknown chord \"" + symbol + "\"");
        // A skipped chord takes up no time, so those after it move earlier.
        continue;
      }
      int64_t steps = std::max<int64_t>(1, std::llround(beats * stepsPerBeat_));
      pattern.push_back({step, chord});
      step += steps;
    }
    // With no usable chord, a major triad on the tonic fills the loop. `step` must be set too:
    // left at 0, the repeat below would never advance.
    if (pattern.empty()) pattern.push_back({0, Chord{0, {0, 4, 7}}}), step = totalSteps_;
    // The progression repeats until the loop is full.
    for (int64_t base = 0; base < totalSteps_; base += step)
      for (const Timed& t : pattern)
        if (base + t.step < totalSteps_) timeline_.push_back({base + t.step, t.chord});
  }

  const Chord& ChordAt(int64_t step) const {
    // The timeline is in rising step order and starts at step 0. The search finds the first change
    // after `step`, so the entry before it is the chord in force.
    auto it = std::upper_bound(timeline_.begin(), timeline_.end(), step,
                               [](int64_t s, const Timed& t) { return s < t.step; });
    return it == timeline_.begin() ? timeline_.front().chord : std::prev(it)->chord;
  }

  // Chord tones placed nearest to the octave's centre: close voicings that move little from chord to chord.
  std::vector<int> Voicing(const Chord& chord, int octave) const {
    // For octave 4 the centre is 66 and tones land in 60 to 71. In C, the chord V has pitch
    // classes 7, 11 and 2, which become 67, 71 and 62, sorted to 62, 67, 71.
    const int centre = 12 * (octave + 1) + 6;
    std::vector<int> tones;
    for (int interval : chord.intervals) {
      int pc = (keyPc_ + chord.root + interval) % 12;
      int m = centre - 6 + ((pc - (centre - 6)) % 12 + 12) % 12;
      tones.push_back(m);
    }
    // The arpeggio counts its tones from the lowest, so it depends on this order.
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    return tones;
  }

  double StepFrame(double step) const {
    double frame = step * stepSeconds_ * s_.sampleRate;
    int64_t whole = static_cast<int64_t>(std::floor(step));
    // Swing delays the odd steps and needs an even number of steps per beat. With swing 0.5 and
    // steps of 0.125 s, step 1 starts at 0.1875 s. A fractional step follows the step it falls in.
    if (d_.swing > 0 && stepsPerBeat_ % 2 == 0 && whole % 2 == 1)
      frame += std::clamp(d_.swing, 0.0f, 0.5f) * stepSeconds_ * s_.sampleRate;
    return frame;
  }

  // Writes one note per layer of the track's instrument, all sharing one start and velocity.
  // `step` and `lengthSteps` may be fractional; `midi` matters only to layers without a fixed
  // pitch.
  void Emit(const MusicTrack& track, uint32_t trackIndex, double step, double lengthSteps, float midi, float velocity) {
    auto it = layersOf_.find(track.instrument);
    if (it == layersOf_.end()) return;
    const SynthInstrument& instrument = d_.instruments.at(track.instrument);
    synth::Noise& rng = Rng(trackIndex);
    double frame = StepFrame(step) + (rng.White() * track.humanize) * s_.sampleRate;
    // The start wraps around the loop. An offset can move a note before frame 0, where % leaves a
    // negative value: -100 becomes the loop length less 100.
    int64_t start = static_cast<int64_t>(std::llround(frame)) % s_.loopFrames;
    if (start < 0) start += s_.loopFrames;
    const float vel = std::max(0.0f, velocity * track.velocity * (1.0f + 0.08f * rng.White()));
    const float level = instrument.gain * track.gain;
    for (uint32_t index : it->second) {
      const SynthLayer& layer = s_.layers[index];
      SynthNote n;
      n.layer = index;
      n.start = start;
      n.velocity = vel;
      // The pitch passed in is ignored here, which lets the drum style pass 0. The gate is the
      // track's length in steps or, without one, the layer's own duration.
      if (layer.fixedPitch) {
        n.frequency = SynthVoice::LayerFrequency(layer);
        n.gate = track.length > 0 ? static_cast<float>(track.length * stepSeconds_) : layer.duration;
      } else {
        n.frequency = MidiHz(midi + static_cast<float>(track.transpose));
        n.gate = static_cast<float>(lengthSteps * stepSeconds_ * std::clamp(track.legato, 0.05f, 1.0f));
      }
      const float pan = std::clamp(instrument.pan + layer.pan, -1.0f, 1.0f);
      // Equal-power panning: the centre gives an angle of pi/4 and a factor of 1 on both sides,
      // while hard left gives about 1.41 and 0. The sum of the squares stays the same in between.
      const float angle = (pan + 1.0f) * static_cast<float>(synth::kPi / 4);
      n.gainLeft = level * std::cos(angle) * std::sqrt(2.0f);
      n.gainRight = level * std::sin(angle) * std::sqrt(2.0f);
      n.reverbSend = instrument.reverb;
      n.echoSend = instrument.echo;
      // Setting the lowest bit keeps the seed from being 0.
      n.seed = rng.Next() | 1u;
      s_.notes.push_back(n);
    }
  }

  // Each track draws from its own stream, so a note added to one track leaves the random values of
  // the others alone. Growing the vector can move the streams: don't keep a reference across a
  // call for another track.
  synth::Noise& Rng(uint32_t track) {
    while (rngs_.size() <= track) rngs_.emplace_back(d_.seed * 7919u + static_cast<uint32_t>(rngs_.size()) * 104729u + 1u);
    return rngs_[track];
  }

  void Track(const MusicTrack& track, uint32_t index) {
    if (!layersOf_.count(track.instrument)) {
      Warn("unknown instrument \"" + track.instrument + "\"");
      return;
    }
    // Bars run from `from` up to but not including `to`; a negative `to` means the end of the
    // loop.
    const int64_t from = std::clamp<int64_t>(track.from, 0, bars_) * barSteps_;
    const int64_t to = (track.to < 0 ? bars_ : std::clamp<int64_t>(track.to, 0, bars_)) * barSteps_;
    if (track.style == "melody") return Melody(track, index, from, to);
    const bool drum = track.style == "drum", bass = track.style == "bass", chord = track.style == "chord",
               arp = track.style == "arp";
    if (!drum && !bass && !chord && !arp) return Warn("unknown style \"" + track.style + "\"");
    std::vector<int> pattern;
    for (const std::string& w : Words(track.pattern)) pattern.push_back(std::atoi(w.c_str()));
    if (pattern.empty()) pattern = {0};
    size_t arpIndex = 0;
    // Rhythm lines are taken in turn, counted from the track's first bar and not the loop's. A
    // line shorter than the bar leaves the rest of it silent.
    for (int64_t bar = from / barSteps_; bar * barSteps_ < to; ++bar) {
      const std::string rhythm = track.rhythm.empty()
                                     ? std::string(static_cast<size_t>(barSteps_), 'x')
                                     : track.rhythm[static_cast<size_t>(bar - from / barSteps_) % track.rhythm.size()];
      for (int64_t k = 0; k < barSteps_ && k < static_cast<int64_t>(rhythm.size()); ++k) {
        const int64_t step = bar * barSteps_ + k;
        if (step >= to) break;
        const char c = rhythm[static_cast<size_t>(k)];
        // Any other sounding character plays at full velocity, including the 3, 5 and 8 that
        // choose the bass note below.
        float velocity = c == 'o' ? 0.6f : c == 'g' ? 0.3f : 1.0f;
        if (c == '.' || c == '-' || c == ' ') continue;
        // Held for its step and the '-' that follow (also across the bar line of the same rhythm).
        double length = 1;
        for (size_t j = static_cast<size_t>(k) + 1; j < rhythm.size() && rhythm[j] == '-'; ++j) length += 1;
        if (track.length > 0) length = track.length;
        const Chord& ch = ChordAt(step);
        if (drum) {
          Emit(track, index, static_cast<double>(step), length, 0, velocity);
        } else if (bass) {
          // '3' and '5' follow the chord: over "vii°" a '5' is 6 semitones up, not 7. A chord of
          // only two notes falls back to 7.
          int interval = 0;
          if (c == '5') interval = ch.intervals.size() > 2 ? ch.intervals[2] : 7;
          else if (c == '3') interval = ch.intervals.size() > 1 ? ch.intervals[1] : 4;
          else if (c == '8') interval = 12;
          const int pc = (keyPc_ + ch.root) % 12;
          Emit(track, index, static_cast<double>(step), length, static_cast<float>(12 * (track.octave + 1) + pc + interval),
               velocity);
        } else if (chord) {
          for (int m : Voicing(ch, track.octave))
            Emit(track, index, static_cast<double>(step), length, static_cast<float>(m), velocity);
        } else {
          std::vector<int> tones = Voicing(ch, track.octave);
          // The index moves only on sounding steps and is not reset at a bar or chord change, so
          // the pattern may run across both.
          int idx = pattern[arpIndex++ % pattern.size()];
          int n = static_cast<int>(tones.size());
          // Rounds down for negative indices as well. With three tones, index 4 is the second tone
          // an octave up, and -1 is the top tone an octave down.
          int octaveUp = idx >= 0 ? idx / n : -((-idx + n - 1) / n);
          int m = tones[static_cast<size_t>(((idx % n) + n) % n)] + 12 * octaveUp;
          // A '-' does not lengthen an arpeggio note: it lasts one step unless the track sets a
          // length.
          Emit(track, index, static_cast<double>(step), track.length > 0 ? track.length : 1, static_cast<float>(m),
               velocity);
        }
      }
    }
  }

  // "5'#:2" → degree 5, an octave up, sharpened, two steps.
  bool ParseNote(const std::string& token, int& semis, bool& rest, bool& hold, double& length) {
    std::string body = token;
    if (size_t colon = token.find(':'); colon != std::string::npos) {
      body = token.substr(0, colon);
      double l = std::atof(token.c_str() + colon + 1);
      // Melody relies on each token it accepts having a length above 0, or its cursor would stand
      // still.
      if (l <= 0) return false;
      // Written only when the token has a ':', so a note without one keeps the length given before
      // it.
      length = l;
    }
    rest = body == "r";
    hold = body == "-";
    if (rest || hold) return true;
    int degree = 0, octave = 0, accidental = 0;
    bool digits = false;
    for (char c : body) {
      if (std::isdigit(static_cast<unsigned char>(c))) degree = degree * 10 + (c - '0'), digits = true;
      else if (c == '\'') ++octave;
      else if (c == ',') --octave;
      else if (c == '#') ++accidental;
      else if (c == 'b') --accidental;
      else return false;
    }
    if (!digits || degree < 1) return false;
    const int n = static_cast<int>(scale_.size());
    const int k = degree - 1;
    // Degrees past the scale's end go up an octave. In major, degree 9 is scale entry 1 plus 12,
    // so 14 semitones; in a five-note scale the octave is already degree 6.
    semis = scale_[static_cast<size_t>(k % n)] + 12 * (k / n) + 12 * octave + accidental;
    return true;
  }

  // Moves a cursor, counted in steps, through the tokens of all phrases joined together. A note is
  // held back until the next note, a rest or the end shows that no further "-" can lengthen it,
  // and only then emitted.
  void Melody(const MusicTrack& track, uint32_t index, int64_t from, int64_t to) {
    std::vector<std::string> tokens;
    for (const std::string& phrase : track.notes)
      for (std::string& w : Words(phrase)) tokens.push_back(std::move(w));
    if (tokens.empty()) return;
    const int tonic = 12 * (track.octave + 1) + keyPc_;
    double cursor = static_cast<double>(from);
    double length = stepsPerBeat_;
    // The note still sounding, so "-" can lengthen it.
    double heldStart = -1, heldLength = 0;
    int heldSemis = 0;
    auto flush = [&] {
      if (heldStart >= 0) Emit(track, index, heldStart, heldLength, static_cast<float>(tonic + heldSemis), 1.0f);
      heldStart = -1;
    };
    bool any = false, firstPass = true;
    for (size_t i = 0; cursor < static_cast<double>(to); ++i) {
      if (i == tokens.size()) {
        // If a whole pass held nothing readable the cursor has not moved, so repeating would never
        // end. The held note and the current length carry over into the next pass.
        if (!track.repeat || !any) break;
        i = 0;
        firstPass = false;
      }
      int semis = 0;
      bool rest = false, hold = false;
      if (!ParseNote(tokens[i], semis, rest, hold, length)) {
        // Later passes meet the same tokens again, so the warning is given on the first pass only.
        if (firstPass) Warn("cannot read the note \"" + tokens[i] + "\"");
        continue;
      }
      any = true;
      // The sounding length is cut at the track's end, while the cursor moves by the full length
      // and so ends the loop.
      double l = std::min(length, static_cast<double>(to) - cursor);
      if (hold) {
        // After a rest there is nothing to lengthen, and the "-" only takes up time.
        if (heldStart >= 0) heldLength += l;
      } else {
        flush();
        if (!rest) heldStart = cursor, heldLength = l, heldSemis = semis;
      }
      cursor += length;
    }
    flush();
  }

  const MusicDescription& d_;
  const std::string& name_;
  SynthScore& s_;
  int stepsPerBeat_ = 4, barSteps_ = 16, bars_ = 8;
  int64_t totalSteps_ = 128;
  double stepSeconds_ = 0.125;
  int keyPc_ = 0;
  std::vector<int> scale_;
  std::vector<Timed> timeline_;
  // Instrument name to the indices of its layers in the score. Track turns away names not found
  // here, so Emit's lookup among the description's instruments finds its entry.
  std::map<std::string, std::vector<uint32_t>> layersOf_;
  std::vector<synth::Noise> rngs_;
};

}  // namespace

SynthScore SynthScore::FromMusic(const MusicDescription& description, const std::string& name) {
  SynthScore score;
  Compiler(description, name, score).Run();
  // A score without notes is still returned, with its loop length and settings filled in.
  if (score.notes.empty()) Debug::LogWarning("Synth: \"" + name + "\" has no notes");
  return score;
}

}  // namespace vc
