// The diagnostics key's report, computed on maps alone: counts per kind, the
// best score, the scattered rungs that break the generator's placement rules
// (an authored level may use the first and last three slots the generator
// keeps plain), and an empty top slot.
#include "tools/editor/DiagnosticaLivello.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

// One character per slot from slot 1: '.' empty, 'n' Normale, 't' Teletrasporto,
// 's' Salterino, 'x' Spinato, 'h' Incandescente, 'g' centre Ghost, 'e' Elettrico,
// 'm' Magnetico, 'D' / 'S' Mezzo on the right / left side.
std::vector<DatiPiolo> Mappa(const std::string& testo) {
  std::vector<DatiPiolo> m;
  for (char c : testo) {
    DatiPiolo d;
    switch (c) {
      case 'n': d.tipo = TipoPiolo::Normale; break;
      case 't': d.tipo = TipoPiolo::Teletrasporto; break;
      case 's': d.tipo = TipoPiolo::Salterino; break;
      case 'x': d.tipo = TipoPiolo::Spinato; break;
      case 'h': d.tipo = TipoPiolo::Incandescente; break;
      case 'g': d.tipo = TipoPiolo::Ghost; d.latoCentrale = DatiPiolo::LatoCentrale::Centro; break;
      case 'e': d.tipo = TipoPiolo::Elettrico; break;
      case 'm': d.tipo = TipoPiolo::Magnetico; break;
      case 'D': d.tipo = TipoPiolo::Mezzo; d.lato = DatiPiolo::Lato::Destra; break;
      case 'S': d.tipo = TipoPiolo::Mezzo; d.lato = DatiPiolo::Lato::Sinistra; break;
      default: break;
    }
    m.push_back(d);
  }
  return m;
}

TEST(DiagnosticaLivelloTest, ScoreEmptyTopAndPlacementRulesOfSmallMaps) {
  struct Caso {
    const char* mappa;
    int punteggio;
    std::vector<int> fuoriRegola;
    bool cimaVuota;
  };
  const Caso casi[] = {
      {"", -1, {}, true},
      {"nnnnn", 4, {}, false},
      {"nnnt...n", 3, {}, false},          // the teleport rung scores nothing
      {"nnnns..........", 4, {}, true},    // a bouncy rung's free stretch left at the top
      {"nn.xnn", 4, {4}, false},           // nothing but a few kinds right above an empty slot
      {"nn.hnn", 4, {}, false},
      {"nn.gnn", 4, {}, false},
      {"ennn", 3, {}, false},              // the bottom slots are the author's to use
      {"nnne", 3, {}, false},              // and so is the top
      {"nDDn", 3, {2, 3}, false},          // two right halves in a row: no left-hand grip
      {"nDSDn", 4, {}, false},             // alternating halves keep both hands going
      {"nmnen", 4, {2}, false},            // a magnet needs two safe rungs above
      {"nSen", 3, {2, 3}, false},          // the electrified rung needs a safe one below
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.mappa);
    const DiagnosticaLivello d = DiagnosticaLivello::Calcola(Mappa(c.mappa));
    EXPECT_EQ(d.punteggioMassimo, c.punteggio);
    EXPECT_EQ(d.slotFuoriRegola, c.fuoriRegola);
    EXPECT_EQ(d.cimaVuota, c.cimaVuota);
  }
}

TEST(DiagnosticaLivelloTest, TheTextCountsKindsAndShortensALongListOfBrokenSlots) {
  const DiagnosticaLivello semplice = DiagnosticaLivello::Calcola(Mappa("nnexn.t"));
  EXPECT_EQ(semplice.pioliPerTipo[static_cast<size_t>(TipoPiolo::Nessuno)], 1);
  EXPECT_EQ(semplice.Testo(),
            "<b>Rungs 6</b>, empty slots 1\nplain rung (Normale) 3, electric (Elettrico) 1, teleport (Teletrasporto) 1, "
            "spiked (Spinato) 1\nBest score 4 (a point for each rung after the first; teleports give none)\n"
            "Placement rules (what may stand next to what in random blocks): all kept");

  EXPECT_EQ(DiagnosticaLivello::Calcola({}).Testo(),
            "<b>Rungs 0</b>, empty slots 0\n(no rungs)\nBest score: none (no rung to climb)\n"
            "Placement rules (what may stand next to what in random blocks): all kept\n"
            "<color=#FF8A5C>The top slot is empty: no finish to reach</color>");

  const DiagnosticaLivello lunga = DiagnosticaLivello::Calcola(Mappa("n" + std::string(14, 'D') + "n"));
  ASSERT_EQ(lunga.slotFuoriRegola.size(), 14u);
  const std::string testo = lunga.Testo();
  EXPECT_NE(testo.find("Placement rules (of random blocks) broken at slots 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 ... (14)</color>"),
            std::string::npos)
      << testo;
}

}  // namespace
}  // namespace vc
