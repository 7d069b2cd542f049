// RegoleRace: the rules of a race (one timed level per weekday). At the
// start the level clock is 0, the left hand shows a stopwatch at "0" and the
// race overlay covers the screen, catching touches for one second of real
// time; the first command hides it and plays the start sound. The stopwatch
// shows the clock's whole seconds; the victory times the run in hundredths
// (RisultatiRace), a time strictly below the weekday's record (or the first
// one) becoming the record.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "play/RegoleModalita.h"

namespace vc {

class Image;

class RegoleRace : public RegoleModalita {
 public:
  explicit RegoleRace(ControllerLivello& livello) : RegoleModalita(livello) {}

  void Inizia(const Livello* livello) override;
  void Aggiorna() override;
  void Partito() override;
  void Muori() override;
  void Vinto() override;
  void ResettaLivello() override;
  void CompilaRapporto(Json& sezione) const override;

 private:
  // The first second's touches hit the overlay, so a tap meant for the menu does not start the clock.
  static Routine InizioRace(Ref<Image> intercettatore);

  int secondiCronometro_ = 0;  // the whole seconds the stopwatch shows
};

}  // namespace vc
