/*
 * Keeps the layer names in one shared table and searches it to turn names into layer numbers and
 * bit masks. Renaming a layer affects later lookups, while masks already computed keep their bits.
 */
#include "engine/LayerMask.h"

#include "engine/Log.h"

#include <array>

namespace vc {
namespace {
using Names = std::array<std::string, LayerMask::kLayerCount>;

Names BuiltIn() {
  Names n{};
  n[0] = "Default";
  n[2] = "Ignore Raycast";
  n[5] = "UI";
  return n;
}

Names& Registry() {
  static Names names = BuiltIn();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold "", so without this check an empty name would find the first unnamed layer.
  if (name.empty()) return -1;
  const Names& n = Registry();
  // When two layers share a name, the lowest number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? Registry()[static_cast<size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogError("LayerMask: no layer " + std::to_string(layer) + " (layers are 0..31)");
    return;
  }
  Registry()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    // With the built-in names, "Default" and "UI" give 1 | 32 = 33.
    int layer = NameToLayer(name);
    if (layer < 0)
      Debug::LogWarning("LayerMask: no layer named \"" + std::string(name) + "\"");
    else
      mask |= Bit(layer);
  }
  return mask;
}

void LayerMask::ResetNames() { Registry() = BuiltIn(); }

}  // namespace vc
