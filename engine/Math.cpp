/*
 * Implements the scalar, colour and rotation helpers and the JSON forms of the math types. The two
 * Euler conversions are a pair: one composes yaw, pitch and roll in a fixed order, and the other
 * reads them back from matrix elements that hold only for that order, so they must change
 * together. The vector and quaternion JSON functions sit in namespace glm because the JSON library
 * finds them by the argument's namespace.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace vc {

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Mathf {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works for a descending range: a = 10, b = 0, v = 4 gives -6 / -10 = 0.6.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Lands exactly on the target once it is within d, so it never oscillates around it: from 9
// towards 10 by 3 gives 10. A negative d moves away.
float MoveTowards(float c, float t, float d) { return std::fabs(t - c) <= d ? t : c + Sign(t - c) * d; }
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
// floor rather than truncation keeps negative input in range: -30 with length 360 becomes -30 +
// 360 = 330. The clamp absorbs rounding at the ends. The length must not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a sawtooth of twice the length: t = 4 with length 3 gives 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
  // below.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// Takes the short way round but does not wrap the result: 350 to 10 at t = 1 gives 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
bool Approximately(float a, float b) {
  // The tolerance scales with the larger magnitude. The tiny floor is needed near zero, where a
  // scaled tolerance of 0 would make even 0 and 0 differ under the strict comparison.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
}  // namespace Mathf

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  // The axis may have any length except zero.
  return glm::angleAxis(degrees * Mathf::Deg2Rad, glm::normalize(axis));
}

Quaternion QuaternionFromEuler(const Vector3& d) {
  // Rotation about Z first, then X, then Y: q = qY * qX * qZ.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 EulerFromQuaternion(const Quaternion& qIn) {
  Quaternion q = glm::normalize(qIn);
  // Rotation matrix of q = Y(yaw) * X(pitch) * Z(roll).
  glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]; element (row 1, col 2) = -sin(pitch).
  float sp = -m[2][1];
  // Rounding can push the value just past 1, where asin would return NaN.
  sp = Mathf::Clamp(sp, -1.0f, 1.0f);
  float pitch = std::asin(sp);
  float yaw, roll;
  if (std::fabs(sp) < 0.99999f) {
    // Pitch from asin lies within 90 degrees of zero, so its cosine is a positive common factor
    // and cancels in atan2. Other inputs return as an equivalent triple: (100, 0, 0) comes back as
    // about (80, 180, 180).
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold roll into yaw
    // Here only a combination of yaw and roll is determined: pitch 90, yaw 50, roll 20 comes back
    // as yaw 30, roll 0.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  }
  auto wrap = [](float rad) {
    float deg = rad * Mathf::Rad2Deg;
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    // Snaps a tiny negative angle, which the line above lifts to almost 360, back to 0.
    if (deg >= 359.9999f) deg = 0.0f;
    return deg;
  };
  return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = glm::normalize(forward);
  Vector3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vector3(0, 0, 1) == f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), f);
  r = glm::normalize(r);
  // Recomputed so that the three axes are perpendicular even when the given up is tilted towards
  // forward.
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

void to_json(Json& j, const Color& c) {
  j = Json{{"r", FloatToJsonDouble(c.r)}, {"g", FloatToJsonDouble(c.g)}, {"b", FloatToJsonDouble(c.b)}, {"a", FloatToJsonDouble(c.a)}};
}
void from_json(const Json& j, Color& c) {
  if (!j.is_object()) return;
  // A missing member keeps the value c already holds; one that is not a number throws, which
  // ReadField catches and logs.
  c.r = j.value("r", c.r);
  c.g = j.value("g", c.g);
  c.b = j.value("b", c.b);
  c.a = j.value("a", c.a);
}

}  // namespace vc

namespace glm {
using vc::FloatToJsonDouble;
void to_json(vc::Json& j, const vec2& v) { j = vc::Json{{"x", FloatToJsonDouble(v.x)}, {"y", FloatToJsonDouble(v.y)}}; }
void from_json(const vc::Json& j, vec2& v) {
  if (!j.is_object()) return;
  v.x = j.value("x", v.x);
  v.y = j.value("y", v.y);
}
void to_json(vc::Json& j, const vec3& v) {
  j = vc::Json{{"x", FloatToJsonDouble(v.x)}, {"y", FloatToJsonDouble(v.y)}, {"z", FloatToJsonDouble(v.z)}};
}
void from_json(const vc::Json& j, vec3& v) {
  if (!j.is_object()) return;
  v.x = j.value("x", v.x);
  v.y = j.value("y", v.y);
  v.z = j.value("z", v.z);
}
void to_json(vc::Json& j, const vec4& v) {
  j = vc::Json{{"x", FloatToJsonDouble(v.x)}, {"y", FloatToJsonDouble(v.y)}, {"z", FloatToJsonDouble(v.z)}, {"w", FloatToJsonDouble(v.w)}};
}
void from_json(const vc::Json& j, vec4& v) {
  if (!j.is_object()) return;
  v.x = j.value("x", v.x);
  v.y = j.value("y", v.y);
  v.z = j.value("z", v.z);
  v.w = j.value("w", v.w);
}
void to_json(vc::Json& j, const quat& q) {
  j = vc::Json{{"x", FloatToJsonDouble(q.x)}, {"y", FloatToJsonDouble(q.y)}, {"z", FloatToJsonDouble(q.z)}, {"w", FloatToJsonDouble(q.w)}};
}
// The components are taken as stored, without normalising.
void from_json(const vc::Json& j, quat& q) {
  if (!j.is_object()) return;
  q.x = j.value("x", q.x);
  q.y = j.value("y", q.y);
  q.z = j.value("z", q.z);
  q.w = j.value("w", q.w);
}
}  // namespace glm
