// PausaPartita: the play screen's pause card. It opens when the page or the
// window goes out of the player's sight (Application::HiddenChanged: another
// tab, the screen off, a call), on the back gesture or key (Escape, which the
// page's back gesture also sends) and from code (Apri). While it is open the
// game's time stands still (time scale 0; the scale in force, a tutorial
// card's 0 included, comes back on resume), nothing on game time can kill the
// climber, the music is paused (resumed on close only if the card paused it),
// and the card's veil covers the screen, so a touch reaches no play area
// until "resume" (or Escape again) closes it; "home" leaves for the main menu
// through `onHome`. It does not open during a death or victory hand-over or
// once the run is over. The "turn your phone" card holds it open
// (Trattieni) while the phone is on its side. The run report's "pause" section tells its state.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace vc {

class ILivelloHud;
class Interfaccia;

class PausaPartita : public Component {
 public:
  GameObject* carta = nullptr;       // the card and its veil, off while closed
  ILivelloHud* livello = nullptr;    // whether the run is on (none: always)
  Interfaccia* hud = nullptr;        // its hand-overs
  EventList<> onHome;                // the level controller goes to the main menu

  bool isAperta = false;
  int aperture = 0;                  // times it opened
  float timeScalePrecedente = 1.0f;  // given back on resume
  bool musicaMessaInPausa = false;   // the card paused the music

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool Apri();  // false when it cannot open now (already open, a hand-over, the run over)
  void Riprendi();  // nothing while held
  // Held, the card opens (when it can) and nothing resumes the game, neither its button nor the back
  // key, until it is let go; letting go leaves it open for the player to resume.
  void Trattieni(bool trattieni);
  bool IsTrattenuta() const { return trattenuta_; }
  void Home();

 private:
  bool PuoAprire() const;
  uint64_t ascolto_ = 0;
  bool trattenuta_ = false;
};

}  // namespace vc
