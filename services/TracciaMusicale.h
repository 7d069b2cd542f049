// A music track: the resource name of the piece, loaded from "Musiche/" + name.
#pragma once

#include "engine/Json.h"

#include <string>

namespace vc {

class TracciaMusicale {
 public:
  std::string nomeBrano;  // resource name of the track under "Musiche/"

  const std::string& GetNome() const { return nomeBrano; }
  friend bool operator==(const TracciaMusicale&, const TracciaMusicale&) = default;
};

VC_RECORD(TracciaMusicale, nomeBrano)

}  // namespace vc
