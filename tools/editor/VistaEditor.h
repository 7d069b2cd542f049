// VistaEditor: what the editor mode shows. The editor camera looks straight
// at the ladder from the front and glides to keep the cursor in view (three
// zoom steps); a frame in the cursor's colour marks the cursor's slot, with
// its number beside it; the overlay has a title bar (level, slot, the rung
// to create, the block description), a status line, the inspection or
// diagnostics panel, and the help line listing the keys.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace vc {

class Camera;
class Image;
class SessioneEditor;
class Text;
class TextMesh;
class Transform;

class VistaEditor : public Component {
 public:
  static constexpr float distanzaBase = 150.0f;  // camera distance at zoom 1 (about 17 slots in view)
  static constexpr int passiZoom = 3;
  static constexpr float margine = 16.0f;                 // canvas units around the panel's text
  static constexpr float altezzaMassimaPannello = 560.0f;
  static const char* const testoAiuto;           // the help line

  Ref<SessioneEditor> sessione;
  Ref<Camera> telecamera;
  Transform* cursore = nullptr;      // the slot frame
  Ref<TextMesh> numeroSlot;          // beside the frame
  Ref<Text> titolo;
  Ref<Text> stato;
  Ref<Text> pannello;                // inspection or diagnostics text
  Ref<Image> sfondoPannello;
  Ref<Text> aiuto;

  int zoom = 1;  // 1 … passiZoom

  // The level's name as the title shows it: the last part of a path, and at
  // most `lunghezzaMassimaNome` characters (the start cut off and marked "...").
  static constexpr size_t lunghezzaMassimaNome = 32;
  static std::string NomeBreve(const std::string& nome);
  // The inspection text with its True and False values coloured.
  static std::string ColoraVeroFalso(std::string testo);

  void CambiaZoom();
  // Where the camera wants to be for the cursor's slot.
  float AltezzaCamera() const;
  float DistanzaCamera() const;
  // The overlay's texts for the session's state (also used before the first frame).
  void AggiornaTesti();

  void Start() override;
  void LateUpdate() override;

 private:
  void ScalaCursore();
  float altezza_ = 0;
};

}  // namespace vc
