// The GLSL bodies of the built-in shaders. Each body compiles as GLSL ES 3.00
// (WebGL2, phones) and GLSL 3.30 core: the device prepends the `#version` and
// precision lines, the shader adds its variant `#define`s (SKINNED).
#pragma once

namespace vc::shaders {

extern const char* const kToonVertex;
extern const char* const kToonFragment;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
extern const char* const kLineVertex;
extern const char* const kParticleVertex;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kTextFragment;
extern const char* const kUpscaleFragment;

}  // namespace vc::shaders
