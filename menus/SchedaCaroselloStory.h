// SchedaCaroselloStory: one story level on the story menu's carousel — a
// thick rounded slab in the colours of the level's environment, its number
// large, the stars won, a diamond for a perfect result, a boss marker on boss
// levels, a play disc on the next level to play and a padlock on levels not
// yet reachable. A tap on an open card starts its level; a tap on a locked
// one only plays the locked sound; a tap that ends a drag of the carousel
// does nothing.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Math.h"
#include "menus/ElementoCarosello.h"

#include <array>
#include <memory>

namespace vc {

class Bottone;
class GameObject;
class GestoreCarosello;
class Image;
class Livello;
class MenuStory;
class ProgressoLivello;
class Text;
class Transform;

class SchedaCaroselloStory : public ElementoCarosello {
 public:
  // ---- configuration (set by the card's builder) ----
  Text* scritta = nullptr;
  Bottone* bottone = nullptr;
  Image* sfondo = nullptr;
  Image* fondoInBasso = nullptr;  // the lower band, in the environment's second colour
  Color coloreBloccato = Color::Rgb(120, 128, 150);
  std::array<GameObject*, 3> stelline{};
  GameObject* iconaPlay = nullptr;
  GameObject* lucchetto = nullptr;
  GameObject* boss = nullptr;
  float distanzaStelline = 120.0f;  // canvas units between two stars
  GameObject* diamante = nullptr;
  AudioClipPtr suonoCambiaElemento;
  GestoreCarosello* carosello = nullptr;  // whose coasting a tap stops

  // ---- state ----
  MenuStory* menu = nullptr;
  int numeroLivello = 0;  // 1-based
  std::shared_ptr<Livello> datiLivello;
  bool isBloccato = false;
  bool isDaGiocare = false;
  int stelleMostrate = 0;

  void Inizializza(MenuStory* menuStory, std::shared_ptr<Livello> livello, const ProgressoLivello& progressoLivello,
                   bool bloccato, int numero, bool livelloDaGiocare = false);
  void FocusElemento(bool parametroUno = true) override;
  void UnfocusElemento(bool parametroUno = false) override;
  void SetLocked(bool) {}

  // The card's template: a plain node (carousel units) over a canvas-unit layout scaled by 1 / unita.
  static GameObject* Costruisci(Transform* padre, float unita);

  static constexpr float kLarghezza = 600.0f, kAltezza = 820.0f;  // canvas units

 private:
  void Premuta();
};

}  // namespace vc
