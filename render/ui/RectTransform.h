// RectTransform: the UI layout of an object, a component beside its
// Transform. The rectangle is placed relative to the parent's rectangle by two
// anchors (fractions of the parent, min and max corner), a pivot (fraction of
// its own rectangle) and two offsets:
//
//   anchor box  = parent rect spanned by anchorMin .. anchorMax
//   size        = anchor box size + sizeDelta
//   reference   = the point of the anchor box at the pivot's fraction
//   pivot place = reference + anchoredPosition   (this is the local position)
//
// Units are canvas units (reference-resolution pixels). The position lives in
// the Transform alone — anchoredPosition is the local position minus the
// reference — so moving the Transform (tweens, shakers) and setting
// anchoredPosition are the same thing. When the reference moves (the parent
// resized, anchors or pivot changed) the local position moves with it, so
// anchoredPosition keeps its value; the parent's setters and the canvas's
// layout pass push such changes down the tree. The pass runs each frame but
// skips a canvas when the screen, its scale and the tree's parenting are as
// they were at its last pass (Version: a RectTransform made or undriven).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace vc {

// A rectangle in a RectTransform's own space: x, y of the lower-left corner.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 Size() const { return {width, height}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // The RectTransform of an object, added when it has none.
  static RectTransform* Of(GameObject* object);
  // A new object under `parent` laid out by anchors, pivot, size and anchored position.
  static RectTransform* Create(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                               Vector2 pivot, Vector2 size, Vector2 position);

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 AnchoredPosition3D() const;  // z is the local z
  void SetAnchoredPosition3D(const Vector3& v);

  // Distances of the lower-left / upper-right corners from the anchor box's.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (the pivot at the origin) and its size.
  UiRect Rect() const;
  Vector2 Size() const;
  // Sets the size along one or both axes, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vector2 size);
  // Fills the parent (anchors 0..1, no offsets).
  void Stretch();

  // Corners in world space (screen pixels for an overlay canvas): lower-left,
  // upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // Where the screen ray through `pixel` meets this rectangle's plane, in local
  // space; false when the plane is seen edge-on.
  bool ScreenPointToLocal(Vector2 pixel, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 pixel) const;

  // Re-derives the reference from the parent and moves the local position by
  // its change; then does the same for the RectTransforms below.
  void Refresh();

  // Canvas use: a root whose size is set, not derived from a parent.
  void SetDrivenSize(Vector2 size);
  void ClearDriven() {
    driven_ = false;
    ++version_;
  }
  RectTransform() { ++version_; }
  static uint64_t Version() { return version_; }
  bool IsDriven() const { return driven_; }

 private:
  struct Frame {
    Vector2 reference;
    Vector2 size;
  };
  void Sync() const;           // adopts the current parent on first use or after re-parenting
  Frame Compute() const;       // from the current parent rectangle
  void Apply();                // the reference changed: carry the local position along
  RectTransform* ParentRect() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  bool driven_ = false;
  Vector2 drivenSize_{0, 0};
  mutable Vector2 reference_{0, 0};
  mutable const Transform* parent_ = nullptr;
  mutable bool synced_ = false;
  static inline uint64_t version_ = 0;
};

}  // namespace vc
