/*
 * Tracks one touch and turns its movement into enter, press, keep, exit, long-press and drag
 * events. Inizializza takes the start positions and raises the first events; Aggiorna then samples
 * the pixel once per update and derives the world and screen points from that cached value. Each
 * ray test leaves its result in hitUltimoRaggio_, which ApplicaHit compares with isOnOggetto to
 * find the edges. Handlers run in the middle of these steps and may end the touch, so isDistrutto
 * is tested again after them.
 */
#include "framework/Tocco.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/Touchable.h"
#include "render/Camera.h"

#include <string>

namespace vc {

Tocco::Tocco(Touchable* touchable, int id, TipoTocco tipo, const Vector3& posizioneVirtualeIniziale)
    : fingerId(id), tipoTocco(tipo), posizioneVirtuale(posizioneVirtualeIniziale) {
  SetTouchable(touchable);
}

void Tocco::SetTouchable(Touchable* touchable) {
  touchable_.Reset(touchable);
  oggetto = touchable ? touchable->GetGameObject() : nullptr;
  transformOggetto = touchable ? touchable->GetTransform() : nullptr;
}

bool Tocco::IsOverUI() const {
  switch (tipoTocco) {
    case TipoTocco::Mouse: return Input::IsPointerOverUI(fingerId);
    case TipoTocco::Touch: {
      // The UI query wants the touch's place in the current list, not its finger id; a negative
      // index means the touch is gone and counts as not over the UI.
      const int indice = Input::TouchIndex(fingerId);
      return indice >= 0 && Input::IsPointerOverUI(indice);
    }
    case TipoTocco::Virtuale: break;
  }
  return false;
}

float Tocco::VelocitaMediaScreen() const { return tempoTocco > 0.0f ? distanzaPercorsaScreen / tempoTocco : 0.0f; }
float Tocco::VelocitaMediaWorld() const { return tempoTocco > 0.0f ? distanzaPercorsaWorld / tempoTocco : 0.0f; }

void Tocco::SetPosizioneVirtuale(const Vector3& posizione, bool usaPosizioneWorld) {
  Touchable* t = GetTouchable();
  posizioneVirtuale = usaPosizioneWorld && t ? t->WorldInPixel(posizione) : posizione;
}

Vector3 Tocco::GetPixelPosition() const {
  switch (tipoTocco) {
    case TipoTocco::Touch: {
      const Touch* t = Input::FindTouch(fingerId);
      return t ? Vector3(t->position, 0.0f) : Vector3(0.0f);
    }
    case TipoTocco::Mouse: return Vector3(Input::MousePosition(), 0.0f);
    case TipoTocco::Virtuale: break;
  }
  return posizioneVirtuale;
}

Vector3 Tocco::GetScreenPosition(bool usaPosizionePixelInCache) const {
  Touchable* t = GetTouchable();
  const Vector3 pixel = usaPosizionePixelInCache ? posizionePixel : GetPixelPosition();
  return t ? t->PixelInScreen(pixel) : Vector3(0.0f);
}

Vector3 Tocco::GetWorldPosition(bool usaPosizionePixelInCache, bool controllaSeIsOnOggetto) {
  Touchable* t = GetTouchable();
  if (!t) return posizioneWorld;
  const Vector3 pixel = usaPosizionePixelInCache ? posizionePixel : GetPixelPosition();
  // Raggio writes the point only on a hit, so starting from the last world position makes a miss
  // return that position.
  Vector3 punto = posizioneWorld;
  RaycastHit hit;
  const bool colpito = t->Raggio(pixel, IsOverUI(), punto, &hit);
  // With a 2D collider Raggio leaves this hit unfilled, so the collider test keeps the stored 3D
  // information from being overwritten.
  if (colpito && hit.collider) informazioniRaycast = hit;
  if (controllaSeIsOnOggetto) hitUltimoRaggio_ = colpito;
  return punto;
}

bool Tocco::CheckDoubleTap() const {
  Touchable* t = GetTouchable();
  if (!t) return false;
  const Vector2 qui(posizioneScreen);
  for (const auto& istanza : t->listaIstanzeTap)
    if (glm::distance(istanza->posizioneScreen, qui) < t->sogliaDistanzaDoubleTap) return true;
  return false;
}

void Tocco::Cancella() {
  // Stamped before the event so that an onCancel handler can already read the end time.
  tempoFineTocco = static_cast<float>(Time::RealtimeSinceStartup());
  if (Touchable* t = GetTouchable()) t->Solleva(t->eventiTocco.onCancel, *this, "onCancel", true);
}

void Tocco::ApplicaHit(bool hit) {
  Touchable* t = GetTouchable();
  // Only changes raise events. On entry the flag is set after the handler, so onEnter still sees
  // isOnOggetto false; on exit it is cleared first.
  if (hit && !isOnOggetto) {
    if (t && t->onEnterContaComePremuto) oggettoPremuto = true;
    if (t) t->Solleva(t->eventiTocco.onEnter, *this, "onEnter", false);
    isOnOggetto = true;
  } else if (!hit && isOnOggetto) {
    isOnOggetto = false;
    if (t) t->Solleva(t->eventiTocco.onExit, *this, "onExit", false);
  }
}

void Tocco::Inizializza() {
  Touchable* t = GetTouchable();
  tempoInizioTocco = static_cast<float>(Time::RealtimeSinceStartup());
  // The pixel must be cached first: the world and screen calls below pass true and read it instead
  // of asking the input again.
  posizioneInizialePixel = posizionePixel = GetPixelPosition();
  posizioneInizialeWorld = posizioneWorld = GetWorldPosition(true, true);
  if (transformOggetto) offsetToccoInizialeWorld = transformOggetto->Position() - posizioneInizialeWorld;
  posizioneInizialeScreen = posizioneScreen = GetScreenPosition(true);
  if (t && transformOggetto) {
    Vector3 oggettoScreen(0.0f);
    if (Camera* cam = t->GetTelecamera()) oggettoScreen = cam->WorldToViewportPoint(transformOggetto->Position());
    oggettoScreen.z = transformOggetto->Position().z;
    offsetToccoInizialeScreen = oggettoScreen - posizioneInizialeScreen;
  }
  if (hitUltimoRaggio_ && !isOnOggetto) {
    if (t && !t->onPressNonChiamaOnEnter) t->Solleva(t->eventiTocco.onEnter, *this, "onEnter", false);
    // Set even when onPressNonChiamaOnEnter suppresses the event; otherwise the next ApplicaHit
    // would raise a late onEnter.
    isOnOggetto = true;
  }
  if (isOnOggetto) {
    oggettoPremuto = true;
    if (t) t->Solleva(t->eventiTocco.onPress, *this, "onPress", false);
  }
  inizializziato = true;
}

void Tocco::Aggiorna() {
  Touchable* t = GetTouchable();
  if (!t) return;
  posizionePixel = GetPixelPosition();
  deltaPosizioneWorldFramePrecedente = deltaPosizioneWorld;
  const Vector3 world = GetWorldPosition(true, true);
  deltaPosizioneWorld = world - posizioneWorld;
  deltaPosizioneWorldSmooth = (deltaPosizioneWorldFramePrecedente + deltaPosizioneWorld) * 0.5f;
  posizioneWorld = world;
  distanzaPercorsaWorld += glm::length(deltaPosizioneWorld);

  deltaPosizioneScreenFramePrecedente = deltaPosizioneScreen;
  const Vector3 screen = GetScreenPosition(true);
  deltaPosizioneScreen = screen - posizioneScreen;
  deltaPosizioneScreenSmooth = (deltaPosizioneScreenFramePrecedente + deltaPosizioneScreen) * 0.5f;
  posizioneScreen = screen;
  // This sums the path, not the displacement: moving 0.02 out and 0.02 back adds 0.04, which is
  // what the swipe test measures.
  distanzaPercorsaScreen += glm::length(deltaPosizioneScreen);

  ApplicaHit(hitUltimoRaggio_);
  if (isDistrutto) return;  // a handler ended it

  tempoTocco += t->deltaTime;
  t->Solleva(t->eventiTocco.onKeep, *this, "onKeep", false);
  if (isDistrutto || !oggettoPremuto) return;

  // Tested before the drag, so a long press can still turn into a drag, but a touch that has
  // dragged can no longer become a long press.
  if (!hasLongPressed && !hasDragged && tempoTocco >= t->sogliaTempoLongPress) {
    hasLongPressed = true;
    t->Solleva(t->eventiTocco.onLongPress, *this, "onLongPress", true);
    if (isDistrutto) return;
  }
  if (deltaPosizioneScreen == Vector3(0.0f)) return;
  // Measured from the start point. A finger that returns within the threshold stops raising
  // onDrag, yet hasDragged stays true and onBeginDrag is not repeated.
  if (glm::distance(posizioneScreen, posizioneInizialeScreen) > t->sogliaDistanzaDrag) {
    if (!hasDragged) {
      hasDragged = true;
      t->Solleva(t->eventiTocco.onBeginDrag, *this, "onBeginDrag", true);
      if (isDistrutto) return;
    }
    t->Solleva(t->eventiTocco.onDrag, *this, "onDrag", true);
  }
}

}  // namespace vc
