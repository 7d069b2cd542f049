/*
 * Looks up the GL entry points into a local table and publishes it only when complete, so callers
 * see a full required table or an empty one.
 */
#include "render/gl/GlApi.h"

#include "engine/Log.h"

#include <string>

namespace vc::gl {

Functions fn;
OptionalFunctions opt;

namespace {
bool g_loaded = false;
uint32_t g_generation = 0;
}

bool Load(ProcLoader loader) {
  Functions table;
  std::string missing;
  if (loader) {
// Collects every absent name before failing, so one log line lists them all, such as "glClear,
// glFinish".
#define VC_GL_LOAD(type, name)                                         \
  table.name = reinterpret_cast<type>(loader("gl" #name));             \
  if (!table.name) missing += (missing.empty() ? "gl" : ", gl") + std::string(#name);
    VC_GL_FUNCTIONS(VC_GL_LOAD)
#undef VC_GL_LOAD
  } else {
    missing = "(no loader)";
  }
  if (!missing.empty()) {
    Debug::LogError("GL: missing entry points: " + missing);
    fn = Functions{};
    opt = OptionalFunctions{};
    g_loaded = false;
    return false;
  }
  fn = table;
  opt = OptionalFunctions{};
// The loader is non-null here, since a null one has already returned through the missing branch.
#define VC_GL_LOAD_OPTIONAL(type, name) opt.name = reinterpret_cast<type>(loader("gl" #name));
  VC_GL_OPTIONAL_FUNCTIONS(VC_GL_LOAD_OPTIONAL)
#undef VC_GL_LOAD_OPTIONAL
  g_loaded = true;
  ++g_generation;
  return true;
}

// The generation stays unchanged, so owners of GL objects must check IsLoaded as well as comparing
// generations.
void Unload() {
  fn = Functions{};
  opt = OptionalFunctions{};
  g_loaded = false;
}

bool IsLoaded() { return g_loaded; }
uint32_t ContextGeneration() { return g_generation; }

}  // namespace vc::gl
