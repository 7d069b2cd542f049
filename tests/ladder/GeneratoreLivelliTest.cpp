/*
 * Checks the random ladder-block generator by calling its static decision functions with tables of
 * cases and by generating whole blocks from fixed seeds. Small helpers build rungs and block
 * descriptions, then seed the shared `Random` stream and run a fresh generator. Several tests
 * replay the expected draws from the same seed and compare the result with the generated map, so
 * they depend on the exact number and order of draws, not just on the outcome. Because that stream
 * is global, a test has to seed it right before the run it wants to predict. Most positions follow
 * from two quantities: the even spacing between long obstacles and the number of slots each
 * obstacle occupies.
 */
#include "ladder/GeneratoreLivelli.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/OrvelFramework.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace vc {
namespace {

using Lato = DatiPiolo::Lato;
using LatoCentrale = DatiPiolo::LatoCentrale;
using Movimento = DatiPiolo::MovimentoMobile;
using Mappa = GeneratoreLivelli::MappaParziale;

DatiPiolo P(TipoPiolo tipo) { return DatiPiolo(tipo); }
DatiPiolo ConLato(TipoPiolo tipo, Lato lato) {
  DatiPiolo d(tipo);
  d.lato = lato;
  return d;
}
DatiPiolo Ghost(LatoCentrale c) {
  DatiPiolo d(TipoPiolo::Ghost);
  d.latoCentrale = c;
  return d;
}
DatiPiolo Mobile(Movimento m) {
  DatiPiolo d(TipoPiolo::Mobile);
  d.movimento = m;
  return d;
}

// The first seed from `da` whose first uniform draw satisfies `condizione`.
template <typename F>
uint32_t SemeConPrimaEstrazione(F condizione, uint32_t da = 1) {
  // The search has no upper limit, so the condition must be one that some seed can meet.
  for (uint32_t seme = da;; ++seme) {
    Random::Seed(seme);
    // The accepted draw has already been taken from the stream here. Callers pass the seed to
    // `Genera`, which seeds again, so that the generator sees the same value as its own first
    // draw.
    if (condizione(OrvelFramework::ValoreUniforme())) return seme;
  }
}

// Seeds immediately before generating, so equal arguments give equal maps whatever ran earlier.
// `blocco` is an optional output for the returned slot range; callers that only want the rungs
// leave it null.
std::vector<DatiPiolo> Genera(const DescrizioneBlocco& d, uint32_t seme, BloccoLivello* blocco = nullptr,
                              int posizioneIniziale = 0) {
  GeneratoreLivelli generatore;
  std::vector<DatiPiolo> mappa;
  Random::Seed(seme);
  const BloccoLivello b = generatore.GeneraLivelloCasuale(d, posizioneIniziale, mappa);
  if (blocco) *blocco = b;
  return mappa;
}

// Sets the counts directly and leaves the percentages alone, so a test can ask for an exact number
// of rungs without the rounding of `CalcolaNumeroPioli`. Kinds not listed keep their default
// count.
DescrizioneBlocco SoloConteggi(int lunghezza, std::vector<std::pair<TipoPiolo, int>> conteggi) {
  DescrizioneBlocco d;
  d.lunghezzaDesiderata = lunghezza;
  for (auto [tipo, n] : conteggi) {
    for (const auto& q : DescrizioneBlocco::Quote()) {
      // `numero` is a pointer to member, so the quota table decides which field belongs to the
      // kind. A kind that has no entry in the table is skipped silently.
      if (q.tipo == tipo) d.*q.numero = n;
    }
  }
  return d;
}

// Both ends are included. The index is not checked, so callers assert the size of the map first.
void ControllaIntervallo(const std::vector<DatiPiolo>& mappa, int da, int a, TipoPiolo tipo) {
  for (int i = da; i <= a; ++i) EXPECT_EQ(mappa[i].tipo, tipo) << "index " << i;
}

// Two obstacles divide 100 plain rungs into three parts of 100 / 3 = 33. The bouncy rung sits at
// 33 and takes 12 slots: itself, ten empty ones (34 to 43) and a plain one at 44. The teleport
// follows at 33 + 12 + 33 = 78 and takes 20 slots, ending with the plain rung at 97. The total is
// 100 + 12 + 20 = 132, hence the range 40 to 172.
TEST(GeneratoreLivelli, WorkedExampleBouncyFirst) {
  const DescrizioneBlocco d = SoloConteggi(100, {{TipoPiolo::Salterino, 1}, {TipoPiolo::Teletrasporto, 1}});
  // With no rockets to place, the three-way split does not apply, and a draw below 0.3 prefers the
  // bouncy rung.
  const uint32_t seme = SemeConPrimaEstrazione([](float v) { return v < 0.3f; });
  BloccoLivello blocco;
  const std::vector<DatiPiolo> mappa = Genera(d, seme, &blocco, 40);
  ASSERT_EQ(mappa.size(), 132u);
  EXPECT_EQ(blocco, BloccoLivello(40, 172));
  EXPECT_EQ(mappa[33], DatiPiolo(TipoPiolo::Salterino));
  ControllaIntervallo(mappa, 34, 43, TipoPiolo::Nessuno);
  EXPECT_EQ(mappa[44].tipo, TipoPiolo::Normale);
  EXPECT_EQ(mappa[78], DatiPiolo(TipoPiolo::Teletrasporto));
  ControllaIntervallo(mappa, 79, 96, TipoPiolo::Nessuno);
  EXPECT_EQ(mappa[97].tipo, TipoPiolo::Normale);
  ControllaIntervallo(mappa, 0, 32, TipoPiolo::Normale);
  ControllaIntervallo(mappa, 44, 77, TipoPiolo::Normale);
  ControllaIntervallo(mappa, 97, 131, TipoPiolo::Normale);
}

TEST(GeneratoreLivelli, WorkedExampleTeleportFirstWhenTheFirstDrawIsAtLeastPointThree) {
  const DescrizioneBlocco d = SoloConteggi(100, {{TipoPiolo::Salterino, 1}, {TipoPiolo::Teletrasporto, 1}});
  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one initializer list. The ranges reach the teleport by
  // different routes: from 0.3 to 0.6 the rocket is preferred but none is left, while from 0.6 the
  // teleport comes first.
  for (auto condizione : {+[](float v) { return v >= 0.3f && v < 0.6f; }, +[](float v) { return v >= 0.6f; }}) {
    const std::vector<DatiPiolo> mappa = Genera(d, SemeConPrimaEstrazione(condizione));
    ASSERT_EQ(mappa.size(), 132u);
    EXPECT_EQ(mappa[33].tipo, TipoPiolo::Teletrasporto);
    ControllaIntervallo(mappa, 34, 51, TipoPiolo::Nessuno);
    EXPECT_EQ(mappa[52].tipo, TipoPiolo::Normale);
    // Only the bouncy rung is left for the second choice, so its draw cannot change the result.
    EXPECT_EQ(mappa[86].tipo, TipoPiolo::Salterino);  // 33 + 20 + 33
    ControllaIntervallo(mappa, 87, 96, TipoPiolo::Nessuno);
    EXPECT_EQ(mappa[97].tipo, TipoPiolo::Normale);
  }
}

TEST(GeneratoreLivelli, LongObstacleChoiceSplitsThreeWaysThenFollowsPreferenceOrders) {
  using T = TipoPiolo;
  // `v` is the uniform draw; `s`, `t` and `r` are the bouncy, teleport and rocket rungs still to
  // place.
  struct Caso {
    float v;
    int s, t, r;
    TipoPiolo atteso;
  };
  // Values sit on both sides of each threshold, because a draw equal to the limit belongs to the
  // upper range: 0.3299 gives bouncy, 0.33 gives teleport. Counts above one add no weight, as the
  // rows with 2 bouncy or 5 teleports show; what matters is whether a kind is used up.
  const std::vector<Caso> casi = {
      // All three still to place: 0.33 / 0.33 / 0.34.
      {0.0f, 1, 1, 1, T::Salterino}, {0.3299f, 2, 1, 1, T::Salterino}, {0.33f, 1, 1, 1, T::Teletrasporto},
      {0.6599f, 1, 5, 1, T::Teletrasporto}, {0.66f, 1, 1, 1, T::Razzo}, {0.9999f, 1, 1, 1, T::Razzo},
      // Below 0.3: bouncy, teleport, rocket.
      {0.1f, 1, 1, 0, T::Salterino}, {0.1f, 0, 1, 1, T::Teletrasporto}, {0.1f, 0, 0, 1, T::Razzo},
      {0.2999f, 1, 0, 1, T::Salterino},
      // 0.3 to 0.6: rocket, teleport, bouncy.
      {0.3f, 1, 1, 0, T::Teletrasporto}, {0.45f, 1, 0, 1, T::Razzo}, {0.5999f, 1, 0, 0, T::Salterino},
      {0.45f, 0, 1, 1, T::Razzo},
      // From 0.6: teleport, rocket, bouncy.
      {0.6f, 1, 1, 0, T::Teletrasporto}, {0.8f, 1, 0, 1, T::Razzo}, {0.8f, 1, 0, 0, T::Salterino},
      {0.99f, 0, 1, 1, T::Teletrasporto},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(GeneratoreLivelli::ScegliOstacoloLungo(c.v, c.s, c.t, c.r), c.atteso)
        << "v " << c.v << " s " << c.s << " t " << c.t << " r " << c.r;
  }
}

TEST(GeneratoreLivelli, LongObstaclesTakeOneDrawEachAndSitAtEvenSpacing) {
  const DescrizioneBlocco d = SoloConteggi(
      100, {{TipoPiolo::Salterino, 2}, {TipoPiolo::Teletrasporto, 1}, {TipoPiolo::Razzo, 2}});
  // Five obstacles leave six gaps, and integer division gives 16. The four rungs lost in the
  // division end up after the last obstacle.
  const int spaziatura = 100 / 6;
  for (uint32_t seme = 1; seme <= 30; ++seme) {
    // The expected layout is computed from the same seed that `Genera` uses below. This works only
    // while the generator makes its long-obstacle choices before any other draw.
    Random::Seed(seme);
    int s = 2, t = 1, r = 2;
    std::vector<std::pair<int, TipoPiolo>> attesi;
    int cursore = spaziatura;
    while (s + t + r > 0) {
      // One draw is taken per obstacle, even when a single kind remains. Skipping it in that case
      // would shift all later draws.
      const TipoPiolo tipo = GeneratoreLivelli::ScegliOstacoloLungo(OrvelFramework::ValoreUniforme(), s, t, r);
      (tipo == TipoPiolo::Salterino ? s : tipo == TipoPiolo::Teletrasporto ? t : r) -= 1;
      attesi.emplace_back(cursore, tipo);
      // If the first one is bouncy, for instance, the next position is 16 + 12 + 16 = 44.
      cursore += GeneratoreLivelli::Ingombro(tipo) + spaziatura;
    }
    const std::vector<DatiPiolo> mappa = Genera(d, seme);
    // 100 plain rungs plus 24 for the bouncy rungs, 20 for the teleport and 106 for the rockets:
    // 250 slots whatever the order.
    ASSERT_EQ(mappa.size(), 100u + 2 * 12 + 20 + 2 * 53);
    int trovati = 0;
    // The loop below checks the expected positions; this count makes sure that no further obstacle
    // appears elsewhere.
    for (size_t i = 0; i < mappa.size(); ++i) trovati += mappa[i].IsUnsafe() ? 1 : 0;
    EXPECT_EQ(trovati, 5);
    for (auto [posizione, tipo] : attesi) {
      EXPECT_EQ(mappa[posizione].tipo, tipo) << "seed " << seme << " index " << posizione;
      // The first slot holds the obstacle and the last a plain rung, so the empty part is two
      // slots shorter than the footprint.
      ControllaIntervallo(mappa, posizione + 1, posizione + GeneratoreLivelli::Ingombro(tipo) - 2,
                          TipoPiolo::Nessuno);
      EXPECT_EQ(mappa[posizione + GeneratoreLivelli::Ingombro(tipo) - 1].tipo, TipoPiolo::Normale);
    }
  }
}

TEST(GeneratoreLivelli, ScatteredRungDrawsPositionThenSideAndPhaseThenPistonsThenGhostPiece) {
  const DescrizioneBlocco d = SoloConteggi(100, {{TipoPiolo::Spinato, 1}});
  for (uint32_t seme = 1; seme <= 40; ++seme) {
    // Replay: kinds are picked one at a time from the shrinking list; only
    // Spinato has a count, and it is accepted anywhere in 3 … 96.
    Random::Seed(seme);
    // A copy, because the replay erases each kind as it is picked.
    std::vector<TipoPiolo> tipi(GeneratoreLivelli::TipiSparsi().begin(), GeneratoreLivelli::TipiSparsi().end());
    std::optional<std::pair<int, DatiPiolo>> atteso;
    while (!tipi.empty()) {
      // The upper bound is exclusive, so the result is a valid index into the remaining list.
      const int i = Random::Range(0, static_cast<int>(tipi.size()));
      const TipoPiolo tipo = tipi[i];
      tipi.erase(tipi.begin() + i);
      // A kind with no rungs to place costs its pick and nothing more. The loop still goes on
      // after Spinato, as the generator does.
      if (tipo != TipoPiolo::Spinato) continue;
      for (int tentativo = 0; tentativo < 10 && !atteso; ++tentativo) {
        // All four values are drawn before the position is judged, so a refused attempt uses as
        // much of the stream as an accepted one. Testing `k` earlier would put the following
        // attempts out of step.
        const int k = Random::Range(0, 100);
        const float v = OrvelFramework::ValoreUniforme();
        const int movimento = Random::Range(0, 4);
        const int latoCentrale = Random::Range(0, 3);
        // The three slots at each end of the 100 are closed to scattered rungs. Nothing else can
        // refuse here, since the block has no long obstacles.
        if (k >= 3 && k <= 96) {
          atteso.emplace(k, GeneratoreLivelli::CreaCandidato(TipoPiolo::Spinato, v, movimento, latoCentrale));
        }
      }
    }
    const std::vector<DatiPiolo> mappa = Genera(d, seme);
    // Ten misses in a row would leave nothing to compare, so the chosen seeds must each give at
    // least one position in range.
    ASSERT_TRUE(atteso.has_value()) << seme;
    EXPECT_EQ(mappa[atteso->first], atteso->second) << "seed " << seme;
    EXPECT_EQ(std::count_if(mappa.begin(), mappa.end(), [](const DatiPiolo& x) { return x.IsSpinato(); }), 1);
  }
}

TEST(GeneratoreLivelli, ARungWithNoAcceptablePositionIsDroppedAfterTenAttempts) {
  // Six slots: 0 … 2 and 3 … 5 are both refused, so every attempt fails.
  const DescrizioneBlocco d = SoloConteggi(6, {{TipoPiolo::Spinato, 1}});
  Random::Seed(77);
  GeneratoreLivelli generatore;
  std::vector<DatiPiolo> mappa;
  generatore.GeneraLivelloCasuale(d, 0, mappa);
  // The next value of the stream shows how many draws the run consumed, which the finished map
  // cannot tell.
  const uint32_t dopo = Random::Next();
  ASSERT_EQ(mappa.size(), 6u);
  for (const DatiPiolo& x : mappa) EXPECT_EQ(x, DatiPiolo(TipoPiolo::Normale));
  // Ten kind picks plus ten attempts of four draws each.
  Random::Seed(77);
  // Fifty steps in all. The comparison holds because a range draw and a uniform draw each advance
  // the stream by one.
  for (int i = 0; i < 10 + 10 * 4; ++i) Random::Next();
  EXPECT_EQ(Random::Next(), dopo);
}

// The side is Destra when the draw is above 0.5, and the phase is the same draw rounded to one
// decimal. Since both come from one number, a left-hand candidate has a phase of 0 to 0.5 and a
// right-hand one 0.5 to 1.
TEST(GeneratoreLivelli, CandidateTakesSideAndPhaseFromOneDraw) {
  struct Caso {
    float v;
    Lato lato;
    float fase;
  };
  // 0.25 is exactly representable, so 2.5 is a true tie and goes to 2, giving 0.2; 0.75 gives 7.5,
  // then 8. The float nearest 0.05 lies slightly above it, so it is no tie and goes up to 0.1.
  const std::vector<Caso> casi = {
      {0.0f, Lato::Sinistra, 0.0f},    {0.04f, Lato::Sinistra, 0.0f},  {0.05f, Lato::Sinistra, 0.1f},
      {0.25f, Lato::Sinistra, 0.2f},   // an exact half rounds to even
      {0.5f, Lato::Sinistra, 0.5f},    // Destra only above one half
      {0.5000001f, Lato::Destra, 0.5f}, {0.54f, Lato::Destra, 0.5f},  {0.75f, Lato::Destra, 0.8f},
      {0.96f, Lato::Destra, 1.0f},     {0.99999994f, Lato::Destra, 1.0f},
  };
  for (const Caso& c : casi) {
    // The indices 3 and 2 select the piston movement and the ghost piece. Both fields are filled
    // even though the kind is Mezzo, so comparing whole rungs also compares these.
    const DatiPiolo d = GeneratoreLivelli::CreaCandidato(TipoPiolo::Mezzo, c.v, 3, 2);
    EXPECT_EQ(d.lato, c.lato) << c.v;
    EXPECT_EQ(d.fase, c.fase) << c.v;
    EXPECT_EQ(d.tipo, TipoPiolo::Mezzo);
    EXPECT_EQ(d.movimento, Movimento::CentraleAlternato);
    EXPECT_EQ(d.latoCentrale, LatoCentrale::Centro);
  }
}

// ---- The placement test ----

struct CasoPiazzamento {
  const char* nome;
  DatiPiolo candidato;
  std::vector<std::pair<int, DatiPiolo>> vicini;  // offsets from the candidate's position
  // What `PuoMetterePezzo` must answer for the candidate with only these neighbours present.
  bool accettato;
};

// Completely safe kinds are accepted before neighbours are looked at. For the others an empty slot
// one to three below refuses, and then the needs of the kind apply. One-sided rungs assume that
// the hands alternate: around a right-hand rung, the slots one away must suit the left hand and
// those two away the right.
TEST(GeneratoreLivelli, PlacementTestFollowsItsRulesInOrder) {
  using T = TipoPiolo;
  const DatiPiolo vuoto = P(T::Nessuno);
  const DatiPiolo destro = ConLato(T::Mezzo, Lato::Destra);     // right hand only
  const DatiPiolo sinistro = ConLato(T::Mezzo, Lato::Sinistra); // left hand only
  // The side of a Ghiacciato or Spezzato rung names the half that cannot be held: Ghiacciato on
  // Destra counts as left-handed. For Mezzo, Mobile and Ghost the side is the hand that can hold
  // it. Spinato counts as safe for its neighbours although it is itself refused above an empty
  // stretch.
  const std::vector<CasoPiazzamento> casi = {
      {"plain-safe kinds go above an empty stretch", P(T::Incandescente), {{-1, vuoto}, {1, P(T::Magnetico)}}, true},
      {"centre ghost goes above an empty stretch", Ghost(LatoCentrale::Centro), {{-3, vuoto}}, true},
      {"spiked refused one above empty", P(T::Spinato), {{-1, vuoto}}, false},
      {"spiked refused two above empty", P(T::Spinato), {{-2, vuoto}}, false},
      {"spiked refused three above empty", P(T::Spinato), {{-3, vuoto}}, false},
      {"spiked fine four above empty", P(T::Spinato), {{-4, vuoto}}, true},
      {"completely safe ignores unsafe neighbours", Mobile(Movimento::CentraleSimmetrico),
       {{1, P(T::Elettrico)}, {-1, P(T::Salterino)}}, true},
      {"magnetic needs a safe rung above", P(T::Magnetico), {{1, P(T::Elettrico)}}, false},
      {"magnetic needs a safe rung two above", P(T::Magnetico), {{2, sinistro}}, false},
      {"magnetic accepts safe rungs above", P(T::Magnetico), {{1, P(T::Spinato)}, {2, Ghost(LatoCentrale::Centro)}}, true},
      {"magnetic does not care below", P(T::Magnetico), {{-1, P(T::Elettrico)}}, true},
      {"alternating pistons need safe above", Mobile(Movimento::CentraleAlternato), {{1, Ghost(LatoCentrale::Sinistra)}}, false},
      {"alternating pistons do not care below", Mobile(Movimento::CentraleAlternato), {{-1, P(T::Invertito)}}, true},
      {"electric needs a safe rung below", P(T::Elettrico), {{-1, destro}}, false},
      {"electric accepts a safe rung below", P(T::Elettrico), {{-1, P(T::Spinato)}}, true},
      {"electric needs a safe rung two above", P(T::Elettrico), {{2, P(T::Invertito)}}, false},
      {"electric ignores two below", P(T::Elettrico), {{-2, P(T::Magnetico)}}, true},
      {"right-handed with alternating pattern", destro,
       {{-1, sinistro}, {1, ConLato(T::Ghiacciato, Lato::Destra)}, {-2, ConLato(T::Spezzato, Lato::Sinistra)},
        {2, Mobile(Movimento::Destra)}}, true},
      {"right-handed refuses a right-handed rung below", destro, {{-1, destro}}, false},
      {"right-handed refuses a right-handed rung above", destro, {{1, Ghost(LatoCentrale::Destra)}}, false},
      {"right-handed refuses a left-handed rung two below", destro, {{-2, sinistro}}, false},
      {"right-handed refuses a left-handed rung two above", destro, {{2, Mobile(Movimento::Sinistra)}}, false},
      {"right-handed refuses a two-handed hazard", destro, {{-2, P(T::Elettrico)}}, false},
      {"right-handed accepts safe rungs everywhere", destro,
       {{-1, P(T::Normale)}, {1, P(T::Spinato)}, {-2, P(T::Incandescente)}, {2, Mobile(Movimento::CentraleSimmetrico)}}, true},
      {"right-handed refuses a long obstacle above", destro, {{1, P(T::Salterino)}}, false},
      {"left-handed mirror accepts", Ghost(LatoCentrale::Sinistra),
       {{-1, Mobile(Movimento::Destra)}, {1, destro}, {-2, ConLato(T::Ghiacciato, Lato::Destra)}, {2, sinistro}}, true},
      {"left-handed refuses a left-handed rung below", Ghost(LatoCentrale::Sinistra), {{-1, sinistro}}, false},
      {"left-handed refuses a right-handed rung two above", ConLato(T::Spezzato, Lato::Destra), {{2, destro}}, false},
      {"one-sided rung refused above empty", destro, {{-3, vuoto}}, false},
      {"inverting needs a safe rung above", P(T::Invertito), {{1, P(T::Magnetico)}}, false},
      {"inverting needs a safe rung below", P(T::Invertito), {{-1, P(T::Elettrico)}}, false},
      {"inverting ignores two away", P(T::Invertito), {{2, P(T::Magnetico)}, {-2, P(T::Elettrico)}}, true},
      {"absent neighbours never refuse", P(T::Elettrico), {}, true},
  };
  for (const CasoPiazzamento& c : casi) {
    Mappa mappa(12);
    // Position 5 of 12 lies outside the closed end zones, and offsets from -4 to 2 stay inside the
    // map, so only the neighbours can decide.
    const int p = 5;
    // Slots that are not listed stay unset, which differs from holding a Nessuno rung: an unset
    // slot raises no objection, an empty one can.
    for (auto [offset, d] : c.vicini) mappa[p + offset] = d;
    EXPECT_EQ(GeneratoreLivelli::PuoMetterePezzo(c.candidato, p, mappa), c.accettato) << c.nome;
  }
}

TEST(GeneratoreLivelli, PlacementTestRefusesTheFirstAndLastThreeSlots) {
  for (TipoPiolo tipo : {TipoPiolo::Normale, TipoPiolo::Incandescente, TipoPiolo::Spinato, TipoPiolo::Elettrico}) {
    const Mappa mappa(12);
    for (int p = 0; p < 12; ++p) {
      // With 12 slots the open positions are 3 to 8. Even a plain rung is refused outside them, so
      // the edge rule comes before the shortcut for safe kinds.
      EXPECT_EQ(GeneratoreLivelli::PuoMetterePezzo(DatiPiolo(tipo), p, mappa), p >= 3 && p <= 8)
          << NomeTipoPiolo(tipo) << " at " << p;
    }
  }
}

TEST(GeneratoreLivelli, CandidateMayNotBreakTheNeedsOfRungsPlacedBeforeIt) {
  // The placement test looks only from the candidate's side: a magnetic rung
  // right above another, or an electric one two above it, passes it, yet
  // breaks the lower rung's need for two safe rungs above.
  struct Caso {
    DatiPiolo presente;
    int offset;  // of the present rung from the candidate
    DatiPiolo candidato;
    bool accettato;
  };
  // A magnetic rung at 6 needs 7 and 8 to be safe, so a magnetic candidate at 7 breaks it. From 4
  // it reaches only 5 and 6, so the same candidate at 7 is accepted.
  const std::vector<Caso> casi = {
      {P(TipoPiolo::Magnetico), -1, P(TipoPiolo::Magnetico), false},
      {P(TipoPiolo::Magnetico), -2, P(TipoPiolo::Elettrico), false},
      {Mobile(Movimento::CentraleAlternato), -1, Mobile(Movimento::CentraleAlternato), false},
      {P(TipoPiolo::Invertito), -1, P(TipoPiolo::Magnetico), false},
      {ConLato(TipoPiolo::Mezzo, Lato::Destra), -1, P(TipoPiolo::Magnetico), false},
      {ConLato(TipoPiolo::Mezzo, Lato::Destra), -2, P(TipoPiolo::Elettrico), false},
      {P(TipoPiolo::Magnetico), -3, P(TipoPiolo::Magnetico), true},
      {P(TipoPiolo::Magnetico), -1, P(TipoPiolo::Spinato), true},
      {P(TipoPiolo::Salterino), -1, P(TipoPiolo::Incandescente), true},  // long obstacles have no needs
  };
  for (const Caso& c : casi) {
    Mappa mappa(14);
    const int p = 7;
    mappa[p + c.offset] = c.presente;
    // The first check runs while the candidate's slot is still unset and must pass in each case.
    // That proves that a refusal below comes from the neighbours' needs and not from the
    // candidate's own.
    EXPECT_TRUE(GeneratoreLivelli::PuoMetterePezzo(c.candidato, p, mappa)) << NomeTipoPiolo(c.candidato.tipo);
    // The candidate has to be in the map before `RispettaVicini` runs, because the neighbours are
    // judged against what their slots now hold.
    mappa[p] = c.candidato;
    EXPECT_EQ(GeneratoreLivelli::RispettaVicini(p, mappa), c.accettato)
        << NomeTipoPiolo(c.candidato.tipo) << " with " << NomeTipoPiolo(c.presente.tipo) << " at " << c.offset;
  }
}

// ---- Whole blocks ----

TEST(GeneratoreLivelli, NoSpecialRungInTheEdgeZonesOrRightAboveAnEmptyStretch) {
  // One bouncy rung: a = 20, empty 21 … 30; 31 … 33 sit right above the stretch.
  for (TipoPiolo tipo : {TipoPiolo::Spinato, TipoPiolo::Incandescente, TipoPiolo::Mezzo, TipoPiolo::Magnetico}) {
    // 500 is far more than 52 slots can take, so the generator keeps trying and the forbidden
    // slots get a real chance of being hit.
    const DescrizioneBlocco d = SoloConteggi(40, {{TipoPiolo::Salterino, 1}, {tipo, 500}});
    // Collected over all 25 seeds: the incandescent rung must turn up above the gap at least once,
    // the other three kinds not at all.
    bool sopraIlVuoto = false;
    for (uint32_t seme = 1; seme <= 25; ++seme) {
      const std::vector<DatiPiolo> mappa = Genera(d, seme);
      ASSERT_EQ(mappa.size(), 52u);
      for (int i : {0, 1, 2, 49, 50, 51}) EXPECT_EQ(mappa[i].tipo, TipoPiolo::Normale) << i;
      for (int i = 31; i <= 33; ++i) {
        if (mappa[i].tipo == tipo) sopraIlVuoto = true;
      }
    }
    EXPECT_EQ(sopraIlVuoto, tipo == TipoPiolo::Incandescente) << NomeTipoPiolo(tipo);
  }
}

TEST(GeneratoreLivelli, DensityZeroGivesPlainRungsWithoutLongObstacles) {
  DescrizioneBlocco d;
  d.lunghezzaDesiderata = 120;
  d.densita = 0.0f;
  // The percentages are high on purpose: density zero must still bring the counts down to none.
  // The unchanged length of 120 then shows that no long obstacle added its slots.
  for (const auto& q : DescrizioneBlocco::Quote()) d.*q.percentuale = 20.0f;
  d.CalcolaNumeroPioli();
  BloccoLivello blocco;
  const std::vector<DatiPiolo> mappa = Genera(d, 5, &blocco, 7);
  ASSERT_EQ(mappa.size(), 120u);
  EXPECT_EQ(blocco, BloccoLivello(7, 127));
  for (const DatiPiolo& x : mappa) EXPECT_EQ(x, DatiPiolo(TipoPiolo::Normale));
}

TEST(GeneratoreLivelli, TruncatedCountsProduceNoRungOfTheirKind) {
  DescrizioneBlocco d;
  d.percentualePioliSpinati = 0.9f;          // 0.9 of a rung: none
  d.percentualePioliTeletrasporto = 0.99f;   // none, so no stretch either
  d.percentualePioliIncandescenti = 10.0f;   // 9 in float arithmetic
  d.CalcolaNumeroPioli();
  for (uint32_t seme = 1; seme <= 20; ++seme) {
    const std::vector<DatiPiolo> mappa = Genera(d, seme);
    // The description keeps its default length of 100. Even one teleport would have made it 120.
    ASSERT_EQ(mappa.size(), 100u);
    int incandescenti = 0;
    for (const DatiPiolo& x : mappa) {
      EXPECT_TRUE(x.IsNormale() || x.IsIncandescente()) << NomeTipoPiolo(x.tipo);
      incandescenti += x.IsIncandescente() ? 1 : 0;
    }
    EXPECT_EQ(incandescenti, 9);  // always accepted, so never dropped
  }
}

TEST(GeneratoreLivelli, ASeededRunRepeatsAndAReusedGeneratorMatchesAFreshOne) {
  DescrizioneBlocco d;
  d.lunghezzaDesiderata = 150;
  for (const auto& q : DescrizioneBlocco::Quote()) d.*q.percentuale = 4.0f;
  d.CalcolaNumeroPioli();
  GeneratoreLivelli riusato;
  std::vector<DatiPiolo> prima;
  std::vector<DatiPiolo> lungo;
  Random::Seed(3);
  // A much longer first run leaves the generator with state from another block: 900 + 3 * 53 =
  // 1059 slots. Anything carried over would show up in the next result.
  riusato.GeneraLivelloCasuale(SoloConteggi(900, {{TipoPiolo::Razzo, 3}}), 0, lungo);
  // The first run moved the stream on, so it is seeded again before the run being compared.
  Random::Seed(11);
  riusato.GeneraLivelloCasuale(d, 0, prima);
  EXPECT_EQ(prima, Genera(d, 11));
  // Guards against a generator that ignores the seed, which would pass the check above.
  EXPECT_NE(prima, Genera(d, 12));
}

TEST(GeneratoreLivelli, NegativeCountsAndLengthsCountAsNone) {
  // The negative length becomes 0, so the spacing is 0 as well and the teleport starts at slot 0.
  // The negative counts must add nothing to the size and must not shorten it either.
  DescrizioneBlocco d = SoloConteggi(-50, {{TipoPiolo::Salterino, -3}, {TipoPiolo::Teletrasporto, 1}, {TipoPiolo::Spinato, -9}});
  BloccoLivello blocco;
  const std::vector<DatiPiolo> mappa = Genera(d, 2, &blocco);
  ASSERT_EQ(mappa.size(), 20u);  // the teleport's stretch alone
  EXPECT_EQ(blocco, BloccoLivello(0, 20));
  EXPECT_EQ(mappa[0].tipo, TipoPiolo::Teletrasporto);
  ControllaIntervallo(mappa, 1, 18, TipoPiolo::Nessuno);
  EXPECT_EQ(mappa[19].tipo, TipoPiolo::Normale);
}

TEST(GeneratoreLivelli, OversizedCountsFillWhatFitsAndStop) {
  // The two counts add up to four billion, more than an int can hold, and trying each rung would
  // take far too long. Only slots 3 to 6 are open in a block of ten.
  const DescrizioneBlocco d = SoloConteggi(10, {{TipoPiolo::Incandescente, 2'000'000'000}, {TipoPiolo::Magnetico, 2'000'000'000}});
  const std::vector<DatiPiolo> mappa = Genera(d, 9);
  ASSERT_EQ(mappa.size(), 10u);
  int speciali = 0;
  for (int i = 0; i < 10; ++i) {
    if (!mappa[i].IsNormale()) ++speciali;
    if (i < 3 || i > 6) {
      EXPECT_TRUE(mappa[i].IsNormale()) << i;
    }
  }
  // How many fit depends on the draws and on the needs of the magnetic rungs, so only the presence
  // of some is required.
  EXPECT_GT(speciali, 0);
}

TEST(GeneratoreLivelli, ABlockTooLongIsRefusedWithAnError) {
  Debug::SetConsoleEnabled(false);
  LogCapture log;
  // Starts with a rung in it to show that a refusal empties the caller's map instead of leaving
  // old contents behind.
  std::vector<DatiPiolo> mappa = {DatiPiolo(TipoPiolo::Razzo)};
  const DescrizioneBlocco d = SoloConteggi(100, {{TipoPiolo::Razzo, 2'000'000'000}});
  GeneratoreLivelli generatore;
  EXPECT_EQ(generatore.GeneraLivelloCasuale(d, 30, mappa), BloccoLivello(30, 30));
  EXPECT_TRUE(mappa.empty());
  // The length is computed in 64 bits; 106,000,000,100 would not fit in an int.
  EXPECT_EQ(GeneratoreLivelli::LunghezzaBlocco(d), 100 + 53LL * 2'000'000'000);
  // A block that would end past the last int slot is refused the same way.
  EXPECT_EQ(generatore.GeneraLivelloCasuale(SoloConteggi(100, {}), 2147483600, mappa),
            BloccoLivello(2147483600, 2147483600));
  // Restored before the assertion below, which leaves the test when it fails and would otherwise
  // keep the console off for later tests.
  Debug::SetConsoleEnabled(true);
  // One entry for each refusal. The second has only 100 rungs, but 2147483600 + 100 exceeds
  // 2147483647.
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].message,
            "GENERATORE LIVELLI: blocco di 106000000100 pioli a partire da 30 non generato (al massimo 1000000 pioli)");
}

}  // namespace
}  // namespace vc
