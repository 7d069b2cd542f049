#include "app/desktop/ScreenButtonLocator.h"

#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "render/ui/EventSystem.h"
#include "render/ui/RectTransform.h"
#include "shell/IControllerMenu.h"

namespace vc {

std::optional<Vector2> ScreenButtonLocator::CentreOnScreen(const std::string& name, int screenWidth, int screenHeight) {
  // A player waits for the screens to settle: touches on, the button taking touches.
  if (const IControllerMenu* router = IControllerMenu::Attivo(); router && !router->IsInterazioneAttiva())
    return std::nullopt;
  GameObject* go = GameObject::Find(name);
  RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!rt) return std::nullopt;
  if (const Bottone* b = go->GetComponent<Bottone>(); b && (!b->IsInteractable() || !b->IsAttivo())) return std::nullopt;
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  const Vector2 centre((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screenWidth) || centre.y > static_cast<float>(screenHeight))
    return std::nullopt;
  // Nothing over it there (a curtain fading out, a panel coming in): the touch would reach it.
  if (EventSystem::Current()) {
    GameObject* hit = EventSystem::RaycastTopmost(centre);
    Transform* t = hit ? hit->GetTransform() : nullptr;
    while (t && t != go->GetTransform()) t = t->Parent();
    if (!t) return std::nullopt;
  }
  return centre;
}

}  // namespace vc
