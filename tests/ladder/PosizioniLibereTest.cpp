/*
 * Checks PosizioniLibere against a plain vector of free indices. Both are filled from the same
 * flags and lose the same values until nothing is left, with count and ranks compared before each
 * removal.
 */
#include "ladder/PosizioniLibere.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vc {
namespace {

// The tree must behave exactly like an ordered list of free positions with
// removal by value, since the generator's random index selects by rank.
TEST(PosizioniLibere, BehavesLikeAnOrderedListUnderRandomRemovals) {
  // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
  std::mt19937 rng(42);
  for (int giro = 0; giro < 200; ++giro) {
    const int n = std::uniform_int_distribution<int>(0, 300)(rng);
    std::vector<uint8_t> liberi(static_cast<size_t>(n));
    std::vector<int> lista;
    for (int i = 0; i < n; ++i) {
      liberi[i] = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
      if (liberi[i]) lista.push_back(i);
    }
    PosizioniLibere posizioni;
    posizioni.Inizializza(liberi);
    while (!lista.empty()) {
      ASSERT_EQ(posizioni.Conteggio(), static_cast<int>(lista.size()));
      // Sampling each seventh rank keeps the rounds cheap. The line after adds the last rank,
      // which the step can miss: with 10 entries it checks 0 and 7, then 9.
      for (int k = 0; k < static_cast<int>(lista.size()); k += 7) ASSERT_EQ(posizioni.Posizione(k), lista[k]);
      ASSERT_EQ(posizioni.Posizione(static_cast<int>(lista.size()) - 1), lista.back());
      const int k = std::uniform_int_distribution<int>(0, static_cast<int>(lista.size()) - 1)(rng);
      // Rimuovi takes the position, not its rank, so lista[k] has to be read before the erase
      // shifts the list.
      posizioni.Rimuovi(lista[k]);
      lista.erase(lista.begin() + k);
    }
    EXPECT_EQ(posizioni.Conteggio(), 0);
  }
}

TEST(PosizioniLibere, ReinitialisingStartsOver) {
  PosizioniLibere posizioni;
  posizioni.Inizializza({1, 1, 1, 1, 1});
  posizioni.Rimuovi(2);
  posizioni.Inizializza({0, 1, 0, 1});
  EXPECT_EQ(posizioni.Conteggio(), 2);
  EXPECT_EQ(posizioni.Posizione(0), 1);
  EXPECT_EQ(posizioni.Posizione(1), 3);
  posizioni.Inizializza({});
  EXPECT_EQ(posizioni.Conteggio(), 0);
}

}  // namespace
}  // namespace vc
