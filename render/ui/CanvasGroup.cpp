/*
 * Answers what opacity and input state an object gets from the CanvasGroups on it and above it.
 * The three queries share one upward walk over enabled groups and differ in the callback, which
 * decides whether to go on; a null object meets no group and yields 1 or true.
 */
#include "render/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace vc {

namespace {

// Visits the active, enabled groups from `object` upwards, stopping after one
// that ignores its parents. visit returns false to stop early.
template <typename Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
  for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    for (const auto& c : t->GetGameObject()->Components()) {
      auto* group = dynamic_cast<CanvasGroup*>(c.get());
      if (!group || !group->IsEnabled()) continue;
      if (!visit(*group)) return;
      if (group->IgnoreParentGroups()) return;
    }
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::AlphaOf(const GameObject* object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject* object) {
  bool result = true;
  // The assigned value is also the callback's return value, so the first group that is off ends
  // the walk.
  ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.Interactable(); });
  return result;
}

bool CanvasGroup::IsBlockingRaycasts(const GameObject* object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.BlocksRaycasts(); });
  return result;
}

}  // namespace vc
