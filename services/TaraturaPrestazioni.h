// TaraturaPrestazioni: the game's reactions to the frame-rate tuner. Two
// thresholds, 30 and 45 frames a second, make three bands: at or above 45
// the player's own options stand; below 45 the 3D view drops to 0.75 of the
// screen's resolution; below 30 to 0.5, and the frame target to 30 (a steady
// 30 rather than an uneven rate). The player's options are respected: the
// render scale never rises above theirs, and a frame target they chose below
// the default (battery saving's 40) is never changed. Its run-report section
// "tuning" shows the band, the last average, the scale, the target and every
// change.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "framework/FpsPerformanceTuner.h"

#include <functional>
#include <vector>

namespace vc {

class TaraturaPrestazioni : public Component {
 public:
  struct Fascia {
    float renderScale;  // the most the band allows
    int fps;            // the band's frame target; 0: the player's
  };
  static constexpr int kFpsPredefiniti = 60;
  // Bands from the lowest: below 30, below 45, at or above 45.
  std::vector<int32_t> soglie{30, 45};
  std::vector<Fascia> fasce{{0.5f, 30}, {0.75f, 0}, {1.0f, 0}};

  // The player's options (the options manager's), read at each change.
  std::function<int()> fpsGiocatore;
  std::function<float()> scalaGiocatore;

  Ref<FpsPerformanceTuner> tuner;

  void Awake() override;
  void OnDestroy() override;
  // Applies the current band: `motivo` "band" when the tuner changed it, "options" when the
  // player's options were applied again.
  void Applica(const char* motivo = "band");
  // What a band gives for the player's options: {render scale, frame target}.
  std::pair<float, int> Obiettivo(int32_t fascia, int fpsDelGiocatore, float scalaDelGiocatore) const;

 private:
  Json cambi_ = Json::array();
};

}  // namespace vc
