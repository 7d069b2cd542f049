/*
 * Classifies a rung from its kind and the orientation field that matters for it, and turns the
 * record into readable text. The small predicates are the base: the wider ones combine them, and
 * TestoIspezionePiolo prints the results along with the raw fields. Nothing here changes a record,
 * so the answers depend only on its current values.
 */
#include "ladder/DatiPiolo.h"

#include "engine/Log.h"

#include <array>
#include <charconv>
#include <string_view>

namespace vc {

namespace {

// Values outside the table, such as one read from damaged data, come back as their number: 7 gives
// "7" instead of reading past the array.
template <std::size_t N>
std::string NomeOValore(const std::array<std::string_view, N>& nomi, int32_t valore) {
  if (valore >= 0 && valore < static_cast<int32_t>(N)) return std::string(nomi[valore]);
  return std::to_string(valore);
}

const char* Booleano(bool valore) { return valore ? "True" : "False"; }

std::string TestoFase(float fase) {
  // The shortest text that reads back as the same float: 0.3 stays "0.3", 1 is "1".
  char buffer[32];
  // to_chars writes no terminating zero, so the string is cut at the returned end pointer.
  auto risultato = std::to_chars(buffer, buffer + sizeof buffer, fase);
  return std::string(buffer, risultato.ptr);
}

}  // namespace

bool DatiPiolo::IsGhostSafe() const { return IsGhost() && latoCentrale == LatoCentrale::Centro; }

bool DatiPiolo::IsMobileSafe() const {
  return IsMobile() && movimento == MovimentoMobile::CentraleSimmetrico;
}

bool DatiPiolo::IsMobileAlternato() const {
  return IsMobile() && movimento == MovimentoMobile::CentraleAlternato;
}

// Not the opposite of IsCompletelySafe: an Elettrico rung, for example, is neither.
bool DatiPiolo::IsUnsafe() const { return IsTeletrasporto() || IsSalterino() || IsRazzo(); }

bool DatiPiolo::IsCompletelySafe() const {
  return IsNormale() || IsIncandescente() || IsSpinato() || IsMobileSafe() || IsGhostSafe();
}

// The completely safe rungs plus Elettrico and Invertito.
bool DatiPiolo::PuoScambiareMani() const {
  return IsNormale() || IsElettrico() || IsIncandescente() || IsInvertito() || IsSpinato() ||
         IsMobileSafe() || IsGhostSafe();
}

// Narrower than IsCompletelySafe: Spinato and the in-phase Mobile are left out.
bool DatiPiolo::IsSpawnabileDopoIlVuoto() const {
  return IsNormale() || IsIncandescente() || IsGhostSafe();
}

bool DatiPiolo::NecessitaPioloSafeSotto() const { return IsElettrico() || IsInvertito(); }

// Mobile counts only when its pistons alternate; the in-phase and one-sided ones do not.
bool DatiPiolo::NecessitaDuePioliSafeSopra() const {
  return IsMagnetico() || IsElettrico() || IsMobileAlternato();
}

// The same lato means opposite things by kind: a Mezzo with Destra and a Spezzato with Sinistra
// both return true here. A centred Ghost or a Mobile using both pistons is neither right- nor
// left-handed.
bool DatiPiolo::IsDestro() const {
  return (IsMezzo() && lato == Lato::Destra) ||
         ((IsSpezzato() || IsGhiacciato()) && lato == Lato::Sinistra) ||
         (IsMobile() && movimento == MovimentoMobile::Destra) ||
         (IsGhost() && latoCentrale == LatoCentrale::Destra);
}

// Mirror of IsDestro; a change to the side rules of one has to be made in the other.
bool DatiPiolo::IsSinistro() const {
  return (IsMezzo() && lato == Lato::Sinistra) ||
         ((IsSpezzato() || IsGhiacciato()) && lato == Lato::Destra) ||
         (IsMobile() && movimento == MovimentoMobile::Sinistra) ||
         (IsGhost() && latoCentrale == LatoCentrale::Sinistra);
}

std::string NomeLato(DatiPiolo::Lato lato) {
  // Indexed by the enum's numeric value, so the names must stay in the order of the enumerators;
  // the same holds for the two tables below.
  static constexpr std::array<std::string_view, 2> kNomi = {"Sinistra", "Destra"};
  return NomeOValore(kNomi, static_cast<int32_t>(lato));
}

std::string NomeLatoCentrale(DatiPiolo::LatoCentrale latoCentrale) {
  static constexpr std::array<std::string_view, 3> kNomi = {"Sinistra", "Destra", "Centro"};
  return NomeOValore(kNomi, static_cast<int32_t>(latoCentrale));
}

std::string NomeMovimentoMobile(DatiPiolo::MovimentoMobile movimento) {
  static constexpr std::array<std::string_view, 4> kNomi = {"Sinistra", "Destra",
                                                            "CentraleSimmetrico", "CentraleAlternato"};
  return NomeOValore(kNomi, static_cast<int32_t>(movimento));
}

// The orientation lines show the stored fields even when the kind ignores them, so a Normale can
// print Lato = Destra beside IsDestro = False. Likewise an Elettrico prints PuoScambiareMani =
// True but False for both Praticabile lines, which build on IsCompletelySafe.
std::string TestoIspezionePiolo(const DatiPiolo& d) {
  std::string testo = "<b>" + NomeTipoPiolo(d.tipo) + "</b>";
  testo += "\nUnsafe = ";
  testo += Booleano(d.IsUnsafe());
  testo += "\nPuoScambiareMani = ";
  testo += Booleano(d.PuoScambiareMani());
  testo += "\nIsCompletelySafe = ";
  testo += Booleano(d.IsCompletelySafe());
  testo += "\nIsSpawnabileDopoIlVuoto = ";
  testo += Booleano(d.IsSpawnabileDopoIlVuoto());
  testo += "\nNecessitaPioloSafeSotto = ";
  testo += Booleano(d.NecessitaPioloSafeSotto());
  testo += "\nNecessitaPioloSafeSopra = ";
  testo += Booleano(d.NecessitaPioloSafeSopra());
  testo += "\nNecessitaDuePioliSafeSopra = ";
  testo += Booleano(d.NecessitaDuePioliSafeSopra());
  testo += "\nIsDestraPraticabile = ";
  testo += Booleano(d.IsDestraPraticabile());
  testo += "\nIsSinistraPraticabile = ";
  testo += Booleano(d.IsSinistraPraticabile());
  testo += "\nIsDestro = ";
  testo += Booleano(d.IsDestro());
  testo += "\nIsSinistro = ";
  testo += Booleano(d.IsSinistro());
  testo += "\nFase = " + TestoFase(d.fase);
  testo += "\nLato = " + NomeLato(d.lato);
  testo += "\nLatoCentrale = " + NomeLatoCentrale(d.latoCentrale);
  testo += "\nMovimento = " + NomeMovimentoMobile(d.movimento);
  return testo;
}

// A null pointer is a valid argument and means there is no rung to describe.
void ControllaPiolo(const DatiPiolo* dati) {
  if (dati == nullptr) {
    Debug::Log("NULL");
    return;
  }
  Debug::Log(TestoIspezionePiolo(*dati));
}

}  // namespace vc
