// `--seed N` for the window (the desktop's side of a challenge link,
// "?mode=arcade&seed=N" on the page): the Arcade run plays the ladder of that
// seed, so a friend climbs the same blocks. A seed without `--mode` starts
// the Arcade run too; with a story or race level it is refused.
#include "app/Commands.h"
#include "core/SfidaArcade.h"
#include "scenes/ScenaGioco.h"

#include <algorithm>
#include <cstdio>

namespace vc {

std::optional<int> TakeSeedOption(Args& args) {
  auto it = std::find(args.begin(), args.end(), "--seed");
  if (it == args.end()) return std::nullopt;
  std::optional<uint32_t> seme = it + 1 == args.end() ? std::nullopt : SfidaArcade::LeggiSeme(*(it + 1));
  if (!seme) {
    std::fprintf(stderr, "verticora: --seed needs a whole number in [0, 4294967295]\n");
    return 2;
  }
  args.erase(it, it + 2);
  if (ScenaGioco::GetModalita() != Modalita::Arcade && ScenaGioco::GetLivello()) {
    std::fprintf(stderr, "verticora: --seed is for arcade; story and race play their levels\n");
    return 2;
  }
  SfidaArcade::ChiediSeme(seme);
  ScenaGioco::SetModalita(Modalita::Arcade);
  return std::nullopt;
}

}  // namespace vc
