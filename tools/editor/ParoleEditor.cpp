/*
 * Turns rung records into English words for the editor. NomeTipoEditor names the kind,
 * ImpostazioneEditor words the one setting that kind uses, and UsaFaseEditor tells whether its
 * phase matters. TestoIspezioneEditor joins the three with the record's own yes/no answers into
 * one marked-up panel text. Nothing here keeps state, so the same record gives the same text.
 */
#include "tools/editor/ParoleEditor.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace vc {

namespace {

const char* SiNo(bool valore) { return valore ? "yes" : "no"; }

// "  words: yes": the flags' internal names are in the log's ControllaPiolo text beside the panel.
std::string Riga(const char* parole, bool valore) {
  std::string riga = "\n  ";
  riga += parole;
  riga += ": ";
  riga += SiNo(valore);
  return riga;
}

// Whatever is not Destra reads as "left".
const char* NomeLatoEditor(DatiPiolo::Lato lato) { return lato == DatiPiolo::Lato::Destra ? "right" : "left"; }

}  // namespace

std::string NomeTipoEditor(TipoPiolo tipo) {
  // Indexed by the enum's value, so the order must follow TipoPiolo; a new kind needs its words
  // added at the matching place.
  static constexpr std::array<std::string_view, 15> kParole = {
      "empty slot", "plain rung", "half rung", "electric", "cracked", "glowing-hot", "pistons", "iced",
      "bouncy",     "rocket",     "ghost",     "magnetic", "teleport", "inverting",  "spiked"};
  const auto valore = static_cast<int32_t>(tipo);
  // Outside the table there are no plain words, so the internal text stands alone, without
  // brackets.
  if (valore < 0 || valore >= static_cast<int32_t>(kParole.size())) return NomeTipoPiolo(tipo);
  std::string nome(kParole[static_cast<size_t>(valore)]);
  nome += " (";
  nome += NomeTipoPiolo(tipo);
  nome += ')';
  return nome;
}

std::string ImpostazioneEditor(const DatiPiolo& d) {
  std::string testo;
  switch (d.tipo) {
    case TipoPiolo::Mezzo: testo = "side "; testo += NomeLatoEditor(d.lato); break;
    case TipoPiolo::Spezzato:
    case TipoPiolo::Ghiacciato: testo = "bad side "; testo += NomeLatoEditor(d.lato); break;
    case TipoPiolo::Ghost: {
      static constexpr std::array<const char*, 3> kPezzi = {"left", "right", "centre"};
      // The order follows LatoCentrale's values, with the centre last; a value outside the table
      // reads "?" instead of indexing past the end.
      const auto i = static_cast<size_t>(d.latoCentrale);
      testo = "piece ";
      testo += i < kPezzi.size() ? kPezzi[i] : "?";
      break;
    }
    case TipoPiolo::Mobile: {
      static constexpr std::array<const char*, 4> kPistoni = {"left piston only", "right piston only",
                                                              "both pistons in phase", "pistons half a cycle apart"};
      const auto i = static_cast<size_t>(d.movimento);
      testo = i < kPistoni.size() ? kPistoni[i] : "pistons ?";
      break;
    }
    // Kinds without a setting leave the text empty, which callers test to drop the comma or the
    // line.
    default: break;
  }
  return testo;
}

bool UsaFaseEditor(TipoPiolo t) {
  // Keep in step with the kinds that really read their phase: both the inspection and the
  // session's messages rely on this answer.
  return t == TipoPiolo::Elettrico || t == TipoPiolo::Mobile || t == TipoPiolo::Magnetico || t == TipoPiolo::Spinato;
}

std::string TestoIspezioneEditor(const DatiPiolo& d) {
  std::string testo = "<b>" + NomeTipoEditor(d.tipo) + "</b>";
  testo += "\n<b>Hands</b>";
  testo += Riga("left hand may hold it", d.IsSinistraPraticabile());
  testo += Riga("right hand may hold it", d.IsDestraPraticabile());
  testo += Riga("left hand only", d.IsSinistro());
  testo += Riga("right hand only", d.IsDestro());
  testo += Riga("hands may swap on it", d.PuoScambiareMani());
  testo += "\n<b>Danger</b>";
  testo += Riga("moves the climber by itself", d.IsUnsafe());
  testo += Riga("safe for both hands", d.IsCompletelySafe());
  testo += "\n<b>Placement in random blocks</b>";
  testo += Riga("may follow a gap", d.IsSpawnabileDopoIlVuoto());
  testo += Riga("needs a safe rung below", d.NecessitaPioloSafeSotto());
  testo += Riga("needs a safe rung above", d.NecessitaPioloSafeSopra());
  testo += Riga("needs two safe rungs above", d.NecessitaDuePioliSafeSopra());
  const std::string impostazione = ImpostazioneEditor(d);
  const bool fase = UsaFaseEditor(d.tipo);
  // The heading appears only when something follows it: a plain rung ends after the placement
  // flags, while an electric one has a phase line but no setting.
  if (!impostazione.empty() || fase) {
    testo += "\n<b>Settings</b>";
    if (!impostazione.empty()) testo += "\n  " + impostazione;
    if (fase) {
      char secondi[32];
      std::snprintf(secondi, sizeof secondi, "%.1f", static_cast<double>(d.fase));
      testo += "\n  cycle starts ";
      testo += secondi;
      testo += " s late (Fase)";
    }
  }
  testo += "\n<size=15>Internal names: ControllaPiolo in the log</size>";
  return testo;
}

}  // namespace vc
