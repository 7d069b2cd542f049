// MusicDescription: a looping music track as data ("Musiche/<name>" under
// content/Resources). A tempo and metre, a key and scale, a chord progression
// written in Roman numerals relative to the key ("I V vi IV", "i bVI bIII
// bVII", with ":beats" for chords shorter or longer than a bar), a set of
// instruments (layers of SynthLayer) and tracks that play them in one of five
// styles:
//   drum    rhythm strings per bar: 'x' hit, 'o' soft, 'g' ghost, '.' rest
//   bass    the chord's root on the rhythm ('x', 'o' soft, '5' fifth, '8'
//           octave, '3' third, '-' holds the previous note, '.' rest)
//   chord   the chord voiced around the track's octave, same rhythm letters
//   arp     chord tones in `pattern` order ("0 1 2 1", indices past the chord
//           climb octaves), one per rhythm hit (every step by default)
//   melody  scale degrees: "1:4 3:2 5:2 r:4 8:4 -:2" — degree (1 is the
//           tonic, 8 the octave, ' up and , down an octave, # and b), then
//           ":steps"; "r" rests, "-" holds; '|' is only for reading
// The loop is exactly `bars` bars; notes ringing past the end are folded
// onto the start, and the echo and reverb run around the loop, so the track
// loops without a seam.
#pragma once

#include "services/synth/SynthLayer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vc {

struct SynthInstrument {
  std::vector<SynthLayer> layers;
  float gain = 1;    // linear
  float pan = 0;     // -1 … 1
  float reverb = 0;  // send level to the track's reverb
  float echo = 0;    // send level to the track's echo
};
VC_RECORD(SynthInstrument, layers, gain, pan, reverb, echo)

struct MusicTrack {
  std::string instrument;
  std::string style = "melody";     // drum, bass, chord, arp, melody
  int octave = 4;                   // octave of the tonic (melody, bass) or centre of the voicing (chord, arp)
  std::vector<std::string> rhythm;  // one string per bar, cycling; empty: a hit on every step (arp)
  std::vector<std::string> notes;   // melody phrases, played one after the other
  std::string pattern = "0 1 2";    // arp order
  int from = 0;                     // first bar
  int to = -1;                      // bar after the last (-1: the end)
  float gain = 1;
  float length = 0;                 // steps a note lasts (0: its step and the '-' after it; melody: as written)
  float legato = 0.92f;             // share of a note's length the gate stays open (not drums)
  float velocity = 1;
  bool repeat = true;               // melody: start the phrases again until `to`
  float humanize = 0.004f;          // seconds of timing jitter (velocity varies by ±8% as well)
  int transpose = 0;                // semitones
};
VC_RECORD(MusicTrack, instrument, style, octave, rhythm, notes, pattern, from, to, gain, length, legato, velocity,
          repeat, humanize, transpose)

struct MusicDescription {
  float bpm = 110;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  int bars = 8;
  float swing = 0;  // 0..0.5: share of a step every second step is late
  std::string key = "C";
  std::string scale = "major";  // major, minor, harmonicMinor, dorian, mixolydian, phrygian, pentatonic, minorPentatonic, egyptian
  std::vector<std::string> chords;
  std::map<std::string, SynthInstrument> instruments;
  std::vector<MusicTrack> tracks;
  SynthReverb reverb;
  SynthEcho echo;
  float rmsDb = -16;       // loudness target (dBFS RMS); the options play music at a fraction of it
  float peakDb = -3;       // never above this
  float highpass = 60;     // Hz: what a phone cannot play only costs headroom
  int sampleRate = 32000;  // Hz
  uint32_t seed = 1;
};
VC_RECORD(MusicDescription, bpm, beatsPerBar, stepsPerBeat, bars, swing, key, scale, chords, instruments, tracks, reverb,
          echo, rmsDb, peakDb, highpass, sampleRate, seed)

}  // namespace vc
