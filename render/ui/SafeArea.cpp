/*
 * Turns the screen's safe area into fractions of the screen size and uses them as anchors. Update
 * runs Apply again once the area or the screen size differs from the stored values.
 */
#include "render/ui/SafeArea.h"

#include "engine/GameObject.h"
#include "render/ui/RectTransform.h"

namespace vc {

void SafeArea::Apply() {
  const ScreenRect safe = Screen::SafeArea();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  applied_ = safe;
  width_ = Screen::Width();
  height_ = Screen::Height();
  RectTransform* rt = RectTransform::Of(GetGameObject());
  rt->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
  // Zero offsets make the rectangle exactly the anchored area.
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

void SafeArea::Update() {
  if (!(Screen::SafeArea() == applied_) || Screen::Width() != width_ || Screen::Height() != height_) Apply();
}

}  // namespace vc
