// libFuzzer targets of the game's file readers. Built three times with
// FUZZ_TARGET set:
//   1 level:  any text as a level file, then written and read again;
//   2 input:  any text as a scripted input file;
//   3 block:  any text as a block description, at any starting slot.
// A reader must never crash, and a level it accepts must write back to text
// that reads again to the same level.
#include "app/desktop/InputScript.h"
#include "engine/Log.h"
#include "ladder/LetturaDescrizioneBlocco.h"
#include "ladder/Livello.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace vc;

[[maybe_unused]] void Level(const std::string& testo) {
  std::optional<Livello> livello = LeggiLivello(testo, "fuzz");
  if (!livello) return;
  std::optional<Livello> riletto = LeggiLivello(DumpJson(Json(*livello)), "fuzz");
  if (!riletto || Json(*riletto) != Json(*livello)) std::abort();
  (void)livello->GetTempoLivello();
}

[[maybe_unused]] void Input(const std::string& testo) {
  std::string errore;
  std::optional<InputScript> script = InputScript::Parse(testo, errore);
  if (!script && errore.empty()) std::abort();  // a refusal always says why
}

[[maybe_unused]] void Block(const std::string& testo, int inizio) {
  std::string errore;
  std::optional<Json> json = ParseJson(testo, errore);
  if (!json) return;
  std::optional<DescrizioneBlocco> d = LeggiDescrizioneBloccoVerificata(*json, inizio, errore);
  // A message names the member and its type, never the value: it stays short whatever the file holds.
  if (!d && (errore.empty() || errore.size() > 200)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetConsoleEnabled(false);  // the readers log every fault they mend
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string testo(reinterpret_cast<const char*>(data), size);
#if FUZZ_TARGET == 1
  Level(testo);
#elif FUZZ_TARGET == 2
  Input(testo);
#else
  int inizio = 0;
  if (size >= sizeof inizio) std::memcpy(&inizio, data, sizeof inizio);
  Block(testo, inizio < 0 ? 0 : inizio);
#endif
  return 0;
}
