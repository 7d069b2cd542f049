/*
 * Builds objects, owns their components and keeps the active state consistent down the Transform
 * tree. Create links a new object to its parent or to the engine's roots; SetActive and
 * OnParentChanged both go through UpdateActiveInHierarchy, which carries a change to components
 * and children. Destruction is two-step: the subtree is marked first, then the top object is
 * handed to the engine's queue.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"

#include <algorithm>

namespace vc {

GameObject::GameObject(std::string name) : name_(std::move(name)) { Engine::ObjectCreated(); }

GameObject::~GameObject() {
  // Components go in reverse order; the Transform (first) last.
  while (!components_.empty()) components_.pop_back();
  Engine::ObjectDeleted();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  auto* t = new Transform();
  t->gameObject_ = go;
  // The Transform is attached by hand, not through AttachComponent, so no awake hook runs for it.
  // It is the first component, which the destructor's order relies on.
  t->awoken_ = true;
  go->transform_ = t;
  go->components_.emplace_back(t);
  if (parent) {
    t->parent_ = parent;
    parent->children_.push_back(t);
    ++Transform::parentingVersion_;
    go->activeInHierarchy_ = parent->GetGameObject()->ActiveInHierarchy();
  } else {
    Engine::AddRoot(go);
  }
  return go;
}

// Takes ownership of c. On an inactive object no awake hook runs here.
void GameObject::AttachComponent(Component* c, uint8_t ticks) {
  c->gameObject_ = this;
  c->ticks_ = ticks;
  components_.emplace_back(c);
  if (activeInHierarchy_) {
    // Awake runs as soon as the object is active, even for a disabled behaviour.
    c->awoken_ = true;
    c->EngineAwake();
    // EngineAwake may have destroyed the component; Awake must not run on it then.
    if (c->IsDestroyed()) return;
    c->Awake();
    c->RefreshLive();
  }
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
  // Erasing deletes the component, so c dangles afterwards. An unknown pointer changes nothing.
  if (it != components_.end()) components_.erase(it);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  Transform* p = transform_->Parent();
  // An object with activeSelf_ true under an inactive parent gives true && false, so it stays
  // inactive.
  bool now = activeSelf_ && (!p || p->GetGameObject()->activeInHierarchy_);
  // Children depend on this value and their own flag, so an unchanged result ends the walk here.
  if (now == activeInHierarchy_) return;
  // Stored before the loops because the children read it from their parent.
  activeInHierarchy_ = now;
  // Index loops: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
  for (size_t i = 0; i < transform_->children_.size(); ++i)
    transform_->children_[i]->GetGameObject()->UpdateActiveInHierarchy();
}

void GameObject::OnParentChanged(bool wasRoot) {
  // Needs the Transform's new parent to be set already; wasRoot carries the old state.
  bool isRoot = transform_->Parent() == nullptr;
  if (wasRoot && !isRoot) Engine::RemoveRoot(this);
  if (!wasRoot && isRoot) Engine::AddRoot(this);
  UpdateActiveInHierarchy();
}

void GameObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (Transform* c : transform_->Children()) c->GetGameObject()->SetLayerRecursively(layer);
}

void GameObject::OnDestroyRequested() {
  // Mark the subtree at once so lookups and per-frame hooks can skip it.
  std::vector<Transform*> stack{transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject* g = t->GetGameObject();
    if (g != this) g->MarkDestroyPending();
    for (auto& c : g->components_) c->MarkDestroyPending();
    for (Transform* ch : t->children_) stack.push_back(ch);
  }
  // Only the top object is queued here; its descendants are just marked.
  Engine::ScheduleDestroy(this);
}

GameObject* GameObject::Find(std::string_view name) {
  std::vector<Transform*> stack;
  // Pushed in reverse so the stack pops the oldest root first; children are pushed the same way,
  // giving a depth-first search in order.
  for (auto it = Engine::Roots().rbegin(); it != Engine::Roots().rend(); ++it) stack.push_back((*it)->transform_);
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject* g = t->GetGameObject();
    // Skipping here also skips everything below, as the children are never pushed.
    if (!g->ActiveInHierarchy() || g->IsDestroyed()) continue;
    if (g->name_ == name) return g;
    for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

}  // namespace vc
