#include "meta/TestiMeta.h"

#include "services/StringaTradotta.h"

#include <map>
#include <optional>

namespace vc {

std::string TestiMeta::Testo(const std::string& percorso) {
  // Each record is read once (a missing one is logged once by the loader).
  static std::map<std::string, std::optional<StringaTradotta>> letti;
  auto it = letti.find(percorso);
  if (it == letti.end()) it = letti.emplace(percorso, StringaTradotta::Carica(percorso)).first;
  return it->second ? it->second->GetStringaTradotta() : percorso;
}

}  // namespace vc
