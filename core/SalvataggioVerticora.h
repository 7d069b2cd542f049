// SalvataggioVerticora: the one record of the player's progress. Only the
// fields play reads and changes exist so far (in the record's field order);
// the save data work fills in the rest of the record (and its JSON form).
#pragma once

#include "core/ProgressoDailyReward.h"
#include "core/Skin.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vc {

// One story level's progress; its index in the list is the level number − 1.
class ProgressoLivello {
 public:
  int32_t numeroLivello = 0;  // 1-based
  int32_t stelline = 0;       // best stars, 0 … 4 (4 = perfect, 0 = not completed)
  int32_t numeroMorti = 0;    // deaths in this level

  ProgressoLivello() = default;
  explicit ProgressoLivello(int32_t numero) : numeroLivello(numero) {}
};

class SalvataggioVerticora {
 public:
  int32_t diamanti = 0;              // the currency
  float tempoModalitaStoria = 0.0f;  // seconds played in Story
  int32_t pioliScalati = 0;     // rungs climbed, all time
  int32_t cadute = 0;           // deaths by falling
  int32_t esplosioni = 0;       // deaths by explosion
  int32_t elettrizzazioni = 0;  // electrocutions
  int32_t teletrasporti = 0;    // teleports
  int32_t comboPiuLunga = 0;    // longest combo ever
  int32_t recordArcade = 0;     // best Arcade distance, metres
  // Best Race time per weekday (index GiornoDellaSettimana), hundredths of a second; 0 = none yet.
  std::array<int32_t, 7> recordRace{};
  Skin manoDestraEquipaggiata = Skin::Normale;   // skins worn in play
  Skin manoSinistraEquipaggiata = Skin::Normale;
  std::vector<ProgressoLivello> listaProgressoLivelli;  // one per story level
  ProgressoDailyReward dailyReward;                     // today's goals

  // Sum of every level's stars clamped to 0 … 4 (0 … 3 without the perfect result).
  int ContaStelle(bool includiPerfect = true) const;
  // The lowest star count over all levels: 0 while any level has none.
  int ControllaStoriaCompletata() const;
};

}  // namespace vc
