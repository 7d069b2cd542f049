// Graphic: the one colour every drawable component exposes, so that fades,
// colour tweens and transitions can drive images, texts, sprites, 3D texts,
// canvas groups and mesh renderers through the same two calls. A component
// implements it next to its Component base (class Image : public Component,
// public Graphic); GetComponent<Graphic>() then finds it on an object.
//
// What "the colour" means per kind:
// - UI image / text, sprite renderer, 3D text: their tint colour.
// - canvas group: white with the group's opacity as alpha; SetColor takes only
//   the alpha.
// - mesh renderer: the main colour of its first material (reading) and of
//   every material (writing). Per-material access goes through
//   MaterialRenderer below.
#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

// The drawable's family; code that must pick one drawable per object uses the
// order of this list as precedence (canvas group first, renderer last).
enum class GraphicKind { CanvasGroup = 0, UiGraphic = 1, Sprite = 2, TextMesh = 3, Renderer = 4 };

class Graphic {
 public:
  virtual ~Graphic() = default;

  virtual Color GetColor() const = 0;
  virtual void SetColor(const Color& color) = 0;

  // Implementations other than UI images and texts override this.
  virtual GraphicKind GetGraphicKind() const { return GraphicKind::UiGraphic; }

  float GetAlpha() const { return GetColor().a; }
  // Changes only the alpha: red, green and blue keep their values.
  void SetAlpha(float alpha) {
    Color c = GetColor();
    c.a = alpha;
    SetColor(c);
  }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  Graphic& operator=(const Graphic&) = default;
};

// Named colour parameters of a material ("_Color", "Colore", ...), as tweens
// and fades reach them without knowing the renderer.
class MaterialProperties {
 public:
  virtual ~MaterialProperties() = default;
  virtual bool HasProperty(const std::string& name) const = 0;
  virtual Color GetColor(const std::string& name) const = 0;
  virtual void SetColor(const std::string& name, const Color& color) = 0;
};

// A drawable made of materials (mesh renderers), next to its Graphic side.
class MaterialRenderer {
 public:
  virtual ~MaterialRenderer() = default;
  // shared = true: the materials shared with every renderer using them;
  // false: this renderer's own copies (made on first request), so changing
  // them affects this renderer only.
  virtual std::vector<std::shared_ptr<MaterialProperties>> GetMaterials(bool shared) = 0;
  virtual int SharedMaterialCount() const = 0;
};

}  // namespace vc
