// SuggerimentoPiolo: the looks of the card that introduces a rung kind. Mostra
// puts the kind's glyph on a tile of its colour, writes its name (the card's
// Tutorial writes the line of advice) and rings the rung itself: the ring
// goes round the rung where the play camera shows it, and the card sits
// below the ring when the rung is in the upper part of the screen (above it
// otherwise), kept inside the safe area. The ring breathes in real time (the
// game is frozen under the card) unless the player asked for reduced motion.
#pragma once

#include "core/TipoPiolo.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace vc {

class Camera;
class Canvas;
class Image;
class RectTransform;
class Text;

class SuggerimentoPiolo : public Component {
 public:
  // ---- configuration (the scene's builder) ----
  Canvas* tela = nullptr;             // the card's canvas (root)
  RectTransform* anello = nullptr;    // the ring, anchored at the canvas's bottom-left corner
  RectTransform* scheda = nullptr;    // the card, anchored at the same corner, pivot in its middle
  Text* nome = nullptr;               // the kind's name
  Image* icona = nullptr;             // the glyph
  Image* piastra = nullptr;           // its tile
  Image* bordoAnello = nullptr;       // the ring's outline (tinted with the kind's colour)
  Camera* telecamera = nullptr;       // the play camera; the main camera when none
  float asseScalaX = 0.0f;            // world x of the ladder's axis, where every rung's middle is
  float mezzaLunghezzaPiolo = 25.0f;  // world units from the rung's middle to either end
  float altezzaAnello = 150.0f;       // canvas units
  float distanza = 36.0f;             // canvas units between ring and card
  float margine = 24.0f;              // canvas units kept from the safe area's edges

  // ---- state ----
  TipoPiolo tipo = TipoPiolo::Nessuno;
  Vector3 puntoMondo{};
  bool sotto = true;  // the card is below the ring

  // The card of `tipoPiolo` for the rung at height `altezza` (world units).
  void Mostra(TipoPiolo tipoPiolo, float altezza);

  // The texts of a kind's card: its name and its line of advice ("Testi/Pioli/Incandescente[_Consiglio]").
  static std::string PercorsoNome(TipoPiolo tipo);
  static std::string PercorsoConsiglio(TipoPiolo tipo);
  void LateUpdate() override;

 private:
  void Disponi();
};

}  // namespace vc
