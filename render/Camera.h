// Camera: a perspective view from its object's transform, looking along the
// object's forward (+Z) with +Y up. The field of view is vertical, in
// degrees. With physical properties on, the view is set by a focal length and
// a sensor (both millimetres; the sensor height fixes the vertical view):
// fov = 2·atan(sensorHeight / (2·focalLength)). Reading or writing either one
// keeps the other consistent, so code that zooms by field of view works on a
// physical camera too.
//
// Screen points are pixels from the bottom-left of the screen, with z the
// distance in front of the camera (world units); viewport points are 0..1 of
// the camera's rectangle. Cameras draw in ascending depth.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace vc {

enum class CameraClear : uint8_t { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  Camera();

  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);  // clamped to 0.01..179
  bool UsePhysicalProperties() const { return physical_; }
  void SetUsePhysicalProperties(bool on) { physical_ = on; }
  float FocalLength() const;  // mm, from the field of view and sensor height
  void SetFocalLength(float millimetres);
  Vector2 SensorSize() const { return sensor_; }
  void SetSensorSize(Vector2 millimetres);  // keeps the focal length when physical

  float NearClipPlane() const { return near_; }
  float FarClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane);
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClear ClearFlags() const { return clear_; }
  void SetClearFlags(CameraClear c) { clear_ = c; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  // Normalised rectangle of the screen: x, y, width, height.
  Vector4 Rect() const { return rect_; }
  void SetRect(const Vector4& r);
  uint32_t CullingMask() const { return cullingMask_; }  // bit per layer
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

  // Pixel rectangle on the screen and its aspect ratio.
  Vector4 PixelRect() const;
  float Aspect() const;

  Matrix4 ViewMatrix() const;        // world → camera (left-handed, +Z forward)
  Matrix4 ProjectionMatrix() const;  // camera → clip (GL conventions)

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // The ray from the camera through a screen pixel: origin on the near plane,
  // unit direction.
  void ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const;

  // The camera tagged "MainCamera" that is active; otherwise the active
  // camera with the lowest depth; null when there is none.
  static Camera* Main();
  // Active cameras in ascending depth (stable for equal depths).
  static const std::vector<Camera*>& AllCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60;
  bool physical_ = false;
  Vector2 sensor_{36, 24};
  float near_ = 0.3f, far_ = 1000;
  float depth_ = 0;
  CameraClear clear_ = CameraClear::Sky;
  Color background_{0.19f, 0.3f, 0.47f, 1};
  Vector4 rect_{0, 0, 1, 1};
  uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace vc
