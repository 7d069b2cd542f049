/*
 * Derives 32-bit seeds from a UTC day or from a run's seed and a slot, and writes and reads seeds
 * as link text. Both derivations go through Mescola and keep its upper half; they hold no state,
 * so equal inputs give equal seeds.
 */
#include "core/SfidaArcade.h"

#include <charconv>
#include <chrono>

namespace vc {

namespace {

// SplitMix64's finaliser: every input bit reaches every output bit, so
// neighbouring days and neighbouring blocks get unrelated seeds.
uint64_t Mescola(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

constexpr uint64_t kSaleGiorno = 0x5645525449434F52ull;  // "VERTICOR"

}  // namespace

int64_t SfidaArcade::GiornoUtc(int64_t secondi) {
  constexpr int64_t giorno = 86400;
  // Integer division truncates towards zero, so negative seconds are negated and rounded up: −1
  // gives −(86400 / 86400) = −1, where plain division would give day 0.
  return secondi >= 0 ? secondi / giorno : -((-secondi + giorno - 1) / giorno);
}

int64_t SfidaArcade::GiornoUtcOggi() {
  const auto adesso = std::chrono::system_clock::now().time_since_epoch();
  return GiornoUtc(std::chrono::duration_cast<std::chrono::seconds>(adesso).count());
}

uint32_t SfidaArcade::SemeDelGiorno(int64_t giornoUtc) {
  return static_cast<uint32_t>(Mescola(static_cast<uint64_t>(giornoUtc) ^ kSaleGiorno) >> 32);
}

uint32_t SfidaArcade::SemeBlocco(uint32_t semePartita, int32_t slotIniziale) {
  // The slot passes through uint32_t first: a negative one widened directly would sign-extend over
  // the seed's half of the key.
  const uint64_t chiave = (static_cast<uint64_t>(semePartita) << 32) | static_cast<uint32_t>(slotIniziale);
  return static_cast<uint32_t>(Mescola(chiave) >> 32);
}

std::string SfidaArcade::ParametriLink(uint32_t seme) { return "?mode=arcade&seed=" + std::to_string(seme); }

std::string SfidaArcade::TestoCondivisione(int metri, uint32_t seme) {
  return "Verticora " + std::to_string(metri) + " m " + ParametriLink(seme);
}

std::optional<uint32_t> SfidaArcade::LeggiSeme(const std::string& testo) {
  uint32_t v = 0;
  const char* fine = testo.data() + testo.size();
  auto [p, errore] = std::from_chars(testo.data(), fine, v);
  // Parsing stops at the first non-digit, so "12a" leaves p short of the end and is refused;
  // 4294967296 fails as out of range.
  if (testo.empty() || errore != std::errc() || p != fine) return std::nullopt;
  return v;
}

}  // namespace vc
