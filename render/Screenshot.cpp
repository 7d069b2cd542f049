/*
 * Checks that a pixel buffer is large enough and encodes it as PNG, with Capture feeding it from
 * the renderer's read-back.
 */
#include "render/Screenshot.h"

#include "engine/Log.h"
#include "render/Renderer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FILENAME_CHECK
#include <stb_image_write.h>

namespace vc {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // The cast makes the product size_t rather than int; a 720x1280 frame needs 3,686,400 bytes. A
  // larger buffer is accepted and its tail ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    Debug::LogError("Screenshot: no pixels to write to " + path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Debug::LogError("Screenshot: cannot write " + path);
    return false;
  }
  return true;
}

bool Screenshot::Capture(const std::string& path) {
  std::vector<uint8_t> pixels;
  int w = 0, h = 0;
  if (!Renderer::ReadPixels(pixels, w, h)) {
    Debug::LogError("Screenshot: no GL context to read from");
    return false;
  }
  return WritePng(path, w, h, pixels);
}

}  // namespace vc
