// AnteprimaRace: the Race screen's preview of the day's race, drawn in the
// engine instead of a video: the day's ladder, rung by rung in each kind's
// colour and shape, seen from a camera that flies up it and starts again at
// the bottom. The rungs are UI bars inside a masked window; only the ones in
// view are drawn each frame.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <vector>

namespace vc {

class Image;
class Livello;
class Transform;

class AnteprimaRace : public Component {
 public:
  float velocita = 5.0f;           // rungs per second of real time
  float altezzaPiolo = 70.0f;      // canvas units between two rung slots
  float larghezzaScala = 420.0f;   // canvas units between the poles
  int pioliVisibili = 12;          // slots drawn at once

  void Inizializza(std::shared_ptr<Livello> livello);
  void Update() override;
  float Posizione() const { return posizione_; }  // the slot at the bottom of the window
  int PioliInMappa() const { return static_cast<int>(mappa_.size()); }

 private:
  void Disegna();
  std::shared_ptr<Livello> livello_;
  std::vector<int> mappa_;   // TipoPiolo per slot
  std::vector<int> lati_;    // the side of half, cracked and iced rungs
  std::vector<Image*> barre_;
  std::vector<Image*> meta_;  // the second piece of a rung (half rungs hide one)
  float posizione_ = 0.0f;
};

}  // namespace vc
