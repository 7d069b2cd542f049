/*
 * Holds the process-wide lighting values and sky material; the sky is created on demand, so after
 * a null SetSkyMaterial or ResetForTests the next SkyMaterial call builds a new default.
 */
#include "render/RenderSettings.h"

#include "render/Material.h"

namespace vc {

namespace {
LightingSettings g_lighting;
std::shared_ptr<Material> g_sky;
}  // namespace

LightingSettings& RenderSettings::Lighting() { return g_lighting; }

const std::shared_ptr<Material>& RenderSettings::SkyMaterial() {
  if (!g_sky) g_sky = Material::Create("Sky", "Sky");
  return g_sky;
}

void RenderSettings::SetSkyMaterial(std::shared_ptr<Material> sky) { g_sky = std::move(sky); }

void RenderSettings::ResetForTests() {
  g_lighting = LightingSettings{};
  g_sky.reset();
}

}  // namespace vc
