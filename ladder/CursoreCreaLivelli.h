// CursoreCreaLivelli: a free design-time cursor. It places the template of
// the chosen kind at its own position snapped to the ladder grid (25 across,
// 10 up, z = 0) under the builder's rung container, then moves one slot up;
// Annulla removes the last rung it placed and moves back down.
#pragma once

#include "core/TipoPiolo.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <vector>

namespace vc {

struct Template;
class EditorLivelli;
class GameObject;

class CursoreCreaLivelli : public Component {
 public:
  std::array<const Template*, 15> templatePioli{};  // indexed by TipoPiolo
  TipoPiolo tipoDaCreare = TipoPiolo::Normale;
  Ref<EditorLivelli> editorLivelli;

  // The rung placed, or null (logged) without a template for the kind.
  GameObject* Crea();
  void Annulla();

 private:
  std::vector<Ref<GameObject>> creati_;
};

}  // namespace vc
