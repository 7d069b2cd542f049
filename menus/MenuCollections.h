// MenuCollections: the collection. The side choice shows the two hands in
// their equipped skins with each side's owned count; a tap on one opens the
// carousel of that side's skins, centred on the equipped one, owned skins in
// colour and the others as locked silhouettes, the focused skin's name,
// rarity and side below; a tap on an owned skin equips it at once (saved on
// the device only). Back returns to the side choice, whose hands then wear
// what was chosen. The hands are showcase hands in the 3D world in front of
// the menu camera, placed under the screen's touch areas.
#pragma once

#include "core/Skin.h"
#include "core/TipoMano.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "menus/MenuInterfaccia.h"

#include <vector>

namespace vc {

class BloccoDescrizioneMano;
class GestoreCarosello;
class ManoGrafica;
class SchedaCaroselloCollection;
class Text;
struct Template;

class MenuCollections : public MenuInterfaccia {
 public:
  // ---- configuration (set by the builder) ----
  GameObject* viewSelectLeftRight = nullptr;
  GameObject* viewSelectHand = nullptr;
  Text* scrittaManiCollezionateSinistra = nullptr;
  Text* scrittaManiCollezionateDestra = nullptr;
  Text* scrittaTitolo = nullptr;
  BloccoDescrizioneMano* bloccoDescrizioneMano = nullptr;
  GestoreCarosello* carosello = nullptr;
  const Template* modelloSchedaCarosello = nullptr;
  const Template* modelloManoSelezioneDirezione = nullptr;  // a showcase hand
  Vector2 posizioneManoSinistra{0.28f, 0.5f};  // screen fractions
  Vector2 posizioneManoDestra{0.72f, 0.5f};
  float distanzaMani = 74.0f;  // world units in front of the camera
  float scalaManiScelta = 1.5f;
  float spaziatura = 3.5f;     // carousel units between cards

  // ---- state ----
  TipoMano tipoMano = TipoMano::Destra;
  // Weak: the hands' objects may go first when everything is torn down at once.
  Ref<ManoGrafica> manoSinistra;
  Ref<ManoGrafica> manoDestra;
  bool isSelezionandoMano = false;
  bool isTornandoViewLeftRight = false;
  bool caroselloInizializzato = false;
  std::vector<SchedaCaroselloCollection*> listaSchede;  // index: Skin value

  void OnCreazione() override;
  void Esci(bool distruggiAllUscita = true) override;
  void OnDestroy() override;

  void ManoSelezionata(TipoMano tipo);
  void TornaAllaSelezioneLeftRight();
  void SelezionaSkin(Skin skin);
  void EquipaggiaMano(int skin);
  void ElementoInFocus(Skin skin, TipoMano tipo);
  void CreaCarosello();
  void CreaManiSelezioneDirezione();
  void ScriviConteggi();

 private:
  Routine RoutineManoSelezionata();
  Routine RoutineTorna();
  void DistruggiManiScelta();
  void Interazione(bool valore);
};

}  // namespace vc
