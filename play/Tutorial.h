// Tutorial: the tutorial card on screen. Only the members the level
// controller calls exist so far; the tutorial work fills them in.
#pragma once

#include "engine/Component.h"

namespace vc {

class DatiTutorial;

class Tutorial : public Component {
 public:
  void Appari(const DatiTutorial& dati);  // shows the card: filled by the tutorial work
  void Scompari();                        // hides the card: filled by the tutorial work
};

}  // namespace vc
