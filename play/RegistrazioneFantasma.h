// RegistrazioneFantasma: the ghost of a race as data — the two hands'
// positions (ladder plane: x, y) and poses every `passoCentesimi` of the race
// clock, packed for the save record (core/ProgressoSfide's FantasmaRace):
// per sample four int16 coordinates in quarters of a world unit and two pose
// bytes, little-endian, then Base64. At 5 samples a second a one-minute race
// is 3,000 bytes, 4 KB as text.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

struct CampioneFantasma {
  Vector2 sinistra{0.0f}, destra{0.0f};  // world units, the hands' x and y
  uint8_t posaSinistra = 0, posaDestra = 0;  // PoseMano::Stato of each hand

  bool operator==(const CampioneFantasma&) const = default;
};

class RegistrazioneFantasma {
 public:
  RegistrazioneFantasma() = delete;

  static constexpr int passoCentesimi = 20;        // race-clock hundredths between samples
  static constexpr float unita = 0.25f;            // world units of one stored step
  static constexpr size_t campioniMassimi = 6000;  // 20 minutes: a longer race keeps no ghost

  // A sample as it will read back (positions on the stored grid).
  static CampioneFantasma Quantizza(const CampioneFantasma& c);
  // False when a coordinate is beyond what the stored form holds (±8,191 units).
  static bool IsRappresentabile(const CampioneFantasma& c);

  static std::string Codifica(const std::vector<CampioneFantasma>& campioni);
  // None when the text is not Base64 or not whole samples.
  static std::optional<std::vector<CampioneFantasma>> Decodifica(std::string_view testo);

  // The ghost at `secondi` of the race clock: the two samples around it mixed
  // (poses of the earlier one); the last sample after the end.
  static CampioneFantasma A(const std::vector<CampioneFantasma>& campioni, int passo, float secondi);
};

}  // namespace vc
