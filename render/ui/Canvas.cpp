/*
 * Keeps a list of enabled canvases, fits each root canvas to the screen and flattens its UI tree
 * into a draw-ordered list of graphics. Waking numbers a canvas, enabling registers it and
 * disabling removes it; the draw order comes from sorting the active roots on request. Layout sets
 * a root's transform and hands its size to RectTransform, which passes the change down. Collection
 * walks the hierarchy depth first, carrying opacity, clip and raycast blocking from ancestors to
 * descendants.
 */
#include "render/ui/Canvas.h"

#include "engine/GameObject.h"
#include "render/Screen.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/RectMask.h"
#include "render/ui/RectTransform.h"
#include "render/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
uint64_t g_nextSequence = 1;

Vector4 Intersect(const Vector4& a, const Vector4& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// state and blocks are passed by value, so what one subtree changes never reaches its siblings. An
// inactive object ends the walk for everything below it.
void Visit(const Transform* t, UiDrawState state, bool blocks, std::vector<CanvasItem>& items) {
  const GameObject* go = t->GetGameObject();
  if (!go->ActiveInHierarchy()) return;
  // This loop finishes before any graphic is queued, so the order of components on the object does
  // not matter.
  for (const auto& c : go->Components()) {
    if (!c->IsEnabled()) continue;
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
      state.alpha = group->IgnoreParentGroups() ? group->Alpha() : state.alpha * group->Alpha();
      blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocks && group->BlocksRaycasts();
    } else if (auto* mask = dynamic_cast<const RectMask*>(c.get())) {
      state.clip = Intersect(state.clip, mask->ScreenClip());
    }
  }
  // A mask clips its own graphic's children, not its own graphic's drawing:
  // the mask rectangle contains the graphic anyway.
  for (const auto& c : go->Components())
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->IsEnabled()) items.push_back({g, state, blocks});
  for (const Transform* child : t->Children()) Visit(child, state, blocks, items);
}

}  // namespace

// At least 1 on each axis, because ScaleFactor divides by these values.
void Canvas::SetReferenceResolution(Vector2 r) {
  referenceResolution_ = {std::max(r.x, 1.0f), std::max(r.y, 1.0f)};
}

void Canvas::SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }

float Canvas::ScaleFactor() const {
  if (matchShorterSide_) {
    const float screen = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    return std::max(screen, 1.0f) / std::min(referenceResolution_.x, referenceResolution_.y);
  }
  // With a 1080x1920 reference, a 2160x1920 screen and match 0.5, w is 1 and h is 0, so the scale
  // is 2^0.5, about 1.41.
  const float w = std::log2(Screen::Width() / referenceResolution_.x);
  const float h = std::log2(Screen::Height() / referenceResolution_.y);
  return std::exp2(w + (h - w) * match_);
}

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

bool Canvas::IsRootCanvas() const {
  const Transform* parent = GetTransform()->Parent();
  // The search starts at the parent so that this canvas cannot find itself.
  return !parent || !parent->GetGameObject()->GetComponentInParent<Canvas>();
}

void Canvas::UpdateLayout() {
  if (!IsRootCanvas()) return;
  const float scale = ScaleFactor();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  RectTransform* rt = GetRectTransform();
  Transform* t = GetTransform();
  // Position at the screen centre and a centred pivot make the rectangle span the screen: at scale
  // 2, a 1080-pixel width is 540 units reaching 270 either side of x = 540.
  const Vector3 position(w * 0.5f, h * 0.5f, 0), scaling(scale, scale, 1);
  if (t->LocalPosition() != position) t->SetLocalPosition(position);
  if (t->LocalScale() != scaling) t->SetLocalScale(scaling);
  if (t->LocalRotation() != Quaternion(1, 0, 0, 0)) t->SetLocalRotation(Quaternion(1, 0, 0, 0));
  if (rt->Pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  rt->SetDrivenSize({w / scale, h / scale});  // also refreshes the whole tree
}

void Canvas::Collect(std::vector<CanvasItem>& items) const {
  Visit(GetTransform(), UiDrawState{}, true, items);
}

const std::vector<Canvas*>& Canvas::ActiveRootCanvases() {
  static std::vector<Canvas*> roots;  // reused: asked several times a frame
  roots.clear();
  for (Canvas* c : Registry())
    if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
  // Equal sorting orders fall back to the sequence given in Awake, so the older canvas draws
  // underneath.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->sequence_ < b->sequence_;
  });
  return roots;
}

void Canvas::UpdateAllLayouts() {
  // Copied: a layout pass may wake a canvas (and so change the registry).
  static std::vector<Canvas*> roots;
  roots = ActiveRootCanvases();
  for (Canvas* c : roots) c->UpdateLayout();
}

void Canvas::CollectAll(std::vector<CanvasItem>& items) {
  items.clear();
  for (const Canvas* c : ActiveRootCanvases()) c->Collect(items);
}

void Canvas::Awake() {
  sequence_ = g_nextSequence++;
  UiRenderer::Install();
  UpdateLayout();
}

void Canvas::OnEnable() {
  auto& r = Registry();
  // The check keeps a canvas from being listed, and so drawn, twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
  UpdateLayout();
}

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Harmless after an earlier OnDisable: removing an absent entry changes nothing. No dangling
// pointer stays in the registry.
void Canvas::OnDestroy() { OnDisable(); }

}  // namespace vc
