/*
 * Translates between keys and their lower-case names through one table indexed by the enum's
 * value. The table is built on first use, and both lookups read it, so the two directions cannot
 * disagree.
 */
#include "engine/KeyCode.h"

#include <array>
#include <string>

namespace vc {
namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);

const std::array<std::string, kKeys>& Names() {
  static const std::array<std::string, kKeys> names = [] {
    std::array<std::string, kKeys> n{};
    auto at = [&](KeyCode k) -> std::string& { return n[static_cast<size_t>(k)]; };
    // Relies on the enumerators being consecutive: A + 2 is C and gets "c". The digit and function
    // key loops need the same of their ranges.
    for (int i = 0; i < 26; ++i) at(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i)) = std::string(1, char('a' + i));
    for (int i = 0; i < 10; ++i)
      at(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i)) = std::string(1, char('0' + i));
    for (int i = 0; i < 12; ++i) at(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i)) = "f" + std::to_string(i + 1);
    at(KeyCode::UpArrow) = "up";
    at(KeyCode::DownArrow) = "down";
    at(KeyCode::LeftArrow) = "left";
    at(KeyCode::RightArrow) = "right";
    at(KeyCode::Space) = "space";
    at(KeyCode::Enter) = "enter";
    at(KeyCode::Escape) = "escape";
    at(KeyCode::Backspace) = "backspace";
    at(KeyCode::Tab) = "tab";
    at(KeyCode::Shift) = "shift";
    at(KeyCode::Control) = "ctrl";
    return n;
  }();
  return names;
}
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const auto& names = Names();
  // Starts at 1 because None's slot is "", which would otherwise match an empty name. A key added
  // without a name would match it too.
  for (int i = 1; i < kKeys; ++i)
    if (names[static_cast<size_t>(i)] == lower) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
  auto i = static_cast<size_t>(key);
  // Count and larger values get an empty view.
  return i < Names().size() ? std::string_view(Names()[i]) : std::string_view();
}

}  // namespace vc
