/*
 * Checks how ImpostazioniMano turns one speed modifier and a pair of limits per move into move
 * times. Each test sets the modifier or edits a field, then reads the public times back, either as
 * a whole set through Leggi and ExpectTempi or one by one.
 */
#include "ladder/ImpostazioniMano.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

struct Tempi {
  float salita, discesa, salto, appenditi, shimmy, morte, rinascita, volo;
};

// The braces fill Tempi by position and its members are all floats, so a changed order here or
// there would still compile and compare the wrong times.
Tempi Leggi(const ImpostazioniMano& i) {
  return {i.velocitaSalita, i.velocitaDiscesa, i.velocitaSalto, i.velocitaAppenditi,
          i.velocitaShimmy, i.velocitaMorte,   i.velocitaRinascita, i.velocitaVolo};
}

void ExpectTempi(const Tempi& t, const Tempi& atteso) {
  EXPECT_FLOAT_EQ(t.salita, atteso.salita);
  EXPECT_FLOAT_EQ(t.discesa, atteso.discesa);
  EXPECT_FLOAT_EQ(t.salto, atteso.salto);
  EXPECT_FLOAT_EQ(t.appenditi, atteso.appenditi);
  EXPECT_FLOAT_EQ(t.shimmy, atteso.shimmy);
  EXPECT_FLOAT_EQ(t.morte, atteso.morte);
  EXPECT_FLOAT_EQ(t.rinascita, atteso.rinascita);
  EXPECT_FLOAT_EQ(t.volo, atteso.volo);
}

// Modifier 0 gives each limits' y (slow) time, 1 the x (fast) time; outside
// [0, 1] it is clamped. The descent's default limits run the other way.
TEST(ImpostazioniManoTest, TheModifierMixesEachPairOfLimits) {
  ImpostazioniMano i;
  i.SetModificatoreVelocita(0.0f);
  ExpectTempi(Leggi(i), {0.1f, 0.15f, 1.6f, 0.1f, 0.1f, 3.0f, 2.0f, 3.0f});
  i.SetModificatoreVelocita(1.0f);
  ExpectTempi(Leggi(i), {0.07f, 0.8f, 1.2f, 0.05f, 0.05f, 3.0f, 2.0f, 2.0f});
  i.SetModificatoreVelocita(0.5f);
  EXPECT_FLOAT_EQ(i.velocitaSalita, 0.085f);
  // Halfway between the descent's limits: 0.15 + (0.8 - 0.15) * 0.5 = 0.475.
  EXPECT_FLOAT_EQ(i.velocitaDiscesa, 0.475f);

  i.SetModificatoreVelocita(7.0f);
  EXPECT_FLOAT_EQ(i.GetModificatoreVelocita(), 1.0f);
  i.SetModificatoreVelocita(-2.0f);
  EXPECT_FLOAT_EQ(i.GetModificatoreVelocita(), 0.0f);
  EXPECT_FLOAT_EQ(i.velocitaSalita, 0.1f);
}

TEST(ImpostazioniManoTest, TeleportTimeIgnoresTheModifierAndEditedLimitsApplyAtTheNextUpdate) {
  ImpostazioniMano i;
  i.velocitaTeletrasporto = 0.4f;
  i.SetModificatoreVelocita(1.0f);
  EXPECT_FLOAT_EQ(i.velocitaTeletrasporto, 0.4f);
  i.velocitaSalitaLimiti = Vector2(0.2f, 0.6f);
  // The modifier is still 1, so the new pair gives its x, 0.2, and not 0.6.
  i.AggiornaVelocita();
  EXPECT_FLOAT_EQ(i.velocitaSalita, 0.2f);
}

}  // namespace
}  // namespace vc
