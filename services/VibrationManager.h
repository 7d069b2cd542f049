// VibrationManager: short haptic pulses of three strengths. Only the members
// the climb calls exist so far; the vibration work fills them in.
#pragma once

#include "framework/Singleton.h"

namespace vc {

class VibrationManager : public SingletonIstanziabile<VibrationManager> {
 public:
  bool vibrazioneAttiva = true;  // the vibration option
  void SetVibrazioneAttiva(bool valore) { vibrazioneAttiva = valore; }

  void VibraLight(bool waitForComplete = true, int millisecondiDiPausa = 0);   // filled by the vibration work
  void VibraMedium(bool waitForComplete = true, int millisecondiDiPausa = 0);  // filled by the vibration work
  void VibraHeavy(bool waitForComplete = true, int millisecondiDiPausa = 0);   // filled by the vibration work
};

}  // namespace vc
