// ArcoElettrico: the crackle along a live electric bar — a zig-zag line whose
// kinks jump to new places a few times a second. It lives on the electric
// rung's glow object, so it only runs (and costs anything) while the rung is
// live; the rung's module shows and hides that object.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace vc {

class LineRenderer;

class ArcoElettrico : public Component {
 public:
  LineRenderer* linea = nullptr;  // the one on the same object when left empty
  float lunghezza = 50.0f;        // world units along local X, centred
  float ampiezza = 1.6f;          // world units of the kinks' offset
  int punti = 14;
  float frequenza = 18.0f;        // new shapes per second

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Draws a new zig-zag at once.
  void Scatta();

 private:
  float Caso();  // -1 … 1, a cosmetic sequence of its own
  float timer_ = 0.0f;
  uint32_t stato_ = 0x2545F491u;
  std::vector<Vector3> punti_;
};

}  // namespace vc
