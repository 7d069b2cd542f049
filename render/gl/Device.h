// The GL context as the renderer sees it: loading the entry points, the
// dialect (ES 3.0 / WebGL2 or desktop GL 3.3 core) and its shader prefix, a
// cache of fixed-function state so redundant changes cost nothing, and the
// draw calls — all of them go through here, so the count is exact.
#pragma once

#include "render/gl/GlApi.h"

#include <cstdint>
#include <string>

namespace vc::gl {

enum class Blend : uint8_t { Opaque, Alpha, Additive, Premultiplied };
enum class Cull : uint8_t { Off, Back, Front };
enum class Primitive : uint8_t { Triangles, Lines, TriangleStrip };

struct RenderState {
  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  bool depthTest = true;
  bool depthWrite = true;
  // Mirrored geometry (negative scale) winds the other way; flipping the
  // front-face rule instead of the culled side keeps gl_FrontFacing right.
  bool mirrored = false;
  friend bool operator==(const RenderState&, const RenderState&) = default;
};

class Device {
 public:
  // Loads the entry points and reads the context's dialect. False (and
  // logged) when the context is unusable.
  static bool Init(ProcLoader loader);
  static void Shutdown();
  static bool IsReady();
  static bool IsEs();
  // "#version 300 es\nprecision highp float;\n" or "#version 330 core\n".
  static const std::string& ShaderPrefix();
  static const std::string& VersionString();

  static void SetState(const RenderState& state);
  static void SetViewport(int x, int y, int width, int height);
  // Clears and draws only inside the rectangle (cameras with a partial rect).
  static void SetScissor(bool enabled, int x = 0, int y = 0, int width = 0, int height = 0);
  static void ClearColorAndDepth(float r, float g, float b, float a);
  static void ClearDepth();

  // Indexed (16- or 32-bit indices) and plain draws; instanceCount 1 still
  // goes through the instanced entry point so per-instance attributes apply.
  static void DrawIndexed(Primitive p, int indexCount, int firstIndex, bool indices32, int instanceCount);
  static void DrawArrays(Primitive p, int first, int vertexCount, int instanceCount);

  // A draw with no vertex streams (full-screen passes read gl_VertexID).
  static void DrawFullScreenTriangle();

  static int DrawCalls();
  static void ResetDrawCalls();

  // Reads back RGBA8 pixels of the bound framebuffer, bottom row first.
  static void ReadPixels(int x, int y, int width, int height, uint8_t* rgba);
  static void Finish();
  static void ResetStateCache();  // after foreign code touched GL state
};

}  // namespace vc::gl
