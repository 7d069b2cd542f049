// The ten environments a level can be set in. The values appear in level
// files and in environment asset names, so they never change.
#pragma once

#include <cstdint>
#include <string>

namespace vc {

enum class Ambientazione : int32_t {
  Cielo = 0,
  Spooky = 1,
  Pirati = 2,
  Ghiaccio = 3,
  Sottacqua = 4,
  Matrix = 5,
  Fantasy = 6,
  Egitto = 7,
  Cina = 8,
  Spazio = 9,
};

inline constexpr int numeroAmbientazioni = 10;

// The member's name ("Sottacqua"), or the number for a value outside the enumeration.
std::string NomeAmbientazione(Ambientazione a);
bool IsAmbientazioneValida(Ambientazione a);

}  // namespace vc
