// InputFromKeyboard: binds one key to an event list, fired on the frame the
// key goes down (the phone's back button reports Escape).
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/KeyCode.h"

namespace vc {

class InputFromKeyboard : public Component {
 public:
  KeyCode tasto = KeyCode::Escape;
  EventList<> callback;

  void Update() override;
};

}  // namespace vc
