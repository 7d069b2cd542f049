// SfidaArcade: the seed of an Arcade run, and the daily challenge built on it.
//
// Every Arcade run has a seed. Each ladder block is generated from a seed of
// its own, mixed from the run's seed and the slot the block starts at, so a
// run's blocks depend on the seed alone — not on how many random draws the
// effects, sounds and shakes made before them — and two players with one seed
// climb the same ladder. The daily challenge's seed comes from the UTC date
// alone (days since 1970-01-01), so every player has the same one all day
// with no server. A challenge link ("?mode=arcade&seed=N" in the browser,
// `--mode arcade --seed N` on the desktop) asks for the next run's seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vc {

class SfidaArcade {
 public:
  SfidaArcade() = delete;

  // Days since 1970-01-01 in UTC (floor: the seconds before 1970 fall on negative days).
  static int64_t GiornoUtc(int64_t secondiUnix);
  static int64_t GiornoUtcOggi();
  // The daily challenge's seed of a UTC day.
  static uint32_t SemeDelGiorno(int64_t giornoUtc);
  static uint32_t SemeDiOggi() { return SemeDelGiorno(GiornoUtcOggi()); }
  // The seed a block of a run's ladder starting at `slotIniziale` is generated from.
  static uint32_t SemeBlocco(uint32_t semePartita, int32_t slotIniziale);

  // The seed the next Arcade run plays (a link, the daily challenge); none: a fresh one.
  static void ChiediSeme(std::optional<uint32_t> seme) { semeChiesto_ = seme; }
  static std::optional<uint32_t> SemeChiesto() { return semeChiesto_; }

  // The link's query that starts a friend on this run, "?mode=arcade&seed=N".
  static std::string ParametriLink(uint32_t seme);
  // The share text of an Arcade run: the game's name, the distance and the
  // link's query ("Verticora 358 m ?mode=arcade&seed=N"), which the page
  // prefixes with its own address.
  static std::string TestoCondivisione(int metri, uint32_t seme);
  // The seed of a link's "seed" value: a whole number 0 … 4294967295, else none.
  static std::optional<uint32_t> LeggiSeme(const std::string& testo);

 private:
  static inline std::optional<uint32_t> semeChiesto_;
};

}  // namespace vc
