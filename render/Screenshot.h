// Frame read-back to PNG files (tests, the --screenshot mode, shared
// pictures), written with stb_image_write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

class Screenshot {
 public:
  // RGBA pixels, top row first. False (logged) when the file cannot be written.
  static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
  // Reads the frame just drawn and writes it. False without a GL context.
  static bool Capture(const std::string& path);
};

}  // namespace vc
