/*
 * Checks the eight move permissions of DatiMosseConsentite: defaults, JSON form, copying and sum.
 * kCampi names the fields once as member pointers, and DaBit builds a record from a number through
 * it, so most checks compare whole records made from bit patterns. The order of kCampi decides
 * which bit drives which field.
 */
#include "ladder/DatiMosseConsentite.h"

#include <gtest/gtest.h>

#include <array>

namespace vc {
namespace {

using Campo = bool DatiMosseConsentite::*;
const std::array<Campo, 8> kCampi = {
    &DatiMosseConsentite::saliAttivo,    &DatiMosseConsentite::scendiAttivo,
    &DatiMosseConsentite::scambiaManiAttivo, &DatiMosseConsentite::saltaAttivo,
    &DatiMosseConsentite::shimmyAttivo,  &DatiMosseConsentite::appendiAttivo,
    &DatiMosseConsentite::sparaDestra,   &DatiMosseConsentite::sparaSinistra};

// Bit i sets kCampi[i] and higher bits are ignored, so 0b10 turns on scendiAttivo alone. Writing
// all eight fields overrides the defaults.
DatiMosseConsentite DaBit(unsigned bits) {
  DatiMosseConsentite m;
  for (size_t i = 0; i < kCampi.size(); ++i) m.*kCampi[i] = (bits >> i) & 1u;
  return m;
}

TEST(DatiMosseConsentite, DefaultsAndJsonInFieldOrder) {
  EXPECT_EQ(DumpJson(Json(DatiMosseConsentite()), false),
            R"({"saliAttivo":true,"scendiAttivo":false,"scambiaManiAttivo":true,"saltaAttivo":false,)"
            R"("shimmyAttivo":false,"appendiAttivo":true,"sparaDestra":true,"sparaSinistra":true})");
  const DatiMosseConsentite m = DaBit(0b10110010);
  EXPECT_EQ(Json(m).get<DatiMosseConsentite>(), m);
}

TEST(DatiMosseConsentite, CopiesEveryField) {
  for (unsigned bits : {0u, 0xFFu, 0b01010101u, 0b10101010u, 0b00100110u}) {
    const DatiMosseConsentite sorgente = DaBit(bits);
    // The target starts as the complement of the source, so a field that CopiaDati left alone
    // would differ under every pattern.
    DatiMosseConsentite destinazione = DaBit(~bits);
    destinazione.CopiaDati(sorgente);
    EXPECT_EQ(destinazione, sorgente) << bits;
    EXPECT_EQ(DatiMosseConsentite(sorgente), sorgente) << bits;
  }
}

TEST(DatiMosseConsentite, SumAllowsAMoveWhenEitherRecordDoes) {
  // Every field independently: the pair (a, b) of each field cycles through
  // all four combinations across the records.
  for (unsigned a = 0; a < 256; a += 17) {
    for (unsigned b = 0; b < 256; b += 13) {
      const DatiMosseConsentite somma = DaBit(a) + DaBit(b);
      EXPECT_EQ(somma, DaBit(a | b)) << a << " + " << b;
    }
  }
  EXPECT_EQ(DaBit(0) + DaBit(0), DaBit(0));
}

}  // namespace
}  // namespace vc
