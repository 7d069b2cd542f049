// Math types for the whole game: glm underneath, with the game's names.
// Coordinates are Y up, left-handed, Z forward into the screen; angles given to
// the game's API are degrees. Colours are linear floats 0..1 with alpha.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Json.h"

namespace vc {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0..255 components, e.g. Color::Rgb(255, 128, 0).
  static constexpr Color Rgb(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  friend bool operator==(const Color&, const Color&) = default;
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static Color Lerp(const Color& a, const Color& b, float t);  // t clamped to [0,1]
  static Color LerpUnclamped(const Color& a, const Color& b, float t);
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // clamped; 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);  // degrees, in (-180, 180]
float LerpAngle(float a, float b, float t);
bool Approximately(float a, float b);
int RoundToInt(float v);  // halves to even, like banker's rounding
int FloorToInt(float v);
int CeilToInt(float v);
float Sign(float v);  // 1 for v >= 0, else -1
}  // namespace Mathf

// Euler angles in degrees applied Z, then X, then Y (the game's convention).
Quaternion QuaternionFromEuler(const Vector3& degrees);
Vector3 EulerFromQuaternion(const Quaternion& q);  // each in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Vector3 LerpVector(const Vector3& a, const Vector3& b, float t);  // t clamped

}  // namespace vc

// JSON forms: {"x":..,"y":..,"z":..}, {"r","g","b","a"}, quaternion {"x","y","z","w"}.
namespace glm {
void to_json(vc::Json& j, const vec2& v);
void from_json(const vc::Json& j, vec2& v);
void to_json(vc::Json& j, const vec3& v);
void from_json(const vc::Json& j, vec3& v);
void to_json(vc::Json& j, const vec4& v);
void from_json(const vc::Json& j, vec4& v);
void to_json(vc::Json& j, const quat& q);
void from_json(const vc::Json& j, quat& q);
}  // namespace glm
namespace vc {
void to_json(Json& j, const Color& c);
void from_json(const Json& j, Color& c);
}  // namespace vc
