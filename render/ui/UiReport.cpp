/*
 * Keeps one static list of named rectangles and writes their pixel bounds into the run report.
 * Track adds an entry and hands Riempi to RunReport under "ui"; Riempi then drops dead entries,
 * settles the canvas layouts and measures what is left.
 */
#include "render/ui/UiReport.h"

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/RunReport.h"
#include "render/Screen.h"
#include "render/ui/Canvas.h"
#include "render/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace vc {

namespace {
struct Voce {
  std::string nome;
  Ref<RectTransform> rect;
};
std::vector<Voce>& Voci() {
  static std::vector<Voce> voci;
  return voci;
}

void Riempi(Json& sezione) {
  auto& voci = Voci();
  std::erase_if(voci, [](const Voce& v) { return !v.rect.Get(); });
  Canvas::UpdateAllLayouts();  // the rectangles of this very screen size
  const ScreenRect sicura = Screen::SafeArea();
  sezione["screen"] = {Screen::Width(), Screen::Height()};
  // Position and size become two corners: 0, 50, 400, 700 is written as 0, 50, 400, 750.
  sezione["safeArea"] = {sicura.x, sicura.y, sicura.x + sicura.width, sicura.y + sicura.height};
  Json rects = Json::object();
  for (const Voce& v : voci) {
    Vector3 angoli[4];
    v.rect.Get()->GetWorldCorners(angoli);
    float x0 = angoli[0].x, y0 = angoli[0].y, x1 = angoli[0].x, y1 = angoli[0].y;
    for (const Vector3& a : angoli) {
      x0 = std::min(x0, a.x), y0 = std::min(y0, a.y), x1 = std::max(x1, a.x), y1 = std::max(y1, a.y);
    }
    rects[v.nome] = {{"rect", {x0, y0, x1, y1}}, {"shown", v.rect.Get()->GetGameObject()->ActiveInHierarchy()}};
  }
  sezione["rects"] = std::move(rects);
}
}  // namespace

void UiReport::Track(const std::string& name, RectTransform* rect) {
  if (!rect) return;
  auto& voci = Voci();
  // Tracking a name again replaces its earlier entry, so names stay unique as keys of the rects
  // object.
  std::erase_if(voci, [&](const Voce& v) { return !v.rect.Get() || v.nome == name; });
  voci.push_back({name, Ref<RectTransform>(rect)});
  RunReport::SetContributor("ui", Riempi);
}

}  // namespace vc
