// Layers: every GameObject sits on one layer 0..31; queries take a bit mask of
// the layers they see. Layer names are a small registry the game fills in at
// start-up ("Default" is 0, "Ignore Raycast" 2 and "UI" 5 from the start).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vc {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = -1;
  // Every layer but "Ignore Raycast": what queries see unless told otherwise.
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  // The layer's bit (0 for a layer outside 0..31).
  static constexpr int Bit(int layer) {
    return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
  }
  static constexpr bool Contains(int mask, int layer) { return (mask & Bit(layer)) != 0; }

  // -1 when no layer has the name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or invalid layer.
  static std::string LayerToName(int layer);
  // Names a layer (logs and ignores a layer outside 0..31); "" clears the name.
  static void SetLayerName(int layer, std::string name);
  // The mask of the named layers; unknown names are logged and add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Back to the built-in names only (tests).
  static void ResetNames();
};

}  // namespace vc
