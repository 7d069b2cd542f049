/*
 * Checks a level map without building any scene object and words the findings for the editor's
 * panel. Calcola fills the record in two passes over the map: one counts kinds and score, the
 * other asks the generator's own placement rule about each scattered rung. Testo only reads the
 * record, so it can be called at any time after Calcola.
 */
#include "tools/editor/DiagnosticaLivello.h"

#include "core/TipoPiolo.h"
#include "ladder/GeneratoreLivelli.h"
#include "tools/editor/ParoleEditor.h"

#include <algorithm>
#include <optional>

namespace vc {

namespace {

// The generator keeps scattered rungs out of the first and last three slots
// of a block; an authored level may use them, so the map is checked with
// three absent (never refusing) entries padded on each side.
constexpr int kMargine = 3;

bool IsSparso(TipoPiolo tipo) {
  const auto& sparsi = GeneratoreLivelli::TipiSparsi();
  return std::find(sparsi.begin(), sparsi.end(), tipo) != sparsi.end();
}

}  // namespace

DiagnosticaLivello DiagnosticaLivello::Calcola(const std::vector<DatiPiolo>& mappa) {
  DiagnosticaLivello d;
  int trovati = 0;
  for (const DatiPiolo& p : mappa) {
    const auto i = static_cast<int32_t>(p.tipo);
    // A kind outside the table is left out of the counts, yet still adds to the score below.
    if (i >= 0 && i < static_cast<int32_t>(d.pioliPerTipo.size())) ++d.pioliPerTipo[static_cast<size_t>(i)];
    if (p.tipo != TipoPiolo::Nessuno && p.tipo != TipoPiolo::Teletrasporto) ++trovati;
  }
  // The first rung gives no point: 10 rungs with 2 teleports among them give 8 - 1 = 7, and a map
  // without scoring rungs gives -1.
  d.punteggioMassimo = trovati - 1;
  d.cimaVuota = mappa.empty() || mappa.back().tipo == TipoPiolo::Nessuno;

  // Map entry i sits at i + 3 here: a map of 5 fills entries 3 to 7 of 11.
  GeneratoreLivelli::MappaParziale parziale(mappa.size() + 2 * kMargine);
  for (size_t i = 0; i < mappa.size(); ++i) parziale[i + kMargine] = mappa[i];
  for (size_t i = 0; i < mappa.size(); ++i) {
    // Other kinds are never reported, even beside a scattered rung that is.
    if (!IsSparso(mappa[i].tipo)) continue;
    const int p = static_cast<int>(i) + kMargine;
    if (!GeneratoreLivelli::PuoMetterePezzo(mappa[i], p, parziale)) d.slotFuoriRegola.push_back(static_cast<int>(i) + 1);
  }
  return d;
}

std::string DiagnosticaLivello::Testo() const {
  std::string testo;
  int totale = 0;
  // Starts at 1 because entry 0 counts empty slots, which get their own figure.
  for (size_t i = 1; i < pioliPerTipo.size(); ++i) {
    if (pioliPerTipo[i] == 0) continue;
    totale += pioliPerTipo[i];
    if (!testo.empty()) testo += ", ";
    testo += NomeTipoEditor(static_cast<TipoPiolo>(i)) + " " + std::to_string(pioliPerTipo[i]);
  }
  std::string righe = "<b>Rungs " + std::to_string(totale) + "</b>, empty slots " + std::to_string(pioliPerTipo[0]) +
                      "\n" + (testo.empty() ? std::string("(no rungs)") : testo) +
                      "\n";
  // The builder's figure, said for what it is: a climb scores a point a rung.
  if (punteggioMassimo >= 0)
    righe += "Best score " + std::to_string(punteggioMassimo) + " (a point for each rung after the first; teleports give none)";
  else
    righe += "Best score: none (no rung to climb)";
  if (slotFuoriRegola.empty()) {
    righe += "\nPlacement rules (what may stand next to what in random blocks): all kept";
  } else {
    righe += "\n<color=#FF8A5C>Placement rules (of random blocks) broken at slot";
    righe += slotFuoriRegola.size() > 1 ? "s " : " ";
    // A long list is cut to keep the panel short: 15 broken slots show 12 numbers and then " ...
    // (15)".
    const size_t mostrati = std::min<size_t>(slotFuoriRegola.size(), 12);
    for (size_t i = 0; i < mostrati; ++i) righe += (i ? ", " : "") + std::to_string(slotFuoriRegola[i]);
    if (mostrati < slotFuoriRegola.size()) righe += " ... (" + std::to_string(slotFuoriRegola.size()) + ")";
    righe += "</color>";
  }
  if (cimaVuota) righe += "\n<color=#FF8A5C>The top slot is empty: no finish to reach</color>";
  return righe;
}

}  // namespace vc
