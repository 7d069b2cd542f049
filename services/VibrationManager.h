// VibrationManager: short haptic pulses of three strengths through the
// platform's vibration service (navigator.vibrate in the browser), obeying
// the vibration option. A pulse that waits for completion keeps the manager
// busy for its own length, in real time, so pulses do not stack; one that
// does not wait keeps it busy only for its pause.
#pragma once

#include "engine/Routine.h"
#include "framework/Singleton.h"

#include <cstdint>

namespace vc {

class VibrationManager : public SingletonIstanziabile<VibrationManager> {
 public:
  static constexpr int64_t kLight = 5, kMedium = 8, kHeavy = 14;  // milliseconds

  bool vibrazioneAttiva = true;  // the vibration option
  bool debugAttivo = false;      // not used

  void SetVibrazioneAttiva(bool valore) { vibrazioneAttiva = valore; }
  bool IsVibrating() const { return isVibrating; }

  void Vibra(int64_t millisecondi, bool waitForComplete = true, int64_t millisecondiDiPausa = 0);
  void VibraLight(bool waitForComplete = true, int64_t millisecondiDiPausa = 0);
  void VibraMedium(bool waitForComplete = true, int64_t millisecondiDiPausa = 0);
  void VibraHeavy(bool waitForComplete = true, int64_t millisecondiDiPausa = 0);
  void OnDisable() override;

 private:
  Routine Attesa();
  bool isVibrating = false;
  bool isAttesaInCorso = false;
  double fineAttesa = 0;  // real seconds since start-up when the manager is free again
};

}  // namespace vc
