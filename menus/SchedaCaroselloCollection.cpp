/*
 * Shows one hand skin as a carousel card, with the hand itself a separate object in the 3D world.
 * Costruisci makes the card, Inizializza binds it to a skin and spawns the hand, and LateUpdate
 * keeps the hand over the card. As the hand is created without a parent, OnEnable, OnDisable and
 * OnDestroy have to pass the card's own changes on to it. The card's button feeds taps to the menu
 * and drags to the carousel.
 */
#include "menus/SchedaCaroselloCollection.h"

#include "engine/GameObject.h"
#include "menus/MenuInterfaccia.h"

#include <algorithm>
#include "engine/Template.h"
#include "framework/Bottone.h"
#include "framework/Rotazione.h"
#include "framework/TransizioneExtensionMethod.h"
#include "menus/GestoreCarosello.h"
#include "menus/IconeMenu.h"
#include "menus/KitMenu.h"
#include "menus/MenuCollections.h"
#include "presentation/ManoGrafica.h"
#include "render/Camera.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/SuoniGioco.h"
#include "services/VibrationManager.h"

namespace vc {

GameObject* SchedaCaroselloCollection::Costruisci(Transform* padre, float unita) {
  GameObject* radice = GameObject::Create("SchedaCollection", padre);
  auto* s = radice->AddComponent<SchedaCaroselloCollection>();
  RectTransform* contenuto = KitMenu::Rettangolo("Contenuto", radice->GetTransform(), {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza});
  // The content is laid out in canvas units and shrunk to the carousel's: with unita at 100, the
  // 400-wide glow becomes 4 units wide.
  contenuto->GetTransform()->SetLocalScale(Vector3(1.0f / unita));
  Transform* c = contenuto->GetTransform();
  Image* area = KitMenu::Forma("Area", c, {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza}, Color(1, 1, 1, 0.0f), 60);
  // The area is drawn with zero alpha, yet it must still catch touches across the whole card.
  area->SetRaycastTarget(true);
  // The equipped skin stands on a glowing disc.
  Image* luce = KitMenu::Forma("FascioLuce", c, {0.5f, 0.5f}, {0, -kAltezza * 0.5f + 50}, {400, 100}, Color(1, 0.9f, 0.45f, 0.75f), 55);
  KitMenu::Scritta("Scritta", luce->GetTransform(), {0.5f, 0.5f}, {0, 0}, {360, 76}, KitMenu::Testo("Testi/Collezione/Equipaggiata"),
                   KitMenu::kPiccolo, KitMenu::Inchiostro(), false);
  KitMenu::Pop(luce->GetGameObject());
  s->fascioLuce = luce->GetGameObject();
  // Starts hidden, since Equipaggia only plays the appear transition on an inactive glow.
  s->fascioLuce->SetActive(false);
  Image* lucchetto = KitMenu::Forma("Lucchetto", c, {0.5f, 0.5f}, {0, -kAltezza * 0.5f + 50}, {130, 130}, Color(0.05f, 0.07f, 0.18f, 0.6f), 65);
  KitMenu::Icona("Icona", lucchetto->GetTransform(), {0, 0}, 84, TipoIcona::Lucchetto, KitMenu::Bianco());
  s->bloccoLock = lucchetto->GetGameObject();
  s->bottone = contenuto->GetGameObject()->AddComponent<Bottone>();
  return radice;
}

// Call it once per card: the hand is spawned only if missing, but each call adds another Rotazione
// and another set of button handlers.
void SchedaCaroselloCollection::Inizializza(MenuCollections* menu, Skin nuovaSkin, bool possedutaOra, TipoMano tipo) {
  menuCollections = menu;
  skin = nuovaSkin;
  posseduta = possedutaOra;
  tipoMano = tipo;
  if (!manoGrafica && modelloMano) {
    GameObject* mano = InstantiateLocal(modelloMano, nullptr);
    manoGrafica = mano ? mano->GetComponentInChildren<ManoGrafica>() : nullptr;
  }
  if (manoGrafica) {
    manoGrafica->Inizializza(skin);
    manoGrafica->SetOscurata(!posseduta);
    manoGrafica->SetTriggerAnimazione(TriggerAnimazione::IdleNegozio);
    rotazione = manoGrafica->GetGameObject()->AddComponent<Rotazione>();
    rotazione->rotazione = Vector3(0, 0.6f, 0);
    // The spin waits for FocusElemento, so only a focused card's hand turns.
    rotazione->isPlaying = false;
  }
  ImpostaDirezione();
  if (bloccoLock) bloccoLock->SetActive(!posseduta);
  if (!bottone) return;
  // An unowned skin keeps its button disabled and gets no handlers; its hand is shown darkened
  // under the lock.
  if (!posseduta) {
    bottone->Disattiva(true);
    return;
  }
  bottone->callback.onTap.Add([this] { Premuta(); });
  bottone->callback.onBeginDrag.Add([this] {
    if (carosello) carosello->IniziaTrascinamento();
  });
  bottone->callback.onEndDrag.Add([this] {
    if (carosello) carosello->TerminaTrascinamento();
  });
}

void SchedaCaroselloCollection::Premuta() {
  // Comes before the checks, so a gliding carousel stops even when the tap is then ignored.
  if (carosello) carosello->CancellaTweenInerzia();
  if (bottone && bottone->HasDragged()) return;  // the release of a drag is not a tap
  if (menuCollections && MenuInterfaccia::IsInterazioneAttiva()) menuCollections->SelezionaSkin(skin);
}

void SchedaCaroselloCollection::ImpostaDirezione() {
  if (!manoGrafica) return;
  const float s = scalaMano;
  // A negative x scale mirrors the model, so one template serves both left and right hands.
  manoGrafica->GetGameObject()->GetTransform()->SetLocalScale({tipoMano == TipoMano::Sinistra ? -s : s, s, s});
  manoGrafica->SetTriggerAnimazione(TriggerAnimazione::IdleNegozio);
}

void SchedaCaroselloCollection::Equipaggia() {
  // The active check keeps a repeated call from replaying the transition; Disequipaggia does the
  // same the other way.
  if (fascioLuce && !fascioLuce->ActiveSelf()) TransizioneExtensionMethod::Appari(fascioLuce);
}

void SchedaCaroselloCollection::Disequipaggia() {
  if (fascioLuce && fascioLuce->ActiveSelf()) TransizioneExtensionMethod::Scompari(fascioLuce, true);
}

void SchedaCaroselloCollection::FocusElemento(bool parametroUno) {
  if (rotazione) rotazione->isPlaying = true;
  if (menuCollections) menuCollections->ElementoInFocus(skin, tipoMano);
  // The flag governs only the vibration and the sound; the spin and the notice to the menu happen
  // either way.
  if (parametroUno) {
    VibrationManager::Instance()->VibraMedium(true, 0);
    AudioManagerExtensionMethod::Play(SuoniGioco::Clip("UI_CambiaElemento"));
  }
}

void SchedaCaroselloCollection::UnfocusElemento(bool) {
  if (rotazione) rotazione->isPlaying = false;
  // Clears the angle left by the spin, so the hand faces its starting way again.
  if (manoGrafica) manoGrafica->GetGameObject()->GetTransform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

// The hand stands where the card is on the screen, as large as the card is drawn.
void SchedaCaroselloCollection::LateUpdate() {
  Camera* camera = Camera::Main();
  if (!manoGrafica || !camera) return;
  Transform* t = GetTransform();
  // The card's position is used directly as screen coordinates, and ScreenToWorldPoint turns it
  // into a world point at depth kDistanzaMano.
  const Vector3 schermo = t->Position();
  Transform* mano = manoGrafica->GetGameObject()->GetTransform();
  // The hand's origin is at its wrist: it stands a little above the card's centre, over the glow.
  const float f = scalaMano * std::min(t->LocalScale().x, 1.5f) * KitMenu::ScalaMondo();
  // The lift is multiplied by f, so it stays in proportion to the hand as the card grows or
  // shrinks.
  mano->SetPosition(camera->ScreenToWorldPoint(Vector3(schermo.x, schermo.y, kDistanzaMano)) + Vector3(0, 3.0f * f, 0));
  // This replaces the scale set by ImpostaDirezione, so the mirroring is repeated here. The card's
  // part in f stops at 1.5: a card scale of 1.2 counts as 1.2, one of 2.0 as 1.5.
  mano->SetLocalScale({tipoMano == TipoMano::Sinistra ? -f : f, f, f});
}

void SchedaCaroselloCollection::OnEnable() {
  // Null until Inizializza has spawned the hand, so enabling the card earlier does nothing.
  if (manoGrafica) {
    manoGrafica->GetGameObject()->SetActive(true);
    ImpostaDirezione();
  }
}

void SchedaCaroselloCollection::OnDisable() {
  // Without this the hand would stay visible in the world after its card is switched off.
  if (manoGrafica) manoGrafica->GetGameObject()->SetActive(false);
}

void SchedaCaroselloCollection::OnDestroy() {
  if (manoGrafica) Object::Destroy(manoGrafica->GetGameObject());
  manoGrafica = nullptr;
}

}  // namespace vc
