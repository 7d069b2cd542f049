/*
 * Converts points between world, viewport and screen space, and keeps the list of enabled cameras.
 * World points go through the view and projection matrices to the viewport and then to pixels; the
 * way back rebuilds the point from the field of view and its distance. Both directions carry the
 * distance along the camera's forward axis in z, which is what lets them undo each other.
 */
#include "render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "render/Screen.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace vc {

namespace {

// The list is created on first use, so it exists whenever the first camera is enabled.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera::Camera() = default;

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.01f, 179.0f); }

float Camera::FocalLength() const {
  return sensor_.y / (2.0f * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad));
}

void Camera::SetFocalLength(float mm) {
  // Written as a negated test so that NaN is rejected along with zero and negative lengths.
  if (!(mm > 0)) return;
  SetFieldOfView(2.0f * std::atan(sensor_.y / (2.0f * mm)) * Mathf::Rad2Deg);
}

void Camera::SetSensorSize(Vector2 mm) {
  if (!(mm.x > 0) || !(mm.y > 0)) return;
  // Read before the sensor changes, because the focal length is derived from its height. With a 60
  // degree view and height 24 it is about 20.8 mm; halving the height to 12 then narrows the view
  // to about 32 degrees.
  const float focal = FocalLength();
  sensor_ = mm;
  if (physical_) SetFocalLength(focal);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  near_ = std::max(1e-4f, nearPlane);
  far_ = std::max(near_ + 1e-3f, farPlane);
}

void Camera::SetRect(const Vector4& r) {
  const float x = Mathf::Clamp01(r.x), y = Mathf::Clamp01(r.y);
  // The size is cut to what is left of the screen: x = 0.75 with width 0.5 gives width 0.25.
  rect_ = {x, y, Mathf::Clamp(r.z, 0.0f, 1.0f - x), Mathf::Clamp(r.w, 0.0f, 1.0f - y)};
}

Vector4 Camera::PixelRect() const {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {rect_.x * w, rect_.y * h, rect_.z * w, rect_.w * h};
}

float Camera::Aspect() const {
  const Vector4 r = PixelRect();
  return r.w > 0 ? r.z / r.w : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
  const Transform* t = GetTransform();
  const Matrix4 rot = glm::mat4_cast(glm::inverse(t->Rotation()));
  // Points are first shifted by the camera position and then turned by the inverse rotation. The
  // object's scale plays no part.
  return glm::translate(rot, -t->Position());
}

Matrix4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, Aspect(), near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
  const Vector4 clip = ProjectionMatrix() * view;
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  const float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
  // Half the view's height at distance z is tan(fov / 2) * z. At 60 degrees, aspect 1 and z = 10,
  // the right edge lies about 5.77 from the axis.
  const Vector3 local(nx * tanHalf * Aspect() * vp.z, ny * tanHalf * vp.z, vp.z);
  const Transform* t = GetTransform();
  return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const Vector4 r = PixelRect();
  return {r.z > 0 ? (s.x - r.x) / r.z : 0, r.w > 0 ? (s.y - r.y) / r.w : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const Vector4 r = PixelRect();
  return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const {
  origin = ScreenToWorldPoint(Vector3(screen, near_));
  const Vector3 farPoint = ScreenToWorldPoint(Vector3(screen, far_));
  direction = glm::normalize(farPoint - origin);
}

Camera* Camera::Main() {
  const auto& all = AllCameras();
  // The list is sorted by depth, so among several tagged cameras the lowest depth wins.
  for (Camera* c : all)
    if (c->GetGameObject()->CompareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

const std::vector<Camera*>& Camera::AllCameras() {
  // Sorts the live list in place and returns it, so enabling or disabling a camera while looping
  // over the result invalidates the loop.
  auto& v = Registry();
  // Insertion sort: stable, allocation-free, and there are only a few cameras.
  for (size_t i = 1; i < v.size(); ++i)
    for (size_t j = i; j > 0 && v[j]->depth_ < v[j - 1]->depth_; --j) std::swap(v[j], v[j - 1]);
  return v;
}

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() {
  auto& v = Registry();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

}  // namespace vc
