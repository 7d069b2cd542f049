// Transform: position, rotation and scale of a GameObject relative to its
// parent, with ordered children. The world matrix is cached and rebuilt only
// when this transform or an ancestor changed (dirty flag pushed down the
// subtree). Y is up, Z forward (into the screen), left-handed; Euler angles
// are degrees, applied Z, then X, then Y.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace vc {

class Transform final : public Component {
 public:
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 LocalEulerAngles() const { return EulerFromQuaternion(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }

  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const { return EulerFromQuaternion(Rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
  Vector3 LossyScale() const;
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
  Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

  const Matrix4& LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const;

  void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
  void TranslateLocal(const Vector3& localDelta) { SetLocalPosition(localPosition_ + localRotation_ * localDelta); }
  // Rotates about the local axes by Euler degrees.
  void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * QuaternionFromEuler(eulerDegrees)); }
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldTarget, const Vector3& up = Vector3(0, 1, 0));

  Transform* Parent() const { return parent_; }
  // Moves under a new parent (null = root). With worldPositionStays the world
  // pose is kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  Transform* Find(std::string_view childName) const;  // direct child by name; "a/b" walks down
  Transform* Root();
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Bumps whenever this transform's world matrix changes.
  uint64_t Version() const;
  // Bumps whenever any transform gets or loses a parent (layout passes skip
  // a tree nothing was moved into or out of).
  static uint64_t ParentingVersion() { return parentingVersion_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class PhysicsWorld;
  void MarkDirty();
  void Detach();  // from the parent's children list
  static inline uint64_t parentingVersion_ = 0;

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4 world_{1.0f};
  mutable bool dirty_ = true;
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable bool rotationValid_ = false;  // worldRotation_ holds (only ever while !dirty_)
  mutable uint64_t version_ = 1;
  // Set while colliders sit on this object: a change of the world matrix then
  // tells the physics world to refresh them (its watch slot, -1 when none).
  int32_t physicsWatch_ = -1;
};

}  // namespace vc
