/*
 * Moves a node by adding a curve-scaled offset to a stored start pose. PrendiPosaIniziale has to
 * run before Applica or Riposo, because both rebuild the position from that pose; offsets
 * therefore do not add up from one call to the next.
 */
#include "framework/Muovi.h"

#include "engine/GameObject.h"
#include "render/ui/RectTransform.h"

namespace vc {

Muovi::Muovi() {
  velocita = 5.0f;
  SetCurva(CurvaOscillazione());  // what a freshly added component gets from the authoring tools
}

void Muovi::PrendiPosaIniziale() {
  Transform* t = GetTransform();
  inizio_ = isLocale ? t->LocalPosition() : t->Position();
  rect_ = GetComponent<RectTransform>();
  if (RectTransform* r = rect_.Get()) inizioAncorato_ = r->AnchoredPosition();
}

void Muovi::Applica(float v) {
  Transform* t = GetTransform();
  if (IsTraDuePunti()) {
    Transform* a = posizioneIniziale.Get();
    Transform* b = posizioneFinale.Get();
    // Both points are read on each call, so the path follows them if they move. With either one
    // missing the node stays put.
    if (a && b) t->SetPosition(a->Position() + (b->Position() - a->Position()) * v);
    return;
  }
  if (RectTransform* r = rect_.Get()) {
    // A rectangle takes precedence over isLocale.
    r->SetAnchoredPosition(inizioAncorato_ + Vector2(vettoreMovimento) * v);
  } else if (isLocale) {
    t->SetLocalPosition(inizio_ + vettoreMovimento * v);
  } else {
    t->SetPosition(inizio_ + vettoreMovimento * v);
  }
}

void Muovi::Riposo() {
  Transform* t = GetTransform();
  if (IsTraDuePunti()) {
    if (Transform* a = posizioneIniziale.Get()) t->SetPosition(a->Position());
    return;
  }
  if (RectTransform* r = rect_.Get()) {
    r->SetAnchoredPosition(inizioAncorato_);
  } else if (isLocale) {
    t->SetLocalPosition(inizio_);
  } else {
    t->SetPosition(inizio_);
  }
}

}  // namespace vc
