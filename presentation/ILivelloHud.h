// ILivelloHud: what the play HUD reads of the level it shows (the play floor's
// `ControllerLivello` answers): whether the run is still on, whether the
// climber is in rage mode, and the mode, which picks the result screen.
#pragma once

namespace vc {

class ILivelloHud {
 public:
  virtual bool IsInGioco() const = 0;  // the climber alive and the level not won
  virtual bool IsRageMode() const = 0;
  virtual bool IsArcade() const = 0;
  virtual bool IsRace() const = 0;

 protected:
  ~ILivelloHud() = default;
};

}  // namespace vc
