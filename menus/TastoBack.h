// TastoBack: the phone's back key (Escape on the desktop; the back gesture
// in the browser, which the page turns into Escape) bound to a screen action.
// It acts only while menu touches are on and no modal is open.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace vc {

class TastoBack : public Component {
 public:
  bool suono = true;    // play the controller's back sound
  EventList<> callback;

  void Update() override;
  // Whether the back key may act now (touches on, no modal open).
  static bool PuoAgire();
};

}  // namespace vc
