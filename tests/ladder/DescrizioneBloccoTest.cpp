/*
 * Checks the record that describes a ladder block: its JSON form, the table tying each kind's
 * share to its count, the arithmetic from share to count, and the blend of two descriptions.
 * Several tests walk the table from Quote() and reach the fields through its member pointers, so
 * the same rows serve to fill a record, compute its counts and read them back. Counts depend on
 * float rounding and truncation, which is why some expected numbers lie one below the exact
 * product.
 */
#include "core/DescrizioneBlocco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vc {
namespace {

// The keys are gathered by iteration and compared as a sequence, so a key that is added, dropped
// or moved fails here even if every value still round-trips.
TEST(DescrizioneBlocco, JsonFormKeepsTheTableOrderWithSharesBeforeTheirCounts) {
  DescrizioneBlocco d;
  d.percentualePioliSpinati = 2.5f;
  d.numeroPioliSpinati = 2;
  const Json j = d;
  std::vector<std::string> nomi;
  for (auto it = j.begin(); it != j.end(); ++it) nomi.push_back(it.key());
  const std::vector<std::string> attesi = {
      "lunghezzaDesiderata", "densita",
      "percentualePioliMezzo", "numeroPioliMezzo", "percentualePioliMobili", "numeroPioliMobili",
      "percentualePioliSalterini", "numeroPioliSalterini", "percentualePioliElettrizzati",
      "numeroPioliElettrizzati", "percentualePioliGhost", "numeroPioliGhost",
      "percentualePioliSpezzati", "numeroPioliSpezzati", "percentualePioliGhiacciati",
      "numeroPioliGhiacciati", "percentualePioliIncandescenti", "numeroPioliIncandescenti",
      "percentualePioliMagnetici", "numeroPioliMagnetici", "percentualePioliInvertiti",
      "numeroPioliInvertiti", "percentualePioliSpinati", "numeroPioliSpinati",
      "percentualePioliRazzo", "numeroPioliRazzo", "percentualePioliTeletrasporto",
      "numeroPioliTeletrasporto"};
  EXPECT_EQ(nomi, attesi);
  EXPECT_EQ(j["lunghezzaDesiderata"], 100);
  EXPECT_EQ(j["densita"], 1.0);
  // 2.5 has an exact binary form, so the float survives the trip through JSON and back and can be
  // compared with plain equality.
  EXPECT_EQ(j["percentualePioliSpinati"], 2.5);
  const DescrizioneBlocco letta = j.get<DescrizioneBlocco>();
  EXPECT_EQ(letta.numeroPioliSpinati, 2);
  EXPECT_EQ(letta.percentualePioliSpinati, 2.5f);
}

TEST(DescrizioneBlocco, QuoteTableMatchesTheKindsAndMembers) {
  // Each pair of the table reaches the member it names and the kind it counts.
  const Json base = DescrizioneBlocco();
  int indice = 0;
  for (const auto& q : DescrizioneBlocco::Quote()) {
    DescrizioneBlocco d;
    // The row number makes the values of each row unique: row 3 writes count 103 and share 4.5.
    // The record is new for each row, so a pointer wired to another row's field leaves the
    // expected key at its default and the check fails.
    d.*q.numero = 100 + indice;
    d.*q.percentuale = 1.5f + static_cast<float>(indice);
    const Json j = d;
    EXPECT_EQ(j[q.nomeNumero], 100 + indice) << q.nomeNumero;
    EXPECT_EQ(j[q.nomePercentuale], 1.5 + indice) << q.nomePercentuale;
    EXPECT_EQ(d.NumeroPioli(q.tipo), 100 + indice) << q.nomeNumero;
    ++indice;
  }
  // Thirteen rows of two fields, plus length and density, account for the 28 keys listed in the
  // JSON test; a new kind has to change both places.
  EXPECT_EQ(indice, 13);
  DescrizioneBlocco d;
  d.numeroPioliMezzo = 5;
  // Kinds without a row in the table count as zero, even while another count of the same record is
  // set.
  EXPECT_EQ(d.NumeroPioli(TipoPiolo::Normale), 0);
  EXPECT_EQ(d.NumeroPioli(TipoPiolo::Nessuno), 0);
}

struct CasoConteggio {
  float densita;
  float percentuale;
  int lunghezza;
  int atteso;
};

// The expected numbers pin float arithmetic and its order of operations. Exactly computed, 10%,
// 30% and 0.7 × 10% of 100 are 10, 30 and 7, yet the table wants 9, 29 and 6. Rounding to nearest,
// or moving the calculation to double, would change how many rungs a block gets. The huge
// densities matter because converting a float outside the int range is undefined in C++, so the
// clamp must come before the cast.
TEST(DescrizioneBlocco, CountsTruncateInFloatArithmetic) {
  const int kMax = std::numeric_limits<int>::max();
  const std::vector<CasoConteggio> casi = {
      {1.0f, 3.0f, 100, 3},
      {1.0f, 10.0f, 100, 9},     // 10 × 0.01 rounds below 0.1 in float
      {1.0f, 29.0f, 100, 29},    // 29 × 0.01 × 100 rounds up to 29 in float
      {1.0f, 30.0f, 100, 29},
      {1.0f, 0.5f, 100, 0},      // truncated to nothing
      {1.0f, 0.99f, 100, 0},
      {0.5f, 3.0f, 100, 1},      // 1.5 truncates toward zero
      {0.7f, 10.0f, 100, 6},
      {2.5f, 1.0f, 130, 3},
      {0.0f, 50.0f, 100, 0},     // density 0: nothing
      {1.0f, 50.0f, 0, 0},
      {-1.0f, 3.0f, 100, -3},    // toward zero, not down
      {1e30f, 50.0f, 100, kMax}, // beyond the int range: saturated, never undefined
      {-1e30f, 50.0f, 100, std::numeric_limits<int>::min()},
      {1.0f, std::nanf(""), 100, 0},
  };
  for (const CasoConteggio& c : casi) {
    EXPECT_EQ(DescrizioneBlocco::CalcolaNumero(c.densita, c.percentuale, c.lunghezza), c.atteso)
        << c.densita << " × " << c.percentuale << "% of " << c.lunghezza;
  }
}

TEST(DescrizioneBlocco, CalcolaNumeroPioliFillsEveryCountAndResettaClearsThem) {
  DescrizioneBlocco d;
  d.lunghezzaDesiderata = 200;
  d.densita = 0.5f;
  float percentuale = 1.0f;
  // Shares run 1, 3, 5 and so on up to 25 for the thirteenth row, so neighbouring kinds get
  // different counts and a swapped pair shows.
  for (const auto& q : DescrizioneBlocco::Quote()) {
    d.*q.percentuale = percentuale;
    percentuale += 2.0f;
  }
  d.CalcolaNumeroPioli();
  for (const auto& q : DescrizioneBlocco::Quote()) {
    // Compared with CalcolaNumero instead of a literal, because truncation may put a count one
    // below the exact product.
    EXPECT_EQ(d.*q.numero, DescrizioneBlocco::CalcolaNumero(0.5f, d.*q.percentuale, 200)) << q.nomeNumero;
  }
  EXPECT_EQ(d.numeroPioliMezzo, 1);           // 0.5 × 1% of 200
  EXPECT_EQ(d.numeroPioliTeletrasporto, 25);  // 0.5 × 25% of 200
  d.Resetta();
  for (const auto& q : DescrizioneBlocco::Quote()) {
    EXPECT_EQ(d.*q.numero, 0) << q.nomeNumero;
    EXPECT_EQ(d.*q.percentuale, 0.0f) << q.nomePercentuale;
  }
  // Resetta clears only shares and counts; length and density stay, so the record can be refilled
  // for a block of the same size.
  EXPECT_EQ(d.lunghezzaDesiderata, 200);
  EXPECT_EQ(d.densita, 0.5f);
}

// The blending constructor also computes the counts, so no call to CalcolaNumeroPioli is needed
// before reading them. The length stays at its default of 100 instead of coming from either
// source, and the counts are taken over that length.
TEST(DescrizioneBlocco, BlendInterpolatesSharesAndDensityWithClampedFraction) {
  DescrizioneBlocco facile;
  facile.lunghezzaDesiderata = 400;
  facile.densita = 0.5f;
  facile.percentualePioliMezzo = 4.0f;
  facile.percentualePioliRazzo = 0.0f;
  DescrizioneBlocco difficile;
  difficile.lunghezzaDesiderata = 30;
  difficile.densita = 1.5f;
  difficile.percentualePioliMezzo = 12.0f;
  difficile.percentualePioliRazzo = 2.0f;

  const DescrizioneBlocco meta(facile, difficile, 0.25f);
  EXPECT_EQ(meta.lunghezzaDesiderata, 100);  // never blended
  // A quarter of the way from 0.5 to 1.5 is 0.75, and from 4% to 12% is 6%.
  EXPECT_FLOAT_EQ(meta.densita, 0.75f);
  EXPECT_FLOAT_EQ(meta.percentualePioliMezzo, 6.0f);
  EXPECT_FLOAT_EQ(meta.percentualePioliRazzo, 0.5f);
  EXPECT_EQ(meta.numeroPioliMezzo, 4);  // 0.75 × 6% of 100 = 4.5
  EXPECT_EQ(meta.numeroPioliRazzo, 0);  // 0.375 truncates to nothing

  // A fraction below zero and one that is not a number both give the first description: 0.5 × 4%
  // of 100 = 2 rungs.
  for (float t : {-3.0f, std::nanf("")}) {
    const DescrizioneBlocco basso(facile, difficile, t);
    EXPECT_FLOAT_EQ(basso.densita, 0.5f) << t;
    EXPECT_FLOAT_EQ(basso.percentualePioliMezzo, 4.0f) << t;
    EXPECT_EQ(basso.numeroPioliMezzo, 2) << t;
  }
  // 7 is held to 1, which gives the second description: 1.5 × 12% of 100 = 18 and 1.5 × 2% of 100
  // = 3.
  const DescrizioneBlocco alto(facile, difficile, 7.0f);
  EXPECT_FLOAT_EQ(alto.densita, 1.5f);
  EXPECT_FLOAT_EQ(alto.percentualePioliMezzo, 12.0f);
  EXPECT_EQ(alto.numeroPioliMezzo, 18);
  EXPECT_EQ(alto.numeroPioliRazzo, 3);
  EXPECT_EQ(alto.lunghezzaDesiderata, 100);
}

}  // namespace
}  // namespace vc
