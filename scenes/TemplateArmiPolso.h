// The wrist pieces of a climbing hand: the watch with its three faces (the
// race chronometer's digits, the bomb's dynamite sticks and fuse, the boss
// fight's rocket launcher with its plug and missile path), and the missile
// template ("Boss/Missile") the launchers' pools copy.
//
// Layout (world units, the hand object's frame): the watch node is put on
// the wrist by the hand graphics every frame; its face looks at the camera
// (−Z), the launcher's tube points up the ladder from the top of the face.
#pragma once

namespace vc {

class OrologioDaPolso;
class Transform;
struct Template;

class TemplateArmiPolso {
 public:
  TemplateArmiPolso() = delete;

  static constexpr const char* percorsoMissile = "Boss/Missile";

  static void Registra();
  static const Template* TemplateMissile();
  // The watch of a hand, hidden until a face is shown.
  static OrologioDaPolso* CostruisciOrologio(Transform* mano);
};

}  // namespace vc
