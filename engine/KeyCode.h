// Keys the game and its tools read. Backends map their own key codes to these
// (both shift keys to Shift, both control keys to Control); scripts name them
// in lower case ("a", "7", "space", "escape", "f5", "up").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vc {

enum class KeyCode : uint8_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Enter, Escape, Backspace, Tab, Shift, Control,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// "a".."z", "0".."9", "up", "down", "left", "right", "space", "enter",
// "escape", "backspace", "tab", "shift", "ctrl", "f1".."f12"; any letter case.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);  // the name above; "" for None

}  // namespace vc
