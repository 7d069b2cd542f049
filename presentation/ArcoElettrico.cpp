/*
 * Redraws a jagged line with fresh random offsets, once when enabled and then on a timer.
 */
#include "presentation/ArcoElettrico.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "render/LineRenderer.h"

namespace vc {

void ArcoElettrico::Awake() {
  if (!linea) linea = GetComponent<LineRenderer>();
  // Rungs built in the same frame should not crackle in step.
  stato_ ^= static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this) >> 4);
  // A xorshift generator whose state is zero yields zero forever.
  if (stato_ == 0) stato_ = 1;
}

void ArcoElettrico::OnEnable() { Scatta(); }

float ArcoElettrico::Caso() {
  stato_ ^= stato_ << 13;
  stato_ ^= stato_ >> 17;
  stato_ ^= stato_ << 5;
  // The upper 24 bits divided by 2^23 give 0 to just under 2, so the result lies in [-1, 1).
  return static_cast<float>(stato_ >> 8) / 8388608.0f - 1.0f;
}

void ArcoElettrico::Scatta() {
  // One point would make the divisor punti - 1 zero.
  if (!linea || punti < 2) return;
  punti_.resize(static_cast<size_t>(punti));
  for (int i = 0; i < punti; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(punti - 1);
    // The ends stay on the bar; the middle kinks out.
    const float libero = (i == 0 || i == punti - 1) ? 0.0f : 1.0f;
    punti_[static_cast<size_t>(i)] =
        Vector3((t - 0.5f) * lunghezza + Caso() * 0.8f * libero, Caso() * ampiezza * libero, -0.6f + Caso() * 0.5f * libero);
  }
  linea->SetPositions(punti_);
}

void ArcoElettrico::Update() {
  timer_ += Time::DeltaTime();
  if (frequenza <= 0.0f || timer_ < 1.0f / frequenza) return;
  // Restarting from zero drops any excess time, so a long frame yields one new shape, not several.
  timer_ = 0.0f;
  Scatta();
}

}  // namespace vc
