// SchedaCaroselloCollection: one skin of the collection's carousel. The card
// itself is a touch area with the equipped skin's glow and, for a skin not
// owned, a padlock; its hand is a showcase hand in the 3D world that follows
// the card's place and size on the screen every frame (the menus' canvas is
// drawn over the world, so the hand cannot sit inside the card). An owned
// skin's tap equips it; an unowned one's button is inactive.
#pragma once

#include "core/Skin.h"
#include "core/TipoMano.h"
#include "menus/ElementoCarosello.h"

namespace vc {

class Bottone;
class GestoreCarosello;
class ManoGrafica;
class MenuCollections;
class Rotazione;
class Transform;
struct Template;

class SchedaCaroselloCollection : public ElementoCarosello {
 public:
  static constexpr float kLarghezza = 420.0f, kAltezza = 640.0f;  // canvas units
  static constexpr float kDistanzaMano = 74.0f;                   // world units in front of the camera

  // ---- configuration (set by the builder) ----
  Bottone* bottone = nullptr;
  GameObject* bloccoLock = nullptr;
  GameObject* fascioLuce = nullptr;
  const Template* modelloMano = nullptr;
  float scalaMano = 1.4f;

  // ---- state ----
  MenuCollections* menuCollections = nullptr;
  GestoreCarosello* carosello = nullptr;
  ManoGrafica* manoGrafica = nullptr;  // a world object, destroyed with the card
  Rotazione* rotazione = nullptr;
  Skin skin = Skin::Normale;
  TipoMano tipoMano = TipoMano::Destra;
  bool posseduta = false;

  static GameObject* Costruisci(Transform* padre, float unita);

  void Inizializza(MenuCollections* menu, Skin skin, bool posseduta, TipoMano tipoMano);
  void Equipaggia();
  void Disequipaggia();
  void ImpostaDirezione();
  void FocusElemento(bool parametroUno = false) override;
  void UnfocusElemento(bool parametroUno = false) override;

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Premuta();
};

}  // namespace vc
