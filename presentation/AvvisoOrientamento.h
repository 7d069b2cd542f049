// AvvisoOrientamento: the "turn your phone" card. The game is laid out for an
// upright phone, so on a touch device (Application::IsMobilePlatform: the
// page's coarse pointer) whose screen is wider than tall the card covers
// everything — menus, play, the loading curtain — and takes every touch. In
// play it also holds the pause card open (PausaPartita::Trattieni): time
// stands still and nothing can kill the climber while the phone is on its
// side; once the phone is upright again the card goes and the pause card
// stays, so the climb resumes only when the player taps resume. A desktop
// window of any shape never shows it. The phone drawn on the card turns
// upright in a loop, or stands still for reduced motion. The run report's
// "orientation" section tells whether it is up and how often it came.
#pragma once

#include "engine/Component.h"

namespace vc {

class GameObject;
class Transform;

class AvvisoOrientamento : public Component {
 public:
  GameObject* carta = nullptr;   // the card and its veil, off while the phone is upright
  Transform* telefono = nullptr; // the drawn phone, turned by the animation

  bool isMostrato = false;
  int comparse = 0;  // times it came up

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Whether the card belongs on this screen: a touch device held wider than tall.
  static bool Serve();

 private:
  void Mostra(bool mostra);
};

}  // namespace vc
