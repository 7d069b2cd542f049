/*
 * Keeps a tree of local poses and works out world values from it on demand. Local setters store
 * their value and mark the subtree dirty; a world read settles the ancestors first, then caches
 * its own result. So a clean transform has clean ancestors, and a dirty one has dirty descendants.
 * World setters convert into the parent's space and go through the local setters. Changing the
 * parent relinks both sides before the subtree is marked.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace vc {

void Transform::MarkDirty() {
  if (dirty_) return;  // the subtree is already dirty
  dirty_ = true;
  rotationValid_ = false;
  ++version_;
  if (physicsWatch_ >= 0) PhysicsWorld::TransformMoved(physicsWatch_);
  for (Transform* c : children_) c->MarkDirty();
}

uint64_t Transform::Version() const {
  // MarkDirty stops at a transform that is already dirty, so two moves of a parent with no read
  // between them bump a child once. Settling here makes the next change count again.
  LocalToWorldMatrix();  // settle the cache so the version is current
  return version_;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  dirty_ = false;  // force propagation even if already dirty
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  // Kept at unit length, so repeated small turns do not build up rounding error.
  localRotation_ = glm::normalize(q);
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  localRotation_ = glm::normalize(q);
  dirty_ = false;
  MarkDirty();
}

const Matrix4& Transform::LocalToWorldMatrix() const {
  if (dirty_) {
    // Applied right to left: scale, then rotation, then translation.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const { return Vector3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) {
  // A w of 1 lets the parent's translation take part in the conversion.
  SetLocalPosition(parent_ ? Vector3(parent_->WorldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

Quaternion Transform::Rotation() const {
  // Cached beside the world matrix: billboards and world-space turns ask for it
  // every frame, and it is a product up the whole parent chain. Valid only
  // while the matrix is (a MarkDirty clears both).
  LocalToWorldMatrix();
  if (!rotationValid_) {
    // Multiplies rotations up the chain instead of reading them from the matrix, so scale never
    // mixes in.
    worldRotation_ = parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
    rotationValid_ = true;
  }
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // Takes the parent's turn out: under a parent at 90 degrees about Y, a world turn of 120 about Y
  // is stored as 30.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

// Multiplies axis by axis and ignores rotations in between: a child turned 90 degrees about Z
// under a parent scaled (2, 1, 1) still reports (2, 1, 1).
Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}
// A w of 0 drops the translation; scale still applies, unlike in TransformDirection.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f)); }

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = AngleAxis(degrees, axis);
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 d = target - Position();
  // A target within about a millionth of a unit gives no usable direction, so the rotation stays.
  if (glm::dot(d, d) < 1e-12f) return;
  SetRotation(LookRotation(d, up));
}

// Does not mark anything dirty; SetParent does that once the new link is in place.
void Transform::Detach() {
  if (!parent_) return;
  ++parentingVersion_;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent == this || (parent && parent->IsChildOf(this))) return;  // would make a cycle
  // Read before Detach, while the old parent chain still defines the world pose.
  Vector3 wp = Position();
  Quaternion wr = Rotation();
  Vector3 ws = LossyScale();
  bool wasRoot = parent_ == nullptr;
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ++parentingVersion_;
  if (worldPositionStays) {
    Vector3 ps = parent_ ? parent_->LossyScale() : Vector3(1);
    // World scale 2 under a parent scale of 4 becomes local 0.5. An axis where the parent's scale
    // is 0 keeps the world value, which avoids a division by zero.
    localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    dirty_ = false;
    MarkDirty();
    SetRotation(wr);
    SetPosition(wp);
  } else {
    dirty_ = false;
    MarkDirty();
  }
  // Comes last, so the object sees the final links and pose.
  GetGameObject()->OnParentChanged(wasRoot);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < ChildCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Takes one path part per round and picks the first child of that name in sibling order. A missing
// part makes t null and ends the walk; an empty path never leaves this transform and gives null as
// well.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->Name() == part) {
        next = c;
        break;
      }
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t == this ? nullptr : t);
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  // Taken out first, so the index refers to the list without this transform: moving A to 1 in A,
  // B, C gives B, A, C.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// The full count is one past the last slot once this transform is taken out; the clamp in
// SetSiblingIndex brings it back to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

}  // namespace vc
