// Canvas: the root of a UI tree drawn over the 3D scene. It covers the
// screen and scales its contents from a reference resolution: the scale
// follows the screen's width, its height, or a blend (matchWidthOrHeight 0 =
// width, 1 = height, blended in log space so a screen twice as wide and half as
// tall keeps scale 1 at 0.5), or the screen's shorter side against the
// reference's (SetMatchShorterSide: a phone turned on its side keeps the
// sizes it had upright). Its own RectTransform is sized to screen / scale
// and its Transform maps canvas units to screen pixels (origin bottom-left),
// so every UI Transform below it is in pixels in world space.
//
// Canvases draw after the 3D scene in sortingOrder (then creation) order, each
// one's graphics in hierarchy order, later ones on top. A canvas inside
// another is part of the outer one. A canvas given a camera (menus ask for the
// main camera at a plane distance) still draws as an overlay: nothing of the
// 3D scene is in front of a plane that close.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "render/ui/UiGraphic.h"

#include <vector>

namespace vc {

class RectTransform;

// One graphic in draw order with what its ancestors contribute.
struct CanvasItem {
  UiGraphic* graphic;
  UiDrawState state;
  bool blocksRaycasts;
};

class Canvas : public Component {
 public:
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);
  bool MatchShorterSide() const { return matchShorterSide_; }
  void SetMatchShorterSide(bool on) { matchShorterSide_ = on; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Stored for the menus that hand the canvas their camera; drawing is the same.
  void SetWorldCamera(Component* camera) { worldCamera_ = camera; }
  Component* WorldCamera() const { return worldCamera_.Get(); }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  float PlaneDistance() const { return planeDistance_; }

  // Screen pixels per canvas unit for the current screen.
  float ScaleFactor() const;
  RectTransform* GetRectTransform() const;
  bool IsRootCanvas() const;

  // Sizes the root to the screen and settles every rectangle below it.
  void UpdateLayout();
  // The graphics of this canvas in draw order (appended to items).
  void Collect(std::vector<CanvasItem>& items) const;

  // Every active root canvas in draw order (bottom first); valid until the next call.
  static const std::vector<Canvas*>& ActiveRootCanvases();
  static void UpdateAllLayouts();
  // All root canvases' graphics in draw order; reuses items.
  static void CollectAll(std::vector<CanvasItem>& items);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
  bool matchShorterSide_ = false;
  int sortingOrder_ = 0;
  float planeDistance_ = 100;
  Ref<Component> worldCamera_;
  uint64_t sequence_ = 0;  // creation order among canvases of equal sorting order
};

}  // namespace vc
