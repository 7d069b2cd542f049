/*
 * Translates ladder text to rung records and back through one table, kSimboli, so both directions
 * share the same characters. Leggi scans left to right, copying a table record for each rung
 * character and letting a following digit adjust the last copy. Scrivi goes the other way, using
 * Uguale to find the entry for each record and adding the phase digit separately.
 */
#include "tools/levels/SchemaPioli.h"

#include <array>
#include <cmath>

namespace vc {

namespace {

using L = DatiPiolo::Lato;
using C = DatiPiolo::LatoCentrale;
using M = DatiPiolo::MovimentoMobile;

struct Simbolo {
  char carattere;
  DatiPiolo dati;
};

DatiPiolo Con(TipoPiolo tipo, L lato = L::Sinistra, C centro = C::Sinistra, M movimento = M::Sinistra) {
  DatiPiolo d(tipo);
  d.lato = lato;
  d.latoCentrale = centro;
  d.movimento = movimento;
  return d;
}

// Spaces and digits can't serve as characters here, since Leggi handles them before searching the
// table. Two entries of one kind must differ in a field Uguale compares for that kind; otherwise
// Scrivi writes the later one for both.
const std::array<Simbolo, 23> kSimboli = {{
    {'-', Con(TipoPiolo::Normale)},
    {'_', Con(TipoPiolo::Nessuno)},
    {'<', Con(TipoPiolo::Mezzo, L::Sinistra)},
    {'>', Con(TipoPiolo::Mezzo, L::Destra)},
    {'x', Con(TipoPiolo::Spezzato, L::Sinistra)},
    {'X', Con(TipoPiolo::Spezzato, L::Destra)},
    {'y', Con(TipoPiolo::Ghiacciato, L::Sinistra)},
    {'Y', Con(TipoPiolo::Ghiacciato, L::Destra)},
    {'{', Con(TipoPiolo::Ghost, L::Sinistra, C::Sinistra)},
    {'}', Con(TipoPiolo::Ghost, L::Sinistra, C::Destra)},
    {'O', Con(TipoPiolo::Ghost, L::Sinistra, C::Centro)},
    {'(', Con(TipoPiolo::Mobile, L::Sinistra, C::Sinistra, M::Sinistra)},
    {')', Con(TipoPiolo::Mobile, L::Sinistra, C::Sinistra, M::Destra)},
    {'P', Con(TipoPiolo::Mobile, L::Sinistra, C::Sinistra, M::CentraleSimmetrico)},
    {'A', Con(TipoPiolo::Mobile, L::Sinistra, C::Sinistra, M::CentraleAlternato)},
    {'E', Con(TipoPiolo::Elettrico)},
    {'I', Con(TipoPiolo::Incandescente)},
    {'S', Con(TipoPiolo::Spinato)},
    {'M', Con(TipoPiolo::Magnetico)},
    {'V', Con(TipoPiolo::Invertito)},
    {'J', Con(TipoPiolo::Salterino)},
    {'T', Con(TipoPiolo::Teletrasporto)},
    {'R', Con(TipoPiolo::Razzo)},
}};

// The fields a kind reads, for matching a record back to its character.
bool Uguale(const DatiPiolo& a, const DatiPiolo& b) {
  // The phase is left out on purpose: table entries carry no digit, so a record read from "E3"
  // must still match 'E'.
  if (a.tipo != b.tipo) return false;
  switch (a.tipo) {
    case TipoPiolo::Mezzo:
    case TipoPiolo::Spezzato:
    case TipoPiolo::Ghiacciato: return a.lato == b.lato;
    case TipoPiolo::Ghost: return a.latoCentrale == b.latoCentrale;
    case TipoPiolo::Mobile: return a.movimento == b.movimento;
    default: return true;
  }
}

}  // namespace

std::optional<std::vector<DatiPiolo>> SchemaPioli::Leggi(std::string_view schema, std::string& errore) {
  std::vector<DatiPiolo> mappa;
  for (size_t i = 0; i < schema.size(); ++i) {
    const char c = schema[i];
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      // Only the character just before counts, so "3", "E 3" and the 4 in "E34" are all refused.
      // Positions in messages start at 1.
      if (mappa.empty() || (i > 0 && (schema[i - 1] == ' ' || (schema[i - 1] >= '0' && schema[i - 1] <= '9')))) {
        errore = "a phase digit must follow a rung, at character " + std::to_string(i + 1);
        return std::nullopt;
      }
      mappa.back().fase = static_cast<float>(c - '0') / 10.0f;
      continue;
    }
    const Simbolo* trovato = nullptr;
    for (const Simbolo& s : kSimboli)
      if (s.carattere == c) trovato = &s;
    if (!trovato) {
      errore = "unknown rung '";  // appended in place: GCC 12 -O2 warns falsely on a chain of + here
      errore += c;
      errore += "' at character " + std::to_string(i + 1);
      return std::nullopt;
    }
    // Pushes a copy, so a later phase digit changes this rung and not the table.
    mappa.push_back(trovato->dati);
  }
  return mappa;
}

std::string SchemaPioli::Scrivi(const std::vector<DatiPiolo>& mappa) {
  std::string testo;
  for (const DatiPiolo& d : mappa) {
    char c = '?';
    for (const Simbolo& s : kSimboli)
      if (Uguale(s.dati, d)) c = s.carattere;
    testo += c;
    // Rounds instead of truncating, as a tenth held in a float may land just below its whole
    // number; 0.34 gives 3, and 0 writes no digit.
    const int decimi = static_cast<int>(std::lround(d.fase * 10.0f));
    if (decimi > 0 && decimi <= 9) testo += static_cast<char>('0' + decimi);
  }
  return testo;
}

}  // namespace vc
