/*
 * Lets the eyelids sink a little every frame and raises them again when ApriGliOcchi is called.
 * Update turns the one shared value, aperturaPalpebre, into lid height, sleep letters and snoring
 * volume. Blinks run beside this in their own routine on separate shutters, so they neither read
 * nor change how far the eyes are open.
 */
#include "bosses/DrowzyController.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/OrvelFramework.h"
#include "framework/Pendolo.h"
#include "framework/TransizioneExtensionMethod.h"
#include "services/AudioManagerExtensionMethod.h"

#include <algorithm>

namespace vc {

// Lid height is the reverse of the opening: scale 1 covers the eye, 0 leaves it free.
void DrowzyController::Start() {
  for (Transform* p : {palpebraSu, palpebraGiu})
    if (p) p->SetLocalScale(Vector3(1, 1 - aperturaPalpebre, 1));
  sogliaBlink = Random::Range(soglieBlink.x, soglieBlink.y);
  if (pendoloDrowzy) pendoloDrowzy->SetIsPlaying(true);
  zzzMostrate_.assign(scritteZZZ.size(), false);
  StartRoutine(RoutineSbadiglio());
}

Routine DrowzyController::RoutineSbadiglio() {
  co_await WaitRealtime{1.0f};
  if (!suonoSbadiglio.empty())
    AudioManagerExtensionMethod::Play(suonoSbadiglio[static_cast<size_t>(Random::Range(0, static_cast<int>(suonoSbadiglio.size())))]);
}

void DrowzyController::Update() {
  const float dt = Time::DeltaTime();
  aperturaPalpebre = Mathf::Clamp01(aperturaPalpebre - dt * velocitaChiusura);
  // The lower lid's present scale is the starting point of the smoothing for both lids; without
  // that lid the target height is used directly.
  const float attuale = palpebraGiu ? palpebraGiu->LocalScale().y : 1 - aperturaPalpebre;
  const float altezza = Mathf::Lerp(attuale, 1 - aperturaPalpebre, dt * velocitaLerp);
  for (Transform* p : {palpebraSu, palpebraGiu})
    if (p) p->SetLocalScale(Vector3(1, altezza, 1));

  timerBlink += dt;
  if (timerBlink >= sogliaBlink) {
    sogliaBlink = Random::Range(soglieBlink.x, soglieBlink.y);
    Blink();
    timerBlink = 0.0f;
  }

  // Clamp01 brings the opening to exactly 0, so this test is reached and does not hang on
  // rounding.
  const bool chiusi = aperturaPalpebre <= 0.0f;
  zzzMostrate_.resize(scritteZZZ.size(), false);
  for (size_t i = 0; i < scritteZZZ.size(); ++i) {
    // Goes on only when a letter's state differs from the eyes', so each transition starts once
    // per change and not every frame.
    if (!scritteZZZ[i] || zzzMostrate_[i] == chiusi) continue;
    zzzMostrate_[i] = chiusi;
    if (chiusi)
      TransizioneExtensionMethod::Appari(scritteZZZ[i]);
    else
      TransizioneExtensionMethod::Scompari(scritteZZZ[i]);
  }
  if (audioRussa) {
    const float v = audioRussa->Volume() + (chiusi ? dt * velocitaIniziaRussare : -dt * velocitaSmetteRussare);
    audioRussa->SetVolume(std::clamp(v, 0.0f, 1.0f));
    // Opening the eyes does not stop the source; the volume just falls towards 0.
    if (chiusi && !audioRussa->IsPlaying()) audioRussa->Play();
  }
}

// With potenzaSveglia at 0.2, a modifier of 2 opens the eyes by 0.4, and the sum is held at 1.
void DrowzyController::ApriGliOcchi(float modificatore) {
  aperturaPalpebre = Mathf::Clamp01(aperturaPalpebre + potenzaSveglia * modificatore);
}

void DrowzyController::Blink() {
  if (isBlinking) return;
  isBlinking = true;
  StartRoutine(RoutineBlink());
}

void DrowzyController::ScalaBlinker(float y) {
  for (Transform* b : {blinkerSu, blinkerGiu})
    if (b) b->SetLocalScale(Vector3(1, y, 1));
}

Routine DrowzyController::RoutineBlink() {
  // A draw below 0.2 makes a double blink.
  const int volte = OrvelFramework::ValoreUniforme() < 0.2f ? 2 : 1;
  for (int i = 0; i < volte; ++i) {
    ++blinkFatti;
    // Shutters driven from here on real time, so a frozen game still blinks as drawn.
    for (float t = 0.0f; t < velocitaBlinkChiuso; t += Time::UnscaledDeltaTime()) {
      ScalaBlinker(curvaAnimazioneChiusura.Evaluate(t / velocitaBlinkChiuso));
      co_await NextFrame{};
    }
    // The loop ends before the curve's end is drawn: at 60 frames a second and 0.08 s its last
    // step is near 0.83. This line closes the shutter fully.
    ScalaBlinker(1.0f);
    for (float t = 0.0f; t < velocitaBlinkAperto; t += Time::UnscaledDeltaTime()) {
      ScalaBlinker(1.0f - curvaAnimazioneAperta.Evaluate(t / velocitaBlinkAperto));
      co_await NextFrame{};
    }
    ScalaBlinker(0.0f);
  }
  isBlinking = false;
}

}  // namespace vc
