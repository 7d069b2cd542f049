// ElementoGrafico: one drawable component seen through a uniform colour and
// opacity access, used by colour and opacity tweens and by transitions. It
// wraps a canvas group, a UI graphic (image, text), a sprite, a 3D text or a
// mesh renderer. Built from an object it keeps one of them, by precedence in
// that order. Reads and writes go through the component only while it is
// alive; once it has gone they give white / do nothing.
//
// Renderers are reached material by material. Without a property name the
// common colour names are used: reading takes the first one the material has
// (white if none), writing sets every one it has.
#pragma once

#include "engine/GameObject.h"
#include "engine/Graphic.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vc {

using MaterialePtr = std::shared_ptr<MaterialProperties>;

class ElementoGrafico {
 public:
  // "_BaseColor", "_Color", "_TintColor", "_Colore", in that order.
  static const std::array<std::string, 4>& NomiColoreComuni();

  ElementoGrafico() = default;
  // Wraps this component (a Graphic that is also a Component).
  explicit ElementoGrafico(Graphic* componente);
  // Looks for the drawable of the object; logs a warning when there is none
  // (unless `mostraLog` is false) and then wraps nothing.
  explicit ElementoGrafico(GameObject* oggetto, bool mostraLog = true);

  bool IsValido() const { return GetGraphic() != nullptr; }
  GraphicKind Tipo() const { return tipo_; }
  bool IsRenderer() const { return tipo_ == GraphicKind::Renderer && renderer_ != nullptr && IsValido(); }
  Graphic* GetGraphic() const;            // null once the component has gone
  MaterialRenderer* GetRenderer() const;  // the renderer side, for renderers
  GameObject* GetOggetto() const { return oggetto.Get(); }

  // The renderer's materials (shared, or its own copies); empty for other kinds.
  std::vector<MaterialePtr> GetMateriali(bool usaSharedMaterial) const;

  Color GetColore() const;
  // One colour per shared material for a renderer, one colour otherwise.
  std::vector<Color> GetColori() const;
  float GetAlpha() const;
  void SetColore(const Color& colore, bool usaSharedMaterial = false);
  // Changes only the alpha (red, green and blue stay).
  void SetAlpha(float alpha, bool usaSharedMaterial = false);

  // Colour access of one material: `nome` empty means the common names.
  static Color GetColoreMateriale(const MaterialProperties& materiale, const std::string& nome = {});
  static void SetColoreMateriale(MaterialProperties& materiale, const Color& colore, const std::string& nome = {});
  // Logs a warning and yields 1 when the material has no such property.
  static float GetAlphaMateriale(const MaterialProperties& materiale, const std::string& nome = {});
  static void SetAlphaMateriale(MaterialProperties& materiale, float alpha, const std::string& nome = {});

  Ref<GameObject> oggetto;
  int numeroMaterialiApplicati = 1;  // shared materials of a renderer, 1 otherwise

 private:
  void Avvolgi(Graphic* componente);

  Ref<Component> componente_;
  Graphic* graphic_ = nullptr;           // valid while componente_ is alive
  MaterialRenderer* renderer_ = nullptr;  // likewise
  GraphicKind tipo_ = GraphicKind::UiGraphic;
};

}  // namespace vc
