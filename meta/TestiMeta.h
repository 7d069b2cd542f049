// TestiMeta: the meta-game's texts by resource path ("Testi/Daily/TitoloRace")
// in the device's language. A missing text is logged once and shows its path,
// so a gap in the content is visible instead of an empty label.
#pragma once

#include <string>

namespace vc {

class TestiMeta {
 public:
  TestiMeta() = delete;
  static std::string Testo(const std::string& percorso);
};

}  // namespace vc
