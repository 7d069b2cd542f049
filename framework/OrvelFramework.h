// OrvelFramework: the framework's static helpers shared by every subsystem of
// the game. Everything random here draws from vc::Random, the one seeded
// source, so a seeded run repeats exactly.
//
// Weighted pick (ValoreCasuale): weights may be fractions or percentages (a
// first weight above 1 marks percentages); weights that do not add up to 1
// within 0.01 are normalised; one uniform draw in [0, 1) then walks the bands
// [sum before, sum after) in order. A draw that falls in no band (rounding)
// returns the first value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vc {

// How a value snaps to a grid.
enum class TipoSnap : int32_t { Snap = 0, Floor = 1, Ceil = 2 };

class OrvelFramework {
 public:
  OrvelFramework() = delete;

  // A uniform value in [0, 1) (1 excluded, unlike Random::Value).
  static float ValoreUniforme();

  // One of `valoriPossibili` (any contiguous range: array, vector, span),
  // picked with the matching weight of `percentuali`. Mismatched lengths log
  // an error and give the first value; no values at all log an error and give
  // a default-constructed value.
  template <std::ranges::contiguous_range Valori>
  static std::ranges::range_value_t<Valori> ValoreCasuale(const Valori& valoriPossibili,
                                                          std::span<const float> percentuali) {
    const auto size = static_cast<std::size_t>(std::ranges::size(valoriPossibili));
    if (size == 0) {
      LogErroreNessunValore();
      return {};
    }
    const auto* valori = std::ranges::data(valoriPossibili);
    if (size != percentuali.size()) {
      LogErroreLunghezze();
      return valori[0];
    }
    return valori[IndiceCasuale(percentuali)];
  }

  // The index the weighted pick lands on for `percentuali` (non-empty); 0 when
  // the draw falls in no band. Draws exactly one uniform value.
  static std::size_t IndiceCasuale(std::span<const float> percentuali);

  // `coordinata` on a grid of `dimensioneGriglia` (its sign ignored): a value
  // on a grid line (within a 1e-4 share of the grid, so float remainders just
  // under a line count as on it) is returned unchanged; otherwise Floor gives
  // the line below, Ceil the line above and Snap the nearer one, the midpoint
  // going up. A grid of 0 logs an error and gives the value back.
  static float Snap(float coordinata, float dimensioneGriglia, TipoSnap tipoSnap = TipoSnap::Snap);

  // The standard Base64 form (RFC 4648 alphabet, "=" padding) of the text's
  // bytes; in safe mode "+" becomes "-" and "/" becomes "_" (file names).
  static std::string ToBase64(std::string_view stringa, bool safeMode = false);
  // The bytes a Base64 text stands for; none when the text is not Base64
  // (a character outside the alphabet, a wrong length or padding).
  static std::optional<std::string> FromBase64(std::string_view stringa, bool safeMode = false);

 private:
  static void LogErroreLunghezze();
  static void LogErroreNessunValore();
};

}  // namespace vc
