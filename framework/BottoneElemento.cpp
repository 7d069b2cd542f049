/*
 * Stores the rest values of one button part and picks the value each look should reach.
 * RegistraValoriIniziali has to run while the part is at rest, because the release, cancel and
 * activate looks all return to what it stored.
 */
#include "framework/BottoneElemento.h"

#include "engine/GameObject.h"
#include "render/ui/UiGraphic.h"

namespace vc {

BottoneElemento::BottoneElemento(GameObject* o) {
  if (!o) return;
  nome = o->Name();
  oggetto = o;
  graphic = o->GetComponent<UiGraphic>();
  RegistraValoriIniziali();
  // Colour is read only here, not in RegistraValoriIniziali, so a part filled in field by field
  // keeps the rest colour it was configured with.
  if (UiGraphic* g = graphic.Get()) colore.valoreIniziale = g->GetColor();
}

void BottoneElemento::RegistraValoriIniziali() {
  GameObject* o = oggetto.Get();
  if (!o) return;
  Transform* t = o->GetTransform();
  UiGraphic* g = graphic.Get();
  // In size mode the rest value is a UI size, in the same units as the target Anima passes to
  // SetSize.
  if (scala.usaRectTransform && g) {
    const Vector2 s = g->GetRectTransform()->Size();
    scala.valoreIniziale = Vector3(s, 0.0f);
  } else {
    scala.valoreIniziale = t->LocalScale();
  }
  movimento.valoreIniziale = t->LocalPosition();
  rotazione.valoreIniziale = t->LocalEulerAngles();
  valoriRegistrati = true;
}

Vector3 BottoneElemento::ScalaPer(TipoAnimazione tipo) const {
  if (tipo == TipoAnimazione::Premi) return scala.valorePremuto;
  if (tipo == TipoAnimazione::Disattiva) return scala.valoreDisattivato;
  return scala.valoreIniziale;
}

Vector3 BottoneElemento::PosizionePer(TipoAnimazione tipo) const {
  // An offset from rest, unlike scale and rotation: rest (10, 0, 0) with a pressed value of (0,
  // -5, 0) gives (10, -5, 0).
  if (tipo == TipoAnimazione::Premi) return movimento.valoreIniziale + movimento.valorePremuto;
  if (tipo == TipoAnimazione::Disattiva) return movimento.valoreIniziale + movimento.valoreDisattivato;
  return movimento.valoreIniziale;
}

Vector3 BottoneElemento::RotazionePer(TipoAnimazione tipo) const {
  if (tipo == TipoAnimazione::Premi) return rotazione.valorePremuto;
  if (tipo == TipoAnimazione::Disattiva) return rotazione.valoreDisattivato;
  return rotazione.valoreIniziale;
}

Color BottoneElemento::ColorePer(TipoAnimazione tipo) const {
  if (tipo == TipoAnimazione::Premi) return colore.valorePremuto;
  if (tipo == TipoAnimazione::Disattiva) return colore.valoreDisattivato;
  return colore.valoreIniziale;
}

}  // namespace vc
