/*
 * Builds the row of hands a wheel shows. Costruisci takes the unowned pairs from Coppie, draws up
 * to a quota of them, fills the slots left with owned pairs and shuffles the result. The save is
 * only read, and slots hold plain values, so a finished row does not follow later changes of
 * ownership.
 */
#include "meta/RuotaMani.h"

#include "core/SalvataggioVerticora.h"
#include "engine/Random.h"

#include <algorithm>
#include <utility>

namespace vc {

namespace {
// Picks indices in [0, n) without repeating one until each has come up; from
// the second pick on, never the previous one (100 tries, then the lowest free).
class PickerNonRipetuto {
 public:
  // n must be at least 1, since Prossimo returns an index; Costruisci makes a picker only when
  // some hand is owned.
  explicit PickerNonRipetuto(int n) : usati_(static_cast<size_t>(n), false) {}
  int Prossimo() {
    const int n = static_cast<int>(usati_.size());
    // The refill keeps precedente_, so the last index of a round cannot open the next: after 0, 2,
    // 1 comes 0 or 2.
    if (std::all_of(usati_.begin(), usati_.end(), [](bool u) { return u; })) std::fill(usati_.begin(), usati_.end(), false);
    int scelto = -1;
    for (int prova = 0; prova < 100; ++prova) {
      const int i = Random::Range(0, n);
      if (usati_[static_cast<size_t>(i)] || (precedente_ >= 0 && i == precedente_ && n > 1)) continue;
      scelto = i;
      break;
    }
    if (scelto < 0) {
      for (int i = 0; i < n; ++i)
        if (!usati_[static_cast<size_t>(i)] && (i != precedente_ || n == 1)) {
          scelto = i;
          break;
        }
      if (scelto < 0) scelto = 0;  // only the previous index is free: repeat it
    }
    usati_[static_cast<size_t>(scelto)] = true;
    precedente_ = scelto;
    return scelto;
  }

 private:
  std::vector<bool> usati_;
  int precedente_ = -1;
};
}  // namespace

std::vector<ManoNellaRuota> RuotaMani::Coppie(const SalvataggioVerticora& s, bool possedute) {
  std::vector<ManoNellaRuota> out;
  for (size_t i = 0; i < s.listaManiSbloccate.size(); ++i) {
    const Skin skin = static_cast<Skin>(i);
    for (TipoMano tipo : {TipoMano::Destra, TipoMano::Sinistra})
      if (s.IsManoPosseduta(skin, tipo) == possedute) out.push_back({tipo, skin, possedute});
  }
  return out;
}

std::vector<ManoNellaRuota> RuotaMani::Costruisci(const SalvataggioVerticora& s, int numeroMani, int numeroManiOscurate) {
  numeroMani = std::max(numeroMani, 0);
  // With 5 slots and numeroManiOscurate 3, owning 2 hands gives a quota of 5, owning 3 gives 3.
  // std::clamp needs numeroMani not below 0, hence the max above.
  const int quota = s.ContaManiPossedute() < numeroManiOscurate ? numeroMani : std::clamp(numeroManiOscurate, 0, numeroMani);
  std::vector<ManoNellaRuota> ruota;
  std::vector<ManoNellaRuota> candidati = Coppie(s, false);
  while (static_cast<int>(ruota.size()) < quota && !candidati.empty()) {
    const int k = Random::Range(0, static_cast<int>(candidati.size()));
    ruota.push_back(candidati[static_cast<size_t>(k)]);
    candidati.erase(candidati.begin() + k);
  }
  const std::vector<ManoNellaRuota> possedute = Coppie(s, true);
  // With nothing owned, the row stays shorter than numeroMani once the unowned pairs run out.
  if (!possedute.empty()) {
    PickerNonRipetuto picker(static_cast<int>(possedute.size()));
    while (static_cast<int>(ruota.size()) < numeroMani) ruota.push_back(possedute[static_cast<size_t>(picker.Prossimo())]);
  }
  // Fisher-Yates shuffle; i + 1 on the left keeps an empty row from wrapping the unsigned size.
  for (size_t i = 0; i + 1 < ruota.size(); ++i)
    std::swap(ruota[i], ruota[static_cast<size_t>(Random::Range(static_cast<int>(i), static_cast<int>(ruota.size())))]);
  return ruota;
}

}  // namespace vc
