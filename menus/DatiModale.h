// DatiModale: the texts of one modal dialog (title, subtitle, yes and no
// buttons) and the yes button's icon (the name of an icon drawn in code).
#pragma once

#include "services/StringaTradotta.h"

#include <string>

namespace vc {

struct DatiModale {
  StringaTradotta titolo, sottotitolo, si, no;
  std::string iconaSi;
};

}  // namespace vc
