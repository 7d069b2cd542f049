// CanvasGroup: opacity and input switches for a whole subtree of UI. Groups
// multiply down the hierarchy (a 0.5 group inside a 0.5 group draws at 0.25)
// until a group that ignores its parents; `interactable` and `blocksRaycasts`
// turn off for everything below any group that turns them off. Only active,
// enabled groups count. As a Graphic its colour is white with the group's
// alpha, so fades drive a whole panel through one component.
#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"

namespace vc {

class GameObject;

class CanvasGroup : public Component, public Graphic {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  Color GetColor() const override { return {1, 1, 1, alpha_}; }
  void SetColor(const Color& c) override { SetAlpha(c.a); }
  GraphicKind GetGraphicKind() const override { return GraphicKind::CanvasGroup; }

  // The combined effect of every group on `object` and above it.
  static float AlphaOf(const GameObject* object);
  static bool IsInteractable(const GameObject* object);
  static bool IsBlockingRaycasts(const GameObject* object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace vc
