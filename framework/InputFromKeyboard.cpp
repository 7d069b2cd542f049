/*
 * Polls the key once per Update; holding it down does not repeat the callback.
 */
#include "framework/InputFromKeyboard.h"

#include "engine/Input.h"

namespace vc {

void InputFromKeyboard::Update() {
  if (Input::GetKeyDown(tasto)) callback.Invoke();
}

}  // namespace vc
