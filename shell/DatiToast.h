// DatiToast: one toast message as authored data: its text, an optional icon
// (the name of an icon the toast draws), where it shows by default and an
// optional sound.
#pragma once

#include "core/TipoToast.h"
#include "engine/AudioClip.h"
#include "services/StringaTradotta.h"

#include <string>

namespace vc {

struct DatiToast {
  StringaTradotta scritta;
  std::string icona;  // empty: no icon
  TipoToast orientamentoDefault = TipoToast::Alto;
  AudioClipPtr suonoToast;  // none: silent
};

}  // namespace vc
