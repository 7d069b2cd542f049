/*
 * Registers the menu screens' templates and builds the root that each screen stands on. Registra
 * calls the per-screen functions, which pass a builder to RegistraSchermata to be stored under the
 * name that belongs to its TipoMenu. When a builder runs, CreaRadice calls NuovaRadice, adds the
 * screen component and then calls PreparaRadice, which looks up the Canvas and so must come after
 * NuovaRadice.
 */
#include "scenes/menu/SchermateMenu.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "framework/Transizione.h"
#include "menus/ControllerMenu.h"
#include "menus/MenuInterfaccia.h"
#include "render/ui/Canvas.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/RectTransform.h"

namespace vc {

void SchermateMenu::Registra() {
  // One line per screen, in the order of TipoMenu. (Screens of the menus and post-game screens:)
  RegistraSchermataOptions();
  RegistraSchermataStory();
  RegistraSchermataArcade();
  RegistraSchermataRace();
  RegistraSchermataLeaderboard();
  RegistraSchermataPostStory();
  RegistraSchermataPostArcade();
  RegistraSchermataPostRace();
  RegistraSchermataMain();

  // (Shop, collection, achievements:)
  RegistraSchermataShop();
  RegistraSchermataCollection();
  RegistraSchermataAchievement();
}

void SchermateMenu::RegistraSchermata(TipoMenu tipoMenu, std::function<GameObject*(Transform* padre)> costruisci) {
  Templates::Register(ControllerMenu::NomeTemplate(tipoMenu), std::move(costruisci));
}

GameObject* SchermateMenu::NuovaRadice(const char* nome, Transform* padre) {
  GameObject* radice = GameObject::Create(nome, padre);
  auto* canvas = radice->AddComponent<Canvas>();
  canvas->SetReferenceResolution(Vector2(larghezzaRiferimento, altezzaRiferimento));
  // Zero matches the width alone: a 1080 x 2400 display keeps the 1080 units across and gains
  // height, so layouts should anchor to the top or bottom edge.
  canvas->SetMatchWidthOrHeight(0.0f);
  canvas->SetSortingOrder(10);
  radice->AddComponent<CanvasGroup>();  // the transition fades the whole screen
  RectTransform::Of(radice);
  return radice;
}

void SchermateMenu::PreparaRadice(GameObject* radice, MenuInterfaccia* schermata, TipoMenu tipoMenu) {
  schermata->tipoMenu = tipoMenu;
  schermata->canvas = radice->GetComponent<Canvas>();
  auto* t = radice->AddComponent<Transizione>();
  t->ENTRATA = true;
  t->USCITA = true;
  t->animazioneEntrata.OPACITA = true;
  // Zero is the far end of both fades: the entrance starts from it and the exit goes down to it.
  t->animazioneEntrata.opacita.opacita = 0.0f;
  t->animazioneEntrata.opacita.parametri = ParametriAnimazione(0.0f, 0.25f);
  t->animazioneUscita.OPACITA = true;
  t->animazioneUscita.opacita.opacita = 0.0f;
  t->animazioneUscita.opacita.parametri = ParametriAnimazione(0.0f, 0.2f);
}

}  // namespace vc
