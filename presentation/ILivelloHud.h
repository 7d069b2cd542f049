// ILivelloHud: what the play HUD reads of the level it shows (the play floor's
// `ControllerLivello` answers): whether the run is still on, whether the
// climber is in rage mode, and the mode, which picks the result screen.
#pragma once

namespace vc {

// Where the player stands, for the HUD's information line.
struct InfoLivelloHud {
  int numeroLivello = 0;    // Story: the level's 1-based number (0: none)
  float progresso = 0.0f;   // Story: share of the ladder climbed, 0 to 1
  int metri = 0;            // Arcade: metres climbed
  int recordMetri = 0;      // Arcade: the best distance so far, metres
  int centesimi = 0;        // Race: the running time, hundredths of a second
};

class ILivelloHud {
 public:
  virtual bool IsInGioco() const = 0;  // the climber alive and the level not won
  virtual bool IsRageMode() const = 0;
  virtual bool IsArcade() const = 0;
  virtual bool IsRace() const = 0;
  virtual InfoLivelloHud InfoHud() const = 0;

 protected:
  ~ILivelloHud() = default;
};

}  // namespace vc
