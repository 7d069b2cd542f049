/*
 * Turns touch and mouse input into pointer events for UI objects. Update settles the layouts, then
 * feeds each touch, or the mouse, to PointerDown, PointerMove, PointerUp or PointerCancel, which
 * keep one Pointer record per id in pointers_. A raycast picks the topmost graphic under the
 * pointer, and handlers are then searched from that object upwards. Enabled systems form a stack
 * whose last entry is Current.
 */
#include "render/ui/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

#include <algorithm>

namespace vc {

namespace {

std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// One buffer shared by both raycasts; CollectAll clears it, so its contents last only until the
// next raycast.
std::vector<CanvasItem>& ScratchItems() {
  static std::vector<CanvasItem> items;
  return items;
}

template <typename Handler>
bool HasHandler(const GameObject* go) {
  for (const auto& c : go->Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// The first object from `start` upwards with a live Handler component.
template <typename Handler>
GameObject* FindHandler(GameObject* start) {
  for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->Parent())
    if (HasHandler<Handler>(t->GetGameObject())) return t->GetGameObject();
  return nullptr;
}

// Calls every live Handler component of `target`. Collected first, so a
// handler that adds components does not disturb the walk.
template <typename Handler, typename Call>
void Send(GameObject* target, Call call) {
  if (!target) return;
  Handler* handlers[8];
  int n = 0;
  for (const auto& c : target->Components())
    if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled() && n < 8) handlers[n++] = h;
  for (int i = 0; i < n; ++i) call(*handlers[i]);
}

bool InsideClip(Vector2 p, const Vector4& clip) { return p.x >= clip.x && p.y >= clip.y && p.x <= clip.z && p.y <= clip.w; }

bool Hits(const CanvasItem& item, Vector2 pixel) {
  if (!item.blocksRaycasts || !item.graphic->RaycastTarget() || !InsideClip(pixel, item.state.clip)) return false;
  Vector2 local;
  return item.graphic->GetRectTransform()->ScreenPointToLocal(pixel, local) && item.graphic->HitTestLocal(local);
}

}  // namespace

EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().back(); }

GameObject* EventSystem::RaycastTopmost(Vector2 pixel) {
  std::vector<CanvasItem>& items = ScratchItems();
  Canvas::CollectAll(items);
  // Items are in draw order, so walking backwards meets the topmost graphic first.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (Hits(*it, pixel)) return it->graphic->GetGameObject();
  return nullptr;
}

void EventSystem::RaycastAll(Vector2 pixel, std::vector<GameObject*>& hits) {
  hits.clear();
  std::vector<CanvasItem>& items = ScratchItems();
  Canvas::CollectAll(items);
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (Hits(*it, pixel)) hits.push_back(it->graphic->GetGameObject());
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  if (pointerId < 0 && pointerId >= -Input::kMouseButtons) return RaycastTopmost(Input::MousePosition()) != nullptr;
  if (pointerId < 0 || pointerId >= Input::TouchCount()) return false;
  return RaycastTopmost(Input::GetTouch(pointerId).position) != nullptr;
}

EventSystem::Pointer& EventSystem::Get(int pointerId) {
  for (Pointer& p : pointers_)
    if (p.data.pointerId == pointerId) return p;
  pointers_.push_back({});
  pointers_.back().data.pointerId = pointerId;
  return pointers_.back();
}

const PointerEventData* EventSystem::FindPointer(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.data.pointerId == pointerId) return &p.data;
  return nullptr;
}

void EventSystem::Forget(int pointerId) {
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                 [&](const Pointer& p) { return p.data.pointerId == pointerId; }),
                  pointers_.end());
}

// Hovering covers the hit object and its ancestors, stored innermost first. Moving from one button
// to another in the same panel sends an exit to the first and an enter to the second; the panel is
// in both chains and gets neither.
void EventSystem::Hover(Pointer& p, GameObject* hit) {
  p.data.hit = hit;
  std::vector<GameObject*> now;
  for (Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent()) now.push_back(t->GetGameObject());
  // Leave what is no longer under the pointer (innermost first), enter what is new (outermost first).
  for (const Ref<GameObject>& old : p.hovered) {
    GameObject* go = old.Get();
    if (go && std::find(now.begin(), now.end(), go) == now.end())
      Send<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    const bool known = std::any_of(p.hovered.begin(), p.hovered.end(), [&](const Ref<GameObject>& r) { return r.Get() == *it; });
    if (!known) Send<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
  }
  p.hovered.assign(now.begin(), now.end());
}

void EventSystem::PointerDown(int pointerId, Vector2 pixel) {
  Pointer& existing = Get(pointerId);
  if (existing.down) Release(existing, false);  // a second down without an up: end the first
  // Looked up again because Release runs handlers, which may change pointers_.
  Pointer& p = Get(pointerId);
  p.data.delta = pixel - p.data.position;
  p.data.position = pixel;
  p.data.pressPosition = pixel;
  p.data.dragging = false;
  p.data.eligibleForClick = true;
  p.down = true;
  GameObject* hit = RaycastTopmost(pixel);
  // Hover runs before the press is sent, so enter handlers run before down handlers.
  Hover(p, hit);
  p.data.rawPointerPress = hit;
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  if (press) {
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
  } else {
    // An object that handles only clicks still has to be recorded as the press, because Release
    // compares the click target with it.
    press = FindHandler<IPointerClickHandler>(hit);
  }
  p.data.pointerPress = press;
  // The drag target is looked up separately: pressing a button inside a scrolling list can record
  // the button as the press and the list as the drag.
  GameObject* drag = FindHandler<IDragHandler>(hit);
  p.data.pointerDrag = drag;
  Send<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p.data); });
}

void EventSystem::Move(Pointer& p, Vector2 pixel) {
  p.data.delta = pixel - p.data.position;
  p.data.position = pixel;
  Hover(p, RaycastTopmost(pixel));
  if (!p.down) return;
  GameObject* drag = p.data.PointerDrag();
  if (!drag) return;
  // Distance is measured from the press point, not per move. With a threshold of 10, a press at
  // (100, 100) starts a drag at (106, 108), exactly 10 away. OnBeginDrag runs while dragging is
  // still false.
  if (!p.data.dragging && glm::length(pixel - p.data.pressPosition) >= dragThreshold_) {
    Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    p.data.dragging = true;
  }
  // A held but unmoving pointer sends no OnDrag.
  if (!p.data.dragging || p.data.delta == Vector2(0, 0)) return;
  if (GameObject* press = p.data.PointerPress(); press && press != drag) {
    // Another object took the drag (a list scrolling under a button): the press ends without a click.
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    p.data.eligibleForClick = false;
    p.data.pointerPress = nullptr;
  }
  Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 pixel) { Move(Get(pointerId), pixel); }

// Ends a press in the order up, click, end of drag; the fields are cleared last because the
// handlers receive them.
void EventSystem::Release(Pointer& p, bool click) {
  GameObject* press = p.data.PointerPress();
  Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  // The nearest click handler at or above the current hit must be the pressed object, so sliding
  // off a button before letting go gives no click, while ending on a label inside it still counts.
  if (click && press && p.data.eligibleForClick && FindHandler<IPointerClickHandler>(p.data.Hit()) == press)
    Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  if (p.data.dragging)
    Send<IEndDragHandler>(p.data.PointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
  p.data.pointerPress = nullptr;
  p.data.pointerDrag = nullptr;
  p.data.rawPointerPress = nullptr;
  p.data.dragging = false;
  p.data.eligibleForClick = false;
  p.down = false;
}

void EventSystem::PointerUp(int pointerId, Vector2 pixel) {
  Pointer& p = Get(pointerId);
  // Moving first brings the hit and any drag up to date at the release point.
  if (pixel != p.data.position) Move(p, pixel);
  Release(p, true);
  if (pointerId >= 0) {  // a finger that lifts is gone; the mouse stays and hovers
    Hover(p, nullptr);
    Forget(pointerId);
  }
}

void EventSystem::PointerCancel(int pointerId) {
  Pointer& p = Get(pointerId);
  Release(p, false);
  Hover(p, nullptr);
  Forget(pointerId);
}

void EventSystem::Update() {
  // Raycasts test rectangles, so layouts are settled before any input is handled.
  Canvas::UpdateAllLayouts();
  const int touches = Input::TouchCount();
  for (int i = 0; i < touches; ++i) {
    const Touch& t = Input::GetTouch(i);
    switch (t.phase) {
      case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // Moves of a finger without a record are ignored, for example one that was already down
        // when this system was enabled.
        if (FindPointer(t.fingerId)) PointerMove(t.fingerId, t.position);
        break;
      case TouchPhase::Ended: PointerUp(t.fingerId, t.position); break;
      case TouchPhase::Canceled: PointerCancel(t.fingerId); break;
    }
  }
  // The mouse is handled only in frames without touches.
  if (touches > 0 || !Input::MousePresent()) return;
  const Vector2 mouse = Input::MousePosition();
  if (Input::GetMouseButtonDown(0)) {
    PointerDown(-1, mouse);
  } else if (mouse != lastMouse_ || Input::GetMouseButton(0)) {
    PointerMove(-1, mouse);
  }
  // A separate test, so a press and a release within one frame are both delivered.
  if (Input::GetMouseButtonUp(0)) PointerUp(-1, mouse);
  lastMouse_ = mouse;
}

void EventSystem::OnEnable() {
  auto& s = Systems();
  // Removing first avoids a duplicate entry and puts this system on top, which makes it Current.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
  // The lambda looks up Current at each call, so it keeps working when another system takes over
  // the top of the stack.
  Input::SetPointerOverUIQuery([](int id) {
    EventSystem* current = Current();
    return current && current->IsPointerOverGameObject(id);
  });
}

void EventSystem::OnDisable() {
  // Held pointers are released so their targets get the up and end-of-drag calls before the
  // records go.
  for (Pointer& p : pointers_)
    if (p.down) Release(p, false);
  pointers_.clear();
  auto& s = Systems();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  if (s.empty()) Input::SetPointerOverUIQuery(nullptr);
}

}  // namespace vc
