// RegoleStory: the rules of a story level. The start reads the level's
// variables and switches on its modifiers — the boss fight (the boss is set
// up and enters, the climber takes the rocket launcher, the camera pans down
// from the boss, then the shooting card or free taps), drowsiness, the 2D
// camera, the bomb — and gives the climber the level's moves. Every frame the
// update events run and the bomb ticks. A death counts play time and a death
// on the level; a victory is scored in stars (RisultatiStory) and recorded.
#pragma once

#include "play/BombaLivello.h"
#include "play/RegoleModalita.h"

namespace vc {

class RegoleStory : public RegoleModalita {
 public:
  explicit RegoleStory(ControllerLivello& livello) : RegoleModalita(livello), bomba_(livello) {}

  void Inizia(const Livello* livello) override;
  void Aggiorna() override;
  void Muori() override;
  void Vinto() override;
  void ResettaLivello() override;
  void CompilaRapporto(Json& sezione) const override;

 private:
  void IniziaBoss();

  BombaLivello bomba_;
};

}  // namespace vc
