/*
 * Turns shader text into a linked program and sets its uniforms. Build compiles both stages, fixes
 * the attribute locations, links, and stores the name only if every step worked. The uniform
 * setters are static and act on whichever program is in use, so call Use first and pass locations
 * taken from that same program.
 */
#include "render/gl/Program.h"

#include "engine/Log.h"
#include "render/gl/Device.h"
#include "render/gl/GlApi.h"

#include <string>

namespace vc::gl {

namespace {

GLuint Compile(GLenum stage, const std::string& source, std::string_view name) {
  GLuint s = fn.CreateShader(stage);
  const char* text = source.c_str();
  fn.ShaderSource(s, 1, &text, nullptr);
  fn.CompileShader(s);
  GLint ok = 0;
  fn.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    // Longer logs are cut to 2047 characters plus the terminator.
    fn.GetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError(std::string("GL: shader ") + std::string(name) +
                    (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + " does not compile: " + log);
    fn.DeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

Program::~Program() {
  if (id_ && IsLoaded() && gen_ == ContextGeneration()) fn.DeleteProgram(id_);
}

bool Program::Valid() const { return id_ != 0 && gen_ == ContextGeneration(); }

bool Program::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                    std::string_view defines) {
  if (!IsLoaded()) return false;
  // The old program goes before the new one is compiled, so a failed rebuild leaves the object
  // invalid rather than holding the earlier version.
  if (id_ && gen_ == ContextGeneration()) fn.DeleteProgram(id_);
  id_ = 0;
  gen_ = ContextGeneration();
  // The prefix must come first, because GLSL wants #version ahead of everything but comments and
  // blank space; the defines follow it and precede the body.
  std::string head = Device::ShaderPrefix();
  head += defines;
  GLuint vs = Compile(GL_VERTEX_SHADER, head + std::string(vertexBody), name);
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, head + std::string(fragmentBody), name) : 0;
  if (!vs || !fs) {
    if (vs) fn.DeleteShader(vs);
    return false;
  }
  GLuint p = fn.CreateProgram();
  fn.AttachShader(p, vs);
  fn.AttachShader(p, fs);
  // The index is the location. iModel is a mat4 and takes 6, 7, 8 and 9, so the three slots after
  // it are null and get skipped. Keep this in step with AttributeLocation.
  static const char* const kNames[] = {"aPosition",    "aNormal",      "aUv",     "aColor",
                                       "aBoneIndices", "aBoneWeights", "iModel",  nullptr,
                                       nullptr,        nullptr,        "iColor",  "iExtra"};
  for (int i = 0; i < 12; ++i)
    if (kNames[i]) fn.BindAttribLocation(p, static_cast<GLuint>(i), kNames[i]);
  fn.LinkProgram(p);
  // GL keeps an attached shader alive until its program is deleted, so these calls only flag the
  // shaders, whether or not the link worked.
  fn.DeleteShader(vs);
  fn.DeleteShader(fs);
  GLint ok = 0;
  fn.GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    fn.GetProgramInfoLog(p, sizeof log, nullptr, log);
    Debug::LogError(std::string("GL: shader ") + std::string(name) + " does not link: " + log);
    fn.DeleteProgram(p);
    return false;
  }
  id_ = p;
  return true;
}

void Program::Use() const {
  if (IsLoaded()) fn.UseProgram(id_);
}

int Program::Location(const char* uniform) const {
  if (!Valid() || !IsLoaded()) return -1;
  return fn.GetUniformLocation(id_, uniform);
}

void Program::SetInt(int l, int v) {
  // A location of -1 marks a uniform the program lacks, so one caller can set uniforms that some
  // variants leave out.
  if (l >= 0) fn.Uniform1i(l, v);
}
void Program::SetFloat(int l, float v) {
  if (l >= 0) fn.Uniform1f(l, v);
}
void Program::SetVec2(int l, float x, float y) {
  if (l >= 0) fn.Uniform2f(l, x, y);
}
void Program::SetVec3(int l, float x, float y, float z) {
  if (l >= 0) fn.Uniform3f(l, x, y, z);
}
void Program::SetVec4(int l, float x, float y, float z, float w) {
  if (l >= 0) fn.Uniform4f(l, x, y, z, w);
}
void Program::SetVec4Array(int l, const float* v, int count) {
  // Reads count * 4 floats from v.
  if (l >= 0 && count > 0) fn.Uniform4fv(l, count, v);
}
void Program::SetMat4(int l, const float* m, int count) {
  // Reads count * 16 floats, column by column; GL_FALSE means they are not transposed.
  if (l >= 0 && count > 0) fn.UniformMatrix4fv(l, count, GL_FALSE, m);
}

}  // namespace vc::gl
