// OggettoVolante: an anchor of flying scenery that keeps reappearing above
// the climber. Only the members the ladder builder uses exist so far; the
// environments work fills in the scenery and its recycling.
#pragma once

#include "engine/Component.h"
#include "presentation/Ambientazione.h"

#include <memory>
#include <vector>

namespace vc {

class AssetAmbientazione;
class Transform;

class OggettoVolante : public Component {
 public:
  Transform* manoGiocatore = nullptr;  // the node followed (the climber's right hand)
  bool inizializzato = false;

  // One environment's flying set: filled by the environments work.
  void Inizializza(const std::shared_ptr<AssetAmbientazione>& asset);
  // Every environment's set, `iniziale` shown: filled by the environments work.
  void Inizializza(const std::vector<std::shared_ptr<AssetAmbientazione>>& assets, Ambientazione iniziale,
                   bool usaOggettiMenu = false);
  // Switches to another environment's set: filled by the environments work.
  void CambiaAmbientazione(Ambientazione ambientazione, bool aspettaCheEsca);
};

}  // namespace vc
