// SchedaCaroselloMain: one destination of the main menu's carousel — a big
// slab in the destination's colour with its icon and label, a badge when a
// daily diamond waits, and, while the star total is short of what unlocks it,
// a padlock with "total/needed ★" instead of the icon and label, and a button
// that refuses. A focused card swings gently.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Math.h"
#include "menus/DatiSchedaCaroselloMain.h"
#include "menus/ElementoCarosello.h"

namespace vc {

class Bottone;
class GameObject;
class GestoreCarosello;
class Image;
class MenuMain;
class Pendolo;
class Text;
class Transform;

class SchedaCaroselloMain : public ElementoCarosello {
 public:
  // ---- configuration (set by the card's builder) ----
  Color coloreBloccato = Color::Rgb(120, 128, 150);
  Image* sfondo = nullptr;
  Image* labbro = nullptr;
  Image* icona = nullptr;
  GameObject* gruppoBloccato = nullptr;
  GameObject* badge = nullptr;
  Text* scritta = nullptr;
  Text* scrittaStelleNecessarie = nullptr;
  Bottone* bottone = nullptr;
  Pendolo* scriptPendolo = nullptr;
  AudioClipPtr suonoCambiaElemento;
  GestoreCarosello* carosello = nullptr;

  // ---- state ----
  TipoMenu destinazione = TipoMenu::Story;
  MenuMain* menu = nullptr;
  DatiSchedaCaroselloMain dati;
  bool isBloccato = false;

  void Inizializza(MenuMain* menuMain, const DatiSchedaCaroselloMain& datiScheda, bool notifica, int stelleTotali);
  void Sblocca();
  void SetNotifica(bool notifica);
  void FocusElemento(bool parametroUno = false) override;
  void UnfocusElemento(bool parametroUno = false) override;

  static GameObject* Costruisci(Transform* padre, float unita);
  static constexpr float kLarghezza = 620.0f, kAltezza = 860.0f;  // canvas units

 private:
  void Premuta();
};

}  // namespace vc
