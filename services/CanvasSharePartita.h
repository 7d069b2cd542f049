// CanvasSharePartita: the card with the run's score shown for a shared
// picture. Only the members the level controller calls exist so far; the
// sharing work fills them in.
#pragma once

#include "core/Modalita.h"
#include "engine/Component.h"

#include <string>

namespace vc {

class CanvasSharePartita : public Component {
 public:
  void Appari(Modalita modalita, const std::string& punteggio);  // filled by the sharing work
  void Scompari();                                                // filled by the sharing work
};

}  // namespace vc
