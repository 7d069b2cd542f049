/*
 * Derives a rectangle's size and reference point from its parent's rectangle on demand, and keeps
 * the Transform's local position in step when that reference moves. Setters first settle the
 * cached reference with Sync, then change a field, then call Apply, which shifts the position and
 * refreshes the children. Sizes are not cached: each query climbs through parent rectangles until
 * it meets a driven one or an object without a RectTransform.
 */
#include "render/ui/RectTransform.h"

#include "engine/GameObject.h"

#include <cmath>

namespace vc {

RectTransform* RectTransform::Of(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                                     Vector2 pivot, Vector2 size, Vector2 position) {
  RectTransform* rt = Of(GameObject::Create(name, parent));
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = GetTransform()->Parent();
  // Unlike Of, this lookup adds nothing; a parent without a RectTransform counts as no rectangle.
  return parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Sync() const {
  const Transform* parent = GetTransform()->Parent();
  if (synced_ && parent == parent_) return;
  // First use, or a new parent: the Transform's position is the truth, so
  // anchoredPosition becomes whatever it is relative to the new reference.
  synced_ = true;
  parent_ = parent;
  // Only the cached reference changes here; the local position is left alone.
  reference_ = Compute().reference;
}

// For a parent 200 wide with a centred pivot, anchors 0..1, pivot 0.5 and sizeDelta -20 give lo
// -100, hi 100, reference 0 and size 180. Without a parent rectangle the anchor box is an empty
// one at the origin, so the size is sizeDelta itself.
RectTransform::Frame RectTransform::Compute() const {
  // Returning the cached reference means Apply sees no difference and never moves a driven
  // rectangle.
  if (driven_) return {reference_, drivenSize_};
  UiRect parentRect;
  if (RectTransform* p = ParentRect()) parentRect = p->Rect();
  const Vector2 lo = parentRect.Min() + anchorMin_ * parentRect.Size();
  const Vector2 hi = parentRect.Min() + anchorMax_ * parentRect.Size();
  return {lo + (hi - lo) * pivot_, (hi - lo) + sizeDelta_};
}

void RectTransform::Apply() {
  Sync();
  const Vector2 reference = Compute().reference;
  // If a parent with a centred pivot grows from 200 to 300 wide, a child anchored at its right
  // edge has its reference go from 100 to 150, and its local x rises by 50.
  if (reference != reference_) {
    Transform* t = GetTransform();
    Vector3 p = t->LocalPosition();
    p.x += reference.x - reference_.x;
    p.y += reference.y - reference_.y;
    reference_ = reference;
    t->SetLocalPosition(p);
  }
  // Runs even when the reference stayed put, since a change of size alone still affects the
  // children. An object without a RectTransform ends the descent on its branch.
  for (Transform* child : GetTransform()->Children())
    if (auto* rt = child->GetGameObject()->GetComponent<RectTransform>()) rt->Refresh();
}

void RectTransform::Refresh() { Apply(); }

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Must come before the fields change: a first Sync afterwards would adopt the new reference as
  // the old one, and Apply would find nothing to move.
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}
void RectTransform::SetPivot(Vector2 v) {
  Sync();
  pivot_ = v;
  Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  sizeDelta_ = v;
  Apply();
}

Vector2 RectTransform::AnchoredPosition() const {
  Sync();
  const Vector3 p = GetTransform()->LocalPosition();
  return Vector2(p.x, p.y) - reference_;
}

// Needs no Apply, because children are laid out from this rectangle in its local space, which its
// position does not alter.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  Transform* t = GetTransform();
  const Vector3 p = t->LocalPosition();
  t->SetLocalPosition({reference_.x + v.x, reference_.y + v.y, p.z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
  const Vector2 a = AnchoredPosition();
  return {a.x, a.y, GetTransform()->LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  Sync();
  GetTransform()->SetLocalPosition({reference_.x + v.x, reference_.y + v.y, v.z});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  // Moves the lower-left corner only: the size and the pivot's place change together.
  const Vector2 delta = v - OffsetMin();
  // The upper-right corner stays fixed. With pivot 0.5, size 100 and position 0, moving the
  // minimum from -50 to -70 gives delta -20, size 120 and position -10, so the maximum is still
  // 50.
  sizeDelta_ -= delta;
  SetAnchoredPosition(AnchoredPosition() + delta * (Vector2(1, 1) - pivot_));
  Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 delta = v - OffsetMax();
  sizeDelta_ += delta;
  // Weighted by the pivot itself, the mirror of SetOffsetMin, so the lower-left corner stays
  // fixed.
  SetAnchoredPosition(AnchoredPosition() + delta * pivot_);
  Apply();
}

UiRect RectTransform::Rect() const {
  const Vector2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::Size() const { return Compute().size; }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  const int i = static_cast<int>(axis);
  if (driven_) {
    drivenSize_[i] = size;
  } else {
    // Subtracting sizeDelta leaves the anchor box: with a box 200 wide, asking for 150 stores -50.
    const Vector2 anchorSize = Compute().size - sizeDelta_;
    sizeDelta_[i] = size - anchorSize[i];
  }
  Apply();
}

void RectTransform::SetSize(Vector2 size) {
  Sync();
  if (driven_) {
    drivenSize_ = size;
  } else {
    sizeDelta_ = size - (Compute().size - sizeDelta_);
  }
  Apply();
}

void RectTransform::Stretch() {
  Sync();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  Apply();
  // Comes last because Apply preserves the old anchored position, which would leave the rectangle
  // off centre.
  SetAnchoredPosition({0, 0});
}

void RectTransform::SetDrivenSize(Vector2 size) {
  // Settles the reference from the parent while the rectangle may still be undriven; once driven_
  // is set, Compute only repeats the cached value.
  Sync();
  driven_ = true;
  drivenSize_ = size;
  Apply();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  const UiRect r = Rect();
  const Matrix4& m = GetTransform()->LocalToWorldMatrix();
  const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  for (int i = 0; i < 4; ++i) out[i] = Vector3(m * Vector4(corners[i].x, corners[i].y, 0, 1));
}

bool RectTransform::ScreenPointToLocal(Vector2 pixel, Vector2& local) const {
  // Overlay canvases project straight along z: intersect the line (pixel, z)
  // with the rectangle's plane, which a 3D tilt may have turned.
  const Matrix4& m = GetTransform()->LocalToWorldMatrix();
  const Vector3 origin(m[3]);
  // The cross product of the transformed x and y axes is perpendicular to the plane, whatever the
  // scale or tilt.
  const Vector3 normal = glm::cross(Vector3(m[0]), Vector3(m[1]));
  // The limit is relative to the normal's length, so small scales do not count as edge-on. A
  // zero-length normal, from an axis scaled to 0, is refused too, and local is left unwritten.
  if (std::fabs(normal.z) < 1e-6f * glm::length(normal) || glm::length(normal) == 0) return false;
  const float z = origin.z - (normal.x * (pixel.x - origin.x) + normal.y * (pixel.y - origin.y)) / normal.z;
  const Vector3 p = GetTransform()->InverseTransformPoint({pixel.x, pixel.y, z});
  local = {p.x, p.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 pixel) const {
  Vector2 local;
  return ScreenPointToLocal(pixel, local) && Rect().Contains(local);
}

}  // namespace vc
