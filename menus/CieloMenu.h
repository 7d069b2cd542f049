// CieloMenu: the menu scene's live sky, a full-screen vertical gradient
// between a top and a bottom colour on its own canvas behind every screen.
// Its object carries the tag "CieloMenu"; the story menu tweens its two
// colours to the environment of the centred level.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/Tween.h"

#include <memory>

namespace vc {

class Image;
class Texture;
class Transform;

class CieloMenu : public Component {
 public:
  static constexpr const char* tag = "CieloMenu";

  Color coloreInAlto = Color::Rgb(64, 140, 232);
  Color coloreInBasso = Color::Rgb(176, 226, 255);

  void Awake() override;
  void SetColori(const Color& alto, const Color& basso);
  // Tweens both colours over `durata` seconds of real time (the running change stops).
  void CambiaColori(const Color& alto, const Color& basso, float durata = 0.3f);
  void CancellaTween();

  // The sky of the scene (the object tagged "CieloMenu"), or null.
  static CieloMenu* Trova();
  // Builds the sky's canvas, under every screen.
  static CieloMenu* Costruisci(Transform* padre = nullptr);

 private:
  void Dipingi();
  std::shared_ptr<Texture> texture_;
  Image* immagine_ = nullptr;
  TweenPtr tweenAlto_, tweenBasso_;
};

}  // namespace vc
