// The ladder's frame, built the same for the play scene and the level editor:
// the builder (`EditorLivelli`) on an object "EditorLivelli" under the level's
// object, its rung container "Pioli" and rung templates, the two side poles
// under "AsteLaterali" (the builder stretches them to the ladder's height) and
// the finish line "Traguardo". Each scene adds the containers it needs after.
#pragma once

namespace vc {

class EditorLivelli;
class Transform;

class TemplateTelaioScala {
 public:
  TemplateTelaioScala() = delete;

  static EditorLivelli* Costruisci(Transform* livello);
};

}  // namespace vc
