// ScenariAmbientazioni: the procedural scenery of the ten environments,
// registered as templates under "Ambientazioni/" + name + "/" + role (Base,
// Ancorati, Permanenti, Tunnel, Menu, Volanti1, Volanti2, …), the names the
// environment assets give. Every piece is built from generated low-poly
// meshes with vertex colours drawn with one shared scenery material (the
// "uber" material the environment tints), so a whole set costs one or two
// draw calls; glowing bits (lanterns, stars, glyphs) share a second, unlit
// material. Each environment lives in its own file under scenari/.
#pragma once

#include <memory>

namespace vc {

class Material;
class Transform;

class ScenariAmbientazioni {
 public:
  ScenariAmbientazioni() = delete;

  // Registers every scenery template; later calls do nothing.
  static void Registra();
  // The shared scenery material ("Colore" is the environment's tint).
  static const std::shared_ptr<Material>& MaterialeUber();
  // The shared glowing material of lights, stars and glyphs.
  static const std::shared_ptr<Material>& MaterialeLuci();
};

}  // namespace vc
