/*
 * Accepted pulses set or extend one shared deadline, and a single routine sleeps until it passes,
 * then clears the busy flag.
 */
#include "services/VibrationManager.h"

#include "engine/Application.h"
#include "engine/Time.h"

#include <algorithm>

namespace vc {

void VibrationManager::Vibra(int64_t millisecondi, bool waitForComplete, int64_t millisecondiDiPausa) {
  if (!vibrazioneAttiva) return;
  // A waiting pulse that arrives while busy is dropped, not queued; a non-waiting one still plays.
  if (waitForComplete && isVibrating) return;
  // The pulse's length is in milliseconds; the wait counts real seconds.
  const double attesa = static_cast<double>(std::max<int64_t>(waitForComplete ? millisecondi : millisecondiDiPausa, 0)) / 1000.0;
  const double fine = Time::RealtimeSinceStartup() + attesa;
  // While busy, a shorter request cannot bring the deadline forward.
  fineAttesa = isVibrating ? std::max(fineAttesa, fine) : fine;
  isVibrating = true;
  if (!isAttesaInCorso) StartRoutine(Attesa());
  Handheld::Vibrate(millisecondi);
}

Routine VibrationManager::Attesa() {
  isAttesaInCorso = true;
  // Vibra may extend the deadline during the sleep: 14 ms from 1.000 ends at 1.014, but a 50 ms
  // pause requested at 1.010 moves it to 1.060, so the loop waits again.
  do {
    co_await WaitRealtime{static_cast<float>(std::max(fineAttesa - Time::RealtimeSinceStartup(), 0.0))};
  } while (Time::RealtimeSinceStartup() < fineAttesa);
  isVibrating = false;
  isAttesaInCorso = false;
}

// A stopped wait would leave the manager busy for ever.
void VibrationManager::OnDisable() {
  isVibrating = false;
  isAttesaInCorso = false;
}

// Strength is expressed purely as pulse length.
void VibrationManager::VibraLight(bool w, int64_t p) { Vibra(kLight, w, p); }
void VibrationManager::VibraMedium(bool w, int64_t p) { Vibra(kMedium, w, p); }
void VibrationManager::VibraHeavy(bool w, int64_t p) { Vibra(kHeavy, w, p); }

}  // namespace vc
