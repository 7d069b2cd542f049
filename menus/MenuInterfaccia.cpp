/*
 * Runs the shared life of a menu screen: one-time setup, showing, hiding and closing. Start and
 * Entra both pass through AssicuraCreato, so the setup happens once whichever of them comes first.
 * With a transition on the screen's object, showing and hiding are left to it and the follow-up
 * work waits in its callbacks; without one the object is switched on, switched off or destroyed
 * directly.
 */
#include "menus/MenuInterfaccia.h"

#include "engine/GameObject.h"
#include "framework/Transizione.h"
#include "menus/ControllerMenu.h"
#include "render/Camera.h"
#include "render/ui/Canvas.h"
#include "shell/Controller.h"

namespace vc {

namespace {
Component* TelecameraPrincipale() { return Camera::Main(); }
}  // namespace

void MenuInterfaccia::Start() { AssicuraCreato(); }

void MenuInterfaccia::AssicuraCreato() {
  if (creato_) return;
  // Raised before the call, so a setup that leads back here returns at once instead of running
  // twice.
  creato_ = true;
  OnCreazione();
}

void MenuInterfaccia::OnCreazione() {
  creato_ = true;
  controller = Controller::IsCreato() ? Controller::Instance() : nullptr;
  // A canvas chosen by the builder wins; the root's own is the fallback.
  if (!canvas) canvas = GetGameObject()->GetComponent<Canvas>();
  if (canvas) {
    canvas->SetWorldCamera(TelecameraPrincipale());
    // A canvas with its own transition appears through it.
    if (canvas->GetGameObject() != GetGameObject() && canvas->GetGameObject()->GetComponent<Transizione>())
      canvas->GetGameObject()->SetActive(false);
  }
  for (Canvas* c : listaCanvasIniettaCamera)
    if (c) c->SetWorldCamera(TelecameraPrincipale());
  transizione = GetGameObject()->GetComponent<Transizione>();
}

void MenuInterfaccia::SetMenuPadre(MenuInterfaccia* menu) { menuPadre.Reset(menu); }

void MenuInterfaccia::Entra(MenuInterfaccia* menuChiamante) {
  AssicuraCreato();
  // A null caller leaves the earlier parent in place, so a screen shown again still knows where to
  // return.
  if (menuChiamante) menuPadre.Reset(menuChiamante);
  if (transizione) {
    transizione->Appari([] {
      if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->SetInterazione(true);
    });
  } else {
    GetGameObject()->SetActive(true);
    if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->SetInterazione(true);
  }
}

void MenuInterfaccia::Esci(bool distruggiAllUscita) {
  if (transizione) {
    // Held weakly because the object may be gone by the time the exit animation ends.
    Ref<GameObject> oggetto(GetGameObject());
    transizione->Scompari(true, [oggetto, distruggiAllUscita] {
      if (distruggiAllUscita)
        if (GameObject* go = oggetto.Get()) Object::Destroy(go);
    });
    return;
  }
  if (distruggiAllUscita) Object::Destroy(GetGameObject());
  else GetGameObject()->SetActive(false);
}

void MenuInterfaccia::Chiudi() {
  // The parent is still set while the router works, and is forgotten only afterwards.
  ControllerMenu::Instance()->ChiudiMenu(this);
  menuPadre.Reset(nullptr);
}

float MenuInterfaccia::TempoEntrata() const {
  return transizione ? transizione->animazioneEntrata.TempoAnimazioneTotale() : 0.0f;
}

float MenuInterfaccia::TempoUscita() const {
  return transizione ? transizione->animazioneUscita.TempoAnimazioneTotale() : 0.0f;
}

bool MenuInterfaccia::IsInterazioneAttiva() {
  // Without a router nothing can switch touches off, so actions are allowed.
  return !ControllerMenu::IsCreato() || ControllerMenu::Instance()->interazioneAttiva;
}

void MenuInterfaccia::TornaAllaHome(Modalita modalitaUscita) {
  if (!IsInterazioneAttiva() || !controller) return;
  controller->CambiaScena(TipoMenu::Main);
  controller->modalitaDalQualeSiamoUsciti = modalitaUscita;
}

void MenuInterfaccia::ApriShopSopra() {
  if (!IsInterazioneAttiva()) return;
  ControllerMenu::Instance()->CambiaMenu(TipoMenu::Shop, this, true, false);
}

}  // namespace vc
