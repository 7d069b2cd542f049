// Traduzione_UI: a component on a text object (a UI Text or a 3D TextMesh)
// that writes the text in the device's language. Its translations are its own
// list or, with `usaStringaGlobale`, those of a shared StringaTradotta asset.
// It translates at its first frame (after the scene's builder has given it
// its asset) and whenever Traduci is called; the size of a translation with a
// `resize` applies to a UI Text's font size.
#pragma once

#include "engine/Component.h"
#include "engine/SystemLanguage.h"
#include "services/StringaTradotta.h"
#include "services/Traduzione.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vc {

class Text;
class TextMesh;

class Traduzione_UI : public Component {
 public:
  struct ListaTraduzioni {
    std::vector<Traduzione> listaElementi;
  };

  bool debug = false;
  SystemLanguage lingua = SystemLanguage::English;
  bool usaStringaGlobale = true;
  std::shared_ptr<StringaTradotta> assetTraduzione;
  ListaTraduzioni listaTraduzioni;

  void Start() override;
  void Traduci();
  void CambiaValoreDebug();
  // Editor tooling: English, and the two entries English and Italian when the own list is empty.
  void Reset();

  // Scene builders: the component on `oggetto` (a text) with the shared text
  // resource `percorso` ("Testi/Interfaccia/Combo") as its asset.
  static Traduzione_UI* Aggiungi(GameObject* oggetto, std::string_view percorso);

 private:
  Text* testoUi_ = nullptr;
  TextMesh* testo3d_ = nullptr;
};

}  // namespace vc
