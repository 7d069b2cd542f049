// Thousands of blocks from random descriptions, each checked against the
// placement rules written out per kind (not through the generator's own test),
// the long-obstacle layout and the counts of the description.
#include "ladder/GeneratoreLivelli.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vc {
namespace {

bool IsSparso(TipoPiolo tipo) {
  for (TipoPiolo t : GeneratoreLivelli::TipiSparsi()) {
    if (t == tipo) return true;
  }
  return false;
}

// What rung `d` at `p` needs of the finished map; empty when it holds.
std::string Violazione(const std::vector<DatiPiolo>& m, int p) {
  const DatiPiolo& d = m[p];
  const int L = static_cast<int>(m.size());
  // The three lowest and three highest slots are closed to scattered rungs: in a block of 20, p
  // may run from 3 to 16. This also keeps every m[p - 3] to m[p + 2] below inside the map, so it
  // has to come first.
  if (p < 3 || p > L - 4) return "special rung in an edge zone";
  // These kinds may stand right above an empty stretch and need nothing from their neighbours, so
  // they leave before the check for gaps.
  if (d.IsSpawnabileDopoIlVuoto()) return "";
  for (int k = 1; k <= 3; ++k) {
    if (m[p - k].tipo == TipoPiolo::Nessuno) return "right above an empty stretch";
  }
  auto sicuro = [&](int i) { return m[i].IsCompletelySafe(); };
  // A completely safe kind that got this far, such as Spinato, only had to keep clear of the gap.
  if (d.IsCompletelySafe()) return "";
  if (d.IsMagnetico() || d.IsMobileAlternato()) {
    return sicuro(p + 1) && sicuro(p + 2) ? "" : "needs two safe rungs above";
  }
  if (d.IsElettrico()) {
    return sicuro(p + 1) && sicuro(p + 2) && sicuro(p - 1) ? "" : "needs safe rungs at -1, +1, +2";
  }
  if (d.IsDestro()) {
    // Hands alternate going up, so a right-handed rung needs the left side usable one slot away
    // and the right side two slots away, both above and below. A normal rung offers both sides and
    // fits anywhere.
    const bool ok = m[p - 1].IsSinistraPraticabile() && m[p + 1].IsSinistraPraticabile() &&
                    m[p - 2].IsDestraPraticabile() && m[p + 2].IsDestraPraticabile();
    return ok ? "" : "right-handed rung without the alternating pattern";
  }
  if (d.IsSinistro()) {
    const bool ok = m[p - 1].IsDestraPraticabile() && m[p + 1].IsDestraPraticabile() &&
                    m[p - 2].IsSinistraPraticabile() && m[p + 2].IsSinistraPraticabile();
    return ok ? "" : "left-handed rung without the alternating pattern";
  }
  if (d.IsInvertito()) return sicuro(p + 1) && sicuro(p - 1) ? "" : "needs safe rungs at -1, +1";
  // Reached by a kind that no branch covers, so a newly scattered kind fails until its rule is
  // written here.
  return "kind with no rule";
}

DescrizioneBlocco DescrizioneCasuale(std::mt19937& rng) {
  auto reale = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto intero = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  DescrizioneBlocco d;
  // About one block in five has at most 12 slots, where the edge zones leave little or no room for
  // scattered rungs.
  d.lunghezzaDesiderata = intero(0, 4) == 0 ? intero(0, 12) : intero(13, 260);
  d.densita = intero(0, 9) == 0 ? 0.0f : reale(0.2f, 2.0f);
  for (const auto& q : DescrizioneBlocco::Quote()) {
    const bool lungo = q.tipo == TipoPiolo::Salterino || q.tipo == TipoPiolo::Teletrasporto || q.tipo == TipoPiolo::Razzo;
    // One share in three is zero, so kinds also go missing. Long obstacles stay under 4% because
    // each one adds its whole stretch to the block.
    d.*q.percentuale = intero(0, 2) == 0 ? 0.0f : reale(0.0f, lungo ? 4.0f : 30.0f);
  }
  // Must follow all the assignments above, since the counts are computed from length, density and
  // shares.
  d.CalcolaNumeroPioli();
  return d;
}

TEST(GeneratoreLivelliProprieta, RandomBlocksKeepEveryPlacementRuleAndCount) {
  // Descriptions and generator draw from separate random sources, both with fixed seeds, so a
  // failing block comes up again on the next run.
  std::mt19937 rng(20240611u);
  Random::Seed(987654u);
  GeneratoreLivelli generatore;
  // The same vector is handed over for every block, so leftovers from a longer earlier block would
  // fail the length check.
  std::vector<DatiPiolo> mappa;
  std::map<TipoPiolo, long> piazzati;
  long scartati = 0;
  long violazioni = 0;
  const int kBlocchi = 6000;
  for (int b = 0; b < kBlocchi; ++b) {
    const DescrizioneBlocco d = DescrizioneCasuale(rng);
    const int inizio = std::uniform_int_distribution<int>(0, 5000)(rng);
    const BloccoLivello blocco = generatore.GeneraLivelloCasuale(d, inizio, mappa);
    const int L = static_cast<int>(mappa.size());
    SCOPED_TRACE("block " + std::to_string(b) + ": " + DumpJson(Json(d), false));
    ASSERT_EQ(L, GeneratoreLivelli::LunghezzaBlocco(d));
    ASSERT_EQ(blocco, BloccoLivello(inizio, inizio + L));

    // Long obstacles: every one placed, in the evenly spaced layout.
    const int n = d.numeroPioliSalterini + d.numeroPioliTeletrasporto + d.numeroPioliRazzo;
    // Integer division leaves equal gaps before, between and after the obstacles. With length 100
    // and three obstacles the gap is 25; the first stands at 25, and if it takes 12 slots the next
    // stands at 25 + 12 + 25 = 62.
    const int spaziatura = n > 0 ? d.lunghezzaDesiderata / (n + 1) : 0;
    int cursore = spaziatura;
    std::vector<bool> nelVuoto(static_cast<size_t>(L), false);
    std::map<TipoPiolo, int> conteggio;
    for (int i = 0; i < L; ++i) {
      const DatiPiolo& x = mappa[i];
      if (!x.IsUnsafe()) continue;
      ASSERT_EQ(i, cursore) << "long obstacle out of its slot";
      ASSERT_EQ(x, DatiPiolo(x.tipo));
      const int ingombro = GeneratoreLivelli::Ingombro(x.tipo);
      // An obstacle of 12 slots is itself, ten empty slots and a landing rung, which must not be
      // empty.
      for (int k = i + 1; k <= i + ingombro - 2; ++k) {
        ASSERT_EQ(mappa[k], DatiPiolo(TipoPiolo::Nessuno)) << k;
        nelVuoto[k] = true;
      }
      ASSERT_NE(mappa[i + ingombro - 1].tipo, TipoPiolo::Nessuno);
      cursore += ingombro + spaziatura;
    }
    for (int i = 0; i < L; ++i) {
      const DatiPiolo& x = mappa[i];
      ++conteggio[x.tipo];
      if (x.tipo == TipoPiolo::Nessuno) {
        // Gaps may come only from the stretches marked in the first pass.
        ASSERT_TRUE(nelVuoto[i]) << "empty slot outside a long obstacle's stretch at " << i;
      } else if (x.IsNormale()) {
        ASSERT_EQ(x, DatiPiolo(TipoPiolo::Normale));
      } else if (IsSparso(x.tipo)) {
        const std::string v = Violazione(mappa, i);
        if (!v.empty()) {
          ++violazioni;
          ADD_FAILURE() << NomeTipoPiolo(x.tipo) << " at " << i << ": " << v;
        }
        // Side and phase come from one draw.
        EXPECT_GE(x.fase, 0.0f);
        EXPECT_LE(x.fase, 1.0f);
        EXPECT_NEAR(x.fase * 10.0f, std::round(x.fase * 10.0f), 1e-4f);
        if (x.lato == DatiPiolo::Lato::Destra) {
          // A phase of exactly 0.5 is accepted on either side, so both bounds include it.
          EXPECT_GE(x.fase, 0.5f);
        } else {
          EXPECT_LE(x.fase, 0.5f);
        }
        EXPECT_LT(static_cast<int>(x.movimento), 4);
        EXPECT_LT(static_cast<int>(x.latoCentrale), 3);
      }
    }
    for (const auto& q : DescrizioneBlocco::Quote()) {
      const int presenti = conteggio[q.tipo];
      if (q.tipo == TipoPiolo::Salterino || q.tipo == TipoPiolo::Teletrasporto || q.tipo == TipoPiolo::Razzo) {
        // Long obstacles must all be present, which also catches one missing from the end of the
        // layout. Scattered rungs may be fewer than requested, because one with no valid slot is
        // dropped.
        ASSERT_EQ(presenti, d.*q.numero) << q.nomeNumero;
      } else {
        ASSERT_LE(presenti, d.*q.numero) << q.nomeNumero;
        scartati += d.*q.numero - presenti;
        piazzati[q.tipo] += presenti;
      }
    }
    // A broken rule is recorded without ending the test, so this limit keeps a faulty generator
    // from filling the output.
    if (violazioni > 20) FAIL() << "stopping after too many violations";
  }
  // The run must have exercised every scattered kind and the dropping of rungs.
  for (TipoPiolo t : GeneratoreLivelli::TipiSparsi()) EXPECT_GT(piazzati[t], 500) << NomeTipoPiolo(t);
  // At least one requested rung must have been dropped, otherwise the run never met a block too
  // crowded for its description.
  EXPECT_GT(scartati, 0);
}

}  // namespace
}  // namespace vc
