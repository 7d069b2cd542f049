/*
 * Runs a screen in two steps: first two 3D hands to choose left or right, then a carousel with the
 * skins of the chosen hand. ManoSelezionata leads to the carousel and TornaAllaSelezioneLeftRight
 * back, each through a coroutine that blocks input while the views change. Both steps share
 * tipoMano, the list of cards and caroselloInizializzato, which says whether the carousel has to
 * be built. Equipping goes through NegozioMani, and the cards are updated only afterwards.
 */
#include "menus/MenuCollections.h"

#include "core/SalvataggioVerticora.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "framework/TransizioneExtensionMethod.h"
#include "menus/BloccoDescrizioneMano.h"
#include "menus/CieloMondo.h"
#include "menus/ControllerMenu.h"
#include "menus/GestoreCarosello.h"
#include "menus/KitMenu.h"
#include "menus/SchedaCaroselloCollection.h"
#include "meta/NegozioMani.h"
#include "presentation/ManoGrafica.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "render/ui/Text.h"
#include "shell/Controller.h"

namespace vc {

// Checks that the ControllerMenu exists before asking for its instance, so the screen also works
// without one.
void MenuCollections::Interazione(bool valore) {
  if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->SetInterazione(valore);
}

void MenuCollections::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  CieloMondo::Attiva();
  if (viewSelectHand) viewSelectHand->SetActive(false);
  CreaManiSelezioneDirezione();
  ScriviConteggi();
}

// The total is the size of the save's skin list and is the same for both hands: 4 left hands owned
// out of 20 reads "4/20".
void MenuCollections::ScriviConteggi() {
  if (!controller) return;
  const SalvataggioVerticora& s = controller->salvataggio;
  const std::string totale = "/" + std::to_string(s.listaManiSbloccate.size());
  if (scrittaManiCollezionateSinistra)
    scrittaManiCollezionateSinistra->SetText(std::to_string(s.ContaManiPossedute(TipoMano::Sinistra)) + totale);
  if (scrittaManiCollezionateDestra)
    scrittaManiCollezionateDestra->SetText(std::to_string(s.ContaManiPossedute(TipoMano::Destra)) + totale);
}

// Clears both pointers after destroying, so it can be called from several places and a repeated
// call finds nothing to do.
void MenuCollections::DistruggiManiScelta() {
  if (manoSinistra) Object::Destroy(manoSinistra->GetGameObject());
  if (manoDestra) Object::Destroy(manoDestra->GetGameObject());
  manoSinistra = manoDestra = nullptr;
}

// Starts by removing the previous hands, so returning to this step shows the skins equipped now
// and never a second pair.
void MenuCollections::CreaManiSelezioneDirezione() {
  DistruggiManiScelta();
  Camera* camera = Camera::Main();
  if (!modelloManoSelezioneDirezione || !camera || !controller) return;
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  auto crea = [&](TipoMano tipo, Vector2 dove, Skin skin) -> ManoGrafica* {
    GameObject* go = InstantiateLocal(modelloManoSelezioneDirezione, nullptr);
    ManoGrafica* g = go ? go->GetComponentInChildren<ManoGrafica>() : nullptr;
    if (!g) return nullptr;
    go->SetName(tipo == TipoMano::Sinistra ? "ManoSceltaSinistra" : "ManoSceltaDestra");
    // The hands have no parent canvas, so they are placed through the camera: the position is a
    // fraction of the screen, and (0.25, 0.5) on 1080×1920 becomes pixel (270, 960) at depth
    // distanzaMani.
    go->GetTransform()->SetPosition(camera->ScreenToWorldPoint(Vector3(dove.x * w, dove.y * h, distanzaMani)));
    const float s = scalaManiScelta * KitMenu::ScalaMondo();
    // The negative x scale mirrors the model, so one template serves for both hands.
    go->GetTransform()->SetLocalScale({tipo == TipoMano::Sinistra ? -s : s, s, s});
    g->Inizializza(skin);
    g->SetTriggerAnimazione(TriggerAnimazione::IdleNegozio);
    return g;
  };
  manoDestra = crea(TipoMano::Destra, posizioneManoDestra, controller->salvataggio.manoDestraEquipaggiata);
  manoSinistra = crea(TipoMano::Sinistra, posizioneManoSinistra, controller->salvataggio.manoSinistraEquipaggiata);
}

// The hand type is stored before the routine starts because the title and the carousel are both
// chosen from it.
void MenuCollections::ManoSelezionata(TipoMano tipo) {
  if (isSelezionandoMano || !IsInterazioneAttiva()) return;
  tipoMano = tipo;
  StartRoutine(RoutineManoSelezionata());
}

// The flag and the input lock last through the 0.35 s wait, so a second tap can't start another
// change while the views are still moving.
Routine MenuCollections::RoutineManoSelezionata() {
  isSelezionandoMano = true;
  Interazione(false);
  DistruggiManiScelta();
  if (viewSelectLeftRight) TransizioneExtensionMethod::Scompari(viewSelectLeftRight, true);
  if (viewSelectHand) TransizioneExtensionMethod::Appari(viewSelectHand);
  if (!caroselloInizializzato) CreaCarosello();
  if (scrittaTitolo)
    scrittaTitolo->SetText(KitMenu::Testo(tipoMano == TipoMano::Destra ? "Testi/Collezione/Destra" : "Testi/Collezione/Sinistra"));
  co_await WaitSeconds{0.35f};
  Interazione(true);
  isSelezionandoMano = false;
}

// Card i stands for the skin with value i, so the order of listaManiSbloccate has to follow the
// Skin enum. The carousel is given the equipped skin's index when it spawns the cards. The flag is
// set only at the end: if something is missing, the next selection tries again.
void MenuCollections::CreaCarosello() {
  if (!carosello || !modelloSchedaCarosello || !controller) {
    Debug::LogWarning("MenuCollections: nessun carosello o nessuna scheda!");
    return;
  }
  const SalvataggioVerticora& s = controller->salvataggio;
  const Skin equipaggiata = tipoMano == TipoMano::Destra ? s.manoDestraEquipaggiata : s.manoSinistraEquipaggiata;
  const int n = static_cast<int>(s.listaManiSbloccate.size());
  std::vector<GameObject*> schede =
      carosello->SpawnaContenutiCarosello(modelloSchedaCarosello, n, spaziatura, static_cast<int>(equipaggiata));
  listaSchede.clear();
  for (int i = 0; i < static_cast<int>(schede.size()); ++i) {
    auto* scheda = schede[static_cast<size_t>(i)]->GetComponent<SchedaCaroselloCollection>();
    if (!scheda) continue;
    scheda->carosello = carosello;
    scheda->Inizializza(this, static_cast<Skin>(i), s.IsManoPosseduta(static_cast<Skin>(i), tipoMano), tipoMano);
    listaSchede.push_back(scheda);
  }
  EquipaggiaMano(static_cast<int>(equipaggiata));
  carosello->InizializzaCarosello();
  caroselloInizializzato = true;
}

// Visits every card, so equipping one also clears the mark on the card that had it before.
void MenuCollections::EquipaggiaMano(int skin) {
  for (int i = 0; i < static_cast<int>(listaSchede.size()); ++i) {
    if (i == skin) listaSchede[static_cast<size_t>(i)]->Equipaggia();
    else listaSchede[static_cast<size_t>(i)]->Disequipaggia();
  }
}

void MenuCollections::SelezionaSkin(Skin skin) {
  Debug::Log("Skin selezionata " + std::string(NomeSkin(skin)));
  // Saved on the device only; an unowned skin is refused (its card's button is inactive anyway).
  if (!NegozioMani::EquipaggiaSkin(skin, tipoMano, false)) return;
  EquipaggiaMano(static_cast<int>(skin));
}

void MenuCollections::ElementoInFocus(Skin skin, TipoMano tipo) {
  if (bloccoDescrizioneMano) bloccoDescrizioneMano->Imposta(skin, tipo);
}

void MenuCollections::TornaAllaSelezioneLeftRight() {
  if (isTornandoViewLeftRight || !IsInterazioneAttiva()) return;
  StartRoutine(RoutineTorna());
}

Routine MenuCollections::RoutineTorna() {
  isTornandoViewLeftRight = true;
  Interazione(false);
  if (viewSelectHand) TransizioneExtensionMethod::Scompari(viewSelectHand, true);
  CreaManiSelezioneDirezione();
  ScriviConteggi();
  if (viewSelectLeftRight) TransizioneExtensionMethod::Appari(viewSelectLeftRight);
  co_await WaitSeconds{0.35f};
  // The carousel is emptied only after the wait, so its cards stay while their view goes away.
  // Resetting the flag forces a rebuild at the next choice, which may be for the other hand; the
  // list is cleared too, as its pointers belong to the removed cards.
  caroselloInizializzato = false;
  if (carosello) carosello->CancellaCarosello();
  listaSchede.clear();
  Interazione(true);
  isTornandoViewLeftRight = false;
}

// Hides the cards and removes the hands at once, before the base class handles the exit, so they
// don't linger while the menu leaves.
void MenuCollections::Esci(bool distruggiAllUscita) {
  DistruggiManiScelta();
  for (SchedaCaroselloCollection* s : listaSchede)
    if (s) s->GetGameObject()->SetActive(false);
  CieloMondo::Disattiva();
  MenuInterfaccia::Esci(distruggiAllUscita);
}

// Repeats the cleanup for a menu destroyed without passing through Esci, since the hands are
// created without a parent and wouldn't go with it.
void MenuCollections::OnDestroy() {
  DistruggiManiScelta();
  CieloMondo::Disattiva();
}

}  // namespace vc
