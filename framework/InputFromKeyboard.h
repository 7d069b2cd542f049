// InputFromKeyboard: binds one key to an event list, invoked on the frame the
// key goes down. The default is Escape, which is also what the phone's back
// button reports.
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
