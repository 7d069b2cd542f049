// DatiSkin: the authored data of one skin — which skin, its display name, its
// rarity and the scale of the wrist watch on it — one JSON file per skin,
// "DatiSkin/DatiSkin_" + number + "_" + name (Risorse loads them).
#pragma once

#include "core/Rarita.h"
#include "core/Skin.h"
#include "engine/Json.h"
#include "services/StringaTradotta.h"

namespace vc {

class DatiSkin {
 public:
  Skin skin = Skin::Normale;
  StringaTradotta nomeSkin;      // display name
  Rarita rarita = Rarita::Common;
  float scalaOrologio = 1.0f;    // scale of the wrist watch on this skin
};

VC_RECORD(DatiSkin, skin, nomeSkin, rarita, scalaOrologio)

}  // namespace vc
