// Stand-ins for the renderer's drawables and materials, implementing the
// engine's Graphic / MaterialProperties / MaterialRenderer interfaces.
#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vc::test {

// A material reduced to a map from property names to colours. A property exists exactly when its
// key is in the map, so SetColor on an unknown name also creates it.
class FintoMateriale : public MaterialProperties {
 public:
  explicit FintoMateriale(std::map<std::string, Color> proprieta) : colori(std::move(proprieta)) {}
  bool HasProperty(const std::string& n) const override { return colori.count(n) != 0; }
  Color GetColor(const std::string& n) const override {
    // Uses find because operator[] would insert a missing key, which a const method cannot do; an
    // unknown name reads as black.
    auto it = colori.find(n);
    return it == colori.end() ? Color::Black() : it->second;
  }
  void SetColor(const std::string& n, const Color& c) override { colori[n] = c; }
  std::map<std::string, Color> colori;
};

inline std::shared_ptr<FintoMateriale> Materiale(Color c, const std::string& nome = "_Color") {
  return std::make_shared<FintoMateriale>(std::map<std::string, Color>{{nome, c}});
}

// An image, text, sprite, 3D text or canvas group.
class FintaGrafica : public Component, public Graphic {
 public:
  explicit FintaGrafica(GraphicKind tipo = GraphicKind::UiGraphic, Color c = Color::White()) : tipo_(tipo), colore(c) {}
  // A canvas group reports white with the stored alpha, and SetColor takes over nothing but the
  // alpha for it.
  Color GetColor() const override { return tipo_ == GraphicKind::CanvasGroup ? Color(1, 1, 1, colore.a) : colore; }
  void SetColor(const Color& c) override {
    if (tipo_ == GraphicKind::CanvasGroup) {
      colore.a = c.a;
    } else {
      colore = c;
    }
    // Counts calls, including those that leave the colour as it was; a test that assigns colore
    // directly bypasses it.
    ++scritture;
  }
  GraphicKind GetGraphicKind() const override { return tipo_; }

  GraphicKind tipo_;
  Color colore;
  int scritture = 0;
};

// A mesh renderer: shared materials, and its own copies made on first request.
class FintoRenderer : public Component, public Graphic, public MaterialRenderer {
 public:
  explicit FintoRenderer(std::vector<std::shared_ptr<FintoMateriale>> materiali) : condivisi(std::move(materiali)) {}
  Color GetColor() const override { return condivisi.empty() ? Color::White() : condivisi[0]->GetColor("_Color"); }
  void SetColor(const Color& c) override {
    for (auto& m : Propri()) m->SetColor("_Color", c);
  }
  GraphicKind GetGraphicKind() const override { return GraphicKind::Renderer; }
  std::vector<std::shared_ptr<MaterialProperties>> GetMaterials(bool shared) override {
    std::vector<std::shared_ptr<MaterialProperties>> out;
    // Propri() is evaluated only when shared is false, so asking for the shared materials does not
    // create the own copies.
    for (auto& m : shared ? condivisi : Propri()) out.push_back(m);
    return out;
  }
  int SharedMaterialCount() const override { return static_cast<int>(condivisi.size()); }

  // Clones the shared materials on the first call and returns the same clones afterwards. Writes
  // to them leave condivisi unchanged, and for a renderer with materials an empty propri shows
  // that no copies were requested.
  std::vector<std::shared_ptr<FintoMateriale>>& Propri() {
    if (propri.empty())
      for (auto& m : condivisi) propri.push_back(std::make_shared<FintoMateriale>(*m));
    return propri;
  }

  std::vector<std::shared_ptr<FintoMateriale>> condivisi, propri;
};

}  // namespace vc::test
