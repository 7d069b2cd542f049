// BloomLineRenderer: a glowing line (the rocket's flash, a live rung's
// crackle) on the line renderer of its object. The line is one colour whose
// ends fade out over falloffAlfa of its length; Appari and Scompari fade the
// colour's alpha in and out (the object is activated at the start of an
// appear and deactivated at the end of a disappear); with lampeggia the
// width pulses between two values along a curve.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/CurvaAnimazione.h"

#include <functional>
#include <memory>

namespace vc {

class LineRenderer;
class Tween;

class BloomLineRenderer : public Component {
 public:
  using Azione = std::function<void()>;

  // ---- configuration (editor-set) ----
  LineRenderer* lineRenderer = nullptr;  // the one on the same object when left empty
  bool bloccaModifiche = false;  // editor edits do not re-apply the options
  bool nonCambiareAlfa = false;  // keep the line's own alpha keys
  float spessore = 10.0f;        // width multiplier
  Color colore = Color::White();  // its alpha is animated
  float falloffAlfa = 0.2f;      // fraction of the length over which the ends fade
  bool lampeggia = false;        // pulse the width
  float spessoreMinimoLampeggia = 8.0f;
  float spessoreMassimoLampeggia = 10.0f;
  float velocitaLampeggia = 0.0f;  // pulse cycles per second
  CurvaPtr curvaLampeggia;         // pulse shape over one cycle (linear without one)

  // ---- state ----
  Color coloreIniziale = Color::White();  // the colour as authored
  float fase = 0.0f;                      // of the pulse, [0, 1]
  bool isAppearing = false;
  bool isDisappearing = false;

  void Awake() override;
  void Update() override;

  // Gradient of `colore` (alpha keys: the line's own, or the fade at both
  // ends) and the width multiplier `spessore`.
  void ApplicaOpzioni();
  // Fades the line in over `durata` seconds, then runs `callback`; ignored
  // while appearing or when the object is already active.
  void Appari(float durata = 0.2f, Azione callback = {});
  // Fades it out over `durata` seconds, deactivates it, then runs `callback`; ignored while disappearing.
  void Scompari(float durata = 0.5f, Azione callback = {});
  // What an edit of the fields does: re-applies (unless bloccaModifiche) and
  // takes the colour as the authored one.
  void ModificatoInEditor();

 private:
  std::shared_ptr<Tween> tweenAppari_;
  std::shared_ptr<Tween> tweenScompari_;
};

}  // namespace vc
