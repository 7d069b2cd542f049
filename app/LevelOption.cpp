// The level a run plays, from `--level N|NAME|FILE` (or a race day's name):
// read and checked before the scene starts, so a level that cannot be played
// is refused with its reason instead of opening an empty ladder.
#include "app/Commands.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "ladder/Livello.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace vc {

std::shared_ptr<Livello> LoadPlayableLevel(const std::string& level, std::string& reason) {
  const bool file = level.find('/') != std::string::npos || level.ends_with(".json");
  const std::string nome = file ? level : "Livelli/Livello_" + level;
  std::string testo;
  if (file) {
    std::ifstream in(level, std::ios::binary);
    std::ostringstream ss;
    if (in) ss << in.rdbuf();
    if (!in) {
      reason = "cannot read the file";
      return nullptr;
    }
    testo = ss.str();
  } else if (std::optional<std::string> t = Resources::LoadText(nome)) {
    testo = std::move(*t);
  } else {
    reason = "there is no level content/Resources/" + nome + ".json";
    return nullptr;
  }
  std::string why;
  const std::optional<Json> json = ParseJson(testo, why);
  if (!json) {
    reason = "not valid JSON (" + why + ")";
    return nullptr;
  }
  if (!json->is_object()) {
    reason = "not a JSON object";
    return nullptr;
  }
  std::optional<Livello> livello = LeggiLivello(testo, nome);
  if (!livello) {
    reason = "not a level";
    return nullptr;
  }
  if (livello->mappa.empty()) {
    reason = "its map has no rungs";
    return nullptr;
  }
  return std::make_shared<Livello>(std::move(*livello));
}

int RefuseLevel(const std::string& level, const std::string& reason) {
  std::fprintf(stderr, "verticora: cannot play level \"%s\": %s\n", level.c_str(), reason.c_str());
  return 2;
}

}  // namespace vc
