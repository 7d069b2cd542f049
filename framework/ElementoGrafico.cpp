/*
 * Picks one drawable, remembers its kind and routes colour and alpha calls by that kind. Avvolgi
 * fills the wrapped state, and later access goes through GetGraphic and GetRenderer, which check
 * that the component is still alive. Renderers are handled through the static material functions,
 * a canvas group through its alpha alone, and other kinds directly through Graphic.
 */
#include "framework/ElementoGrafico.h"

#include "engine/Log.h"

namespace vc {

const std::array<std::string, 4>& ElementoGrafico::NomiColoreComuni() {
  static const std::array<std::string, 4> nomi = {"_BaseColor", "_Color", "_TintColor", "_Colore"};
  return nomi;
}

ElementoGrafico::ElementoGrafico(Graphic* componente) { Avvolgi(componente); }

ElementoGrafico::ElementoGrafico(GameObject* go, bool mostraLog) {
  if (!go) return;
  Graphic* scelto = nullptr;
  for (Graphic* g : go->GetComponents<Graphic>()) {
    // The precedence is the numeric order of GraphicKind, so reordering that enumeration changes
    // which component is chosen. The strict comparison keeps the first of two components of equal
    // kind.
    if (!scelto || g->GetGraphicKind() < scelto->GetGraphicKind()) scelto = g;
  }
  if (!scelto) {
    if (mostraLog) Debug::LogWarning("ELEMENTO GRAFICO: Non trovo un elemento grafico sull'oggetto! " + go->Name());
    return;
  }
  Avvolgi(scelto);
}

void ElementoGrafico::Avvolgi(Graphic* componente) {
  // Lifetime is tracked through the Component side of the object, hence the cast. A null pointer
  // also ends here, leaving the element wrapping nothing.
  auto* c = dynamic_cast<Component*>(componente);
  if (!c) return;
  componente_.Reset(c);
  oggetto.Reset(c->GetGameObject());
  graphic_ = componente;
  tipo_ = componente->GetGraphicKind();
  if (tipo_ == GraphicKind::Renderer) {
    renderer_ = dynamic_cast<MaterialRenderer*>(componente);
    if (renderer_) numeroMaterialiApplicati = renderer_->SharedMaterialCount();
  }
}

// The raw pointer is not cleared when the component dies, so it must be read through this check
// and not directly.
Graphic* ElementoGrafico::GetGraphic() const { return componente_.Get() ? graphic_ : nullptr; }

MaterialRenderer* ElementoGrafico::GetRenderer() const { return componente_.Get() ? renderer_ : nullptr; }

std::vector<MaterialePtr> ElementoGrafico::GetMateriali(bool usaSharedMaterial) const {
  MaterialRenderer* r = GetRenderer();
  return r ? r->GetMaterials(usaSharedMaterial) : std::vector<MaterialePtr>{};
}

Color ElementoGrafico::GetColore() const {
  Graphic* g = GetGraphic();
  if (!g) return Color::White();
  // A canvas group carries opacity but no tint, so the colour is white with its alpha.
  if (tipo_ == GraphicKind::CanvasGroup) return Color(1, 1, 1, g->GetColor().a);
  if (MaterialRenderer* r = GetRenderer()) {
    auto materiali = r->GetMaterials(true);
    // The first material stands for the whole renderer; an empty list or a null first slot reads
    // as white.
    return !materiali.empty() && materiali[0] ? GetColoreMateriale(*materiali[0]) : Color::White();
  }
  return g->GetColor();
}

std::vector<Color> ElementoGrafico::GetColori() const {
  if (MaterialRenderer* r = GetRenderer()) {
    std::vector<Color> colori;
    // A null slot still adds an entry, so colour i belongs to material i.
    for (const MaterialePtr& m : r->GetMaterials(true)) colori.push_back(m ? GetColoreMateriale(*m) : Color::White());
    return colori;
  }
  return {GetColore()};
}

float ElementoGrafico::GetAlpha() const {
  if (MaterialRenderer* r = GetRenderer()) {
    auto materiali = r->GetMaterials(true);
    return !materiali.empty() && materiali[0] ? GetAlphaMateriale(*materiali[0]) : 1.0f;
  }
  return GetColore().a;
}

void ElementoGrafico::SetColore(const Color& colore, bool usaSharedMaterial) {
  Graphic* g = GetGraphic();
  if (!g) return;
  if (MaterialRenderer* r = GetRenderer()) {
    for (const MaterialePtr& m : r->GetMaterials(usaSharedMaterial))
      if (m) SetColoreMateriale(*m, colore);
    return;
  }
  if (tipo_ == GraphicKind::CanvasGroup) {
    // Red, green and blue are dropped here, matching the white that GetColore reports for this
    // kind.
    g->SetAlpha(colore.a);
    return;
  }
  g->SetColor(colore);
}

void ElementoGrafico::SetAlpha(float alpha, bool usaSharedMaterial) {
  Graphic* g = GetGraphic();
  if (!g) return;
  if (MaterialRenderer* r = GetRenderer()) {
    for (const MaterialePtr& m : r->GetMaterials(usaSharedMaterial))
      if (m) SetAlphaMateriale(*m, alpha);
    return;
  }
  g->SetAlpha(alpha);
}

Color ElementoGrafico::GetColoreMateriale(const MaterialProperties& m, const std::string& nome) {
  // An explicit name does not fall back to the common names: if the material lacks it, the result
  // is white.
  if (!nome.empty()) return m.HasProperty(nome) ? m.GetColor(nome) : Color::White();
  for (const std::string& n : NomiColoreComuni())
    if (m.HasProperty(n)) return m.GetColor(n);
  return Color::White();
}

void ElementoGrafico::SetColoreMateriale(MaterialProperties& m, const Color& colore, const std::string& nome) {
  if (!nome.empty()) {
    if (m.HasProperty(nome)) m.SetColor(nome, colore);
    return;
  }
  // There is no early exit: a material with both _BaseColor and _Color gets both, so shaders
  // reading either one show the same colour.
  for (const std::string& n : NomiColoreComuni())
    if (m.HasProperty(n)) m.SetColor(n, colore);
}

float ElementoGrafico::GetAlphaMateriale(const MaterialProperties& m, const std::string& nome) {
  if (!nome.empty()) {
    if (m.HasProperty(nome)) return m.GetColor(nome).a;
    Debug::LogWarning("GetAlpha: Non trovo proprietà sul material: " + nome);
    return 1;
  }
  for (const std::string& n : NomiColoreComuni())
    if (m.HasProperty(n)) return m.GetColor(n).a;
  Debug::LogWarning("GetAlpha: Non trovo proprietà sul material");
  return 1;
}

void ElementoGrafico::SetAlphaMateriale(MaterialProperties& m, float alpha, const std::string& nome) {
  // Reads each property before writing it back, so two properties with different tints keep their
  // own red, green and blue.
  auto scrivi = [&](const std::string& n) {
    Color c = m.GetColor(n);
    c.a = alpha;
    m.SetColor(n, c);
  };
  if (!nome.empty()) {
    if (m.HasProperty(nome)) scrivi(nome);
    return;
  }
  for (const std::string& n : NomiColoreComuni())
    if (m.HasProperty(n)) scrivi(n);
}

}  // namespace vc
