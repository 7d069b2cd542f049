// libFuzzer targets of what the game reads from storage and the cloud. Built
// three times with FUZZ_TARGET set:
//   1 envelope: any text, plain or Base64, through the store's reader;
//   2 record:   any JSON value as the save record, then normalised, merged and stored again;
//   3 options:  any JSON value as the four option records.
// Each stored-again value must read back to itself: a reader that accepts
// something it cannot write back would lose the player's data.
#include "core/SalvataggioVerticora.h"
#include "shell/OpzioniAccessibilita.h"
#include "shell/OpzioniAudio.h"
#include "shell/OpzioniGrafiche.h"
#include "shell/OpzioniVarie.h"
#include "shell/SaveManager.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace vc;

template <typename T>
void RoundTrip(const Json& valore) {
  T record;
  from_json(valore, record);
  const std::string testo = SaveManager::ConvertiInStringa("k", Json(record), false);
  std::optional<Json> riletto = SaveManager::LeggiTesto(testo, false);
  if (!riletto) std::abort();
  T secondo;
  from_json(*riletto, secondo);
  if (Json(secondo) != Json(record)) std::abort();
}

[[maybe_unused]] void Record(const Json& valore) {
  SalvataggioVerticora s;
  from_json(valore, s);
  SalvataggioVerticora altro = s;
  s.Normalizza(30, {"achievement_a", "achievement_b"});
  s.UnisciProgressiDa(altro);
  s.ContaStelle(false);
  s.PrendiLivelloDaGiocare();
  s.ControllaStoriaCompletata();
  s.ContaManiPossedute();
  RoundTrip<SalvataggioVerticora>(Json(s));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view testo(reinterpret_cast<const char*>(data), size);
#if FUZZ_TARGET == 1
  if (size == 0) return 0;
  const bool criptato = data[0] & 1;
  std::string errore;
  if (std::optional<Json> v = SaveManager::LeggiTesto(testo.substr(1), criptato, &errore)) Record(*v);
  else if (errore.empty()) std::abort();  // a refusal always says why
#else
  Json valore = Json::parse(testo.begin(), testo.end(), nullptr, false);
  if (valore.is_discarded()) return 0;
#if FUZZ_TARGET == 2
  Record(valore);
#else
  RoundTrip<OpzioniGrafiche>(valore);
  RoundTrip<OpzioniAudio>(valore);
  RoundTrip<OpzioniVarie>(valore);
  RoundTrip<OpzioniAccessibilita>(valore);
#endif
#endif
  return 0;
}
