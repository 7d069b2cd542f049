// SkinMano: the component at the root of every skin template ("Skin/Skin_" +
// name). Its skinned mesh renderer carries the skin's mesh and materials; a
// hand being dressed (ManoGrafica::Inizializza) takes them onto its own copy
// of the rigged base hand and destroys this renderer's object.
#pragma once

#include "core/Skin.h"
#include "engine/Component.h"

namespace vc {

class SkinnedMeshRenderer;

class SkinMano : public Component {
 public:
  Skin skin = Skin::Normale;
  SkinnedMeshRenderer* meshRenderer = nullptr;  // on a child of this object; none once dressed
};

}  // namespace vc
