// RuotaMani: which hands a wheel of the shop carries. Hands not owned fill
// the wheel while the player owns few hands in total, later only a quota of
// it; owned hands make up the rest, drawn without repeating until every one
// has come up; the whole row is shuffled. Every draw comes from vc::Random.
#pragma once

#include "core/Skin.h"
#include "core/TipoMano.h"

#include <vector>

namespace vc {

class SalvataggioVerticora;

// One slot of the wheel.
struct ManoNellaRuota {
  TipoMano tipo = TipoMano::Destra;
  Skin skin = Skin::Normale;
  bool posseduta = false;  // owned when the wheel was built
  bool operator==(const ManoNellaRuota&) const = default;
};

class RuotaMani {
 public:
  RuotaMani() = delete;
  // `numeroMani` slots; `numeroManiOscurate` unowned ones once the player owns at least that many hands.
  static std::vector<ManoNellaRuota> Costruisci(const SalvataggioVerticora& salvataggio, int numeroMani,
                                                int numeroManiOscurate);
  // Every (skin, side) pair owned or not, skins in order, the right side first.
  static std::vector<ManoNellaRuota> Coppie(const SalvataggioVerticora& salvataggio, bool possedute);
};

}  // namespace vc
