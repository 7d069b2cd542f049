// TemplateEffettiGiocatore: the look of the climber's particle effects —
// on the climber (rage aura, fall streaks, victory fireworks, rebirth ring,
// explosion, climb sparkles) and on each hand (grip chalk, miss specks,
// smoke, flames, spike sparks). The scene creates the bare emitters; this
// gives each its shape, colours, sizes, lifetimes and bursts, sized for a
// phone at play-camera distance (the climber's frame is ~110 units away, a
// hand ~10 units wide). Particle counts stay small and every pool is fixed.
#pragma once

namespace vc {

class Giocatore;
class Mano;

class TemplateEffettiGiocatore {
 public:
  TemplateEffettiGiocatore() = delete;

  // The climber's six systems (null references are skipped).
  static void Configura(Giocatore* giocatore);
  // One hand's five systems (null references are skipped).
  static void ConfiguraMano(Mano* mano);
};

}  // namespace vc
