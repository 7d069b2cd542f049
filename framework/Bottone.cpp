/*
 * Turns presses, releases, exits and drags into flags, events, sounds and animations. UI events,
 * calls from code and bound Touchable callbacks meet in the same private methods; only the UI ones
 * carry event data, which is what lets the enclosing ScrollRect take over a drag. A press opens in
 * Premi and closes in NotificaRelease or OnDisable; in between, hasExit, hasLongPressed and
 * hasCanceled decide whether letting go counts as a tap. Anima asks each BottoneElemento for its
 * target and either tweens to it or sets it at once.
 */
#include "framework/Bottone.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/RiproduttoreSuoni.h"
#include "framework/Touchable.h"
#include "render/ui/ScrollRect.h"
#include "render/ui/UiGraphic.h"

namespace vc {

// OnDeactivate shares the final return, so a value outside the enum still yields a valid
// reference.
const Bottone::ParametriSuono& Bottone::Suono::Di(TipoSuono tipo) const {
  switch (tipo) {
    case TipoSuono::OnPress: return onPress;
    case TipoSuono::OnTap: return onTap;
    case TipoSuono::OnLongPress: return onLongPress;
    case TipoSuono::OnCancel: return onCancel;
    case TipoSuono::OnActivate: return onActivate;
    case TipoSuono::OnDeactivate: break;
  }
  return onDeactivate;
}

// ---- lifecycle ----

void Bottone::Awake() {
  // Parts already recorded are skipped, since reading them again could take an animated pose for
  // the rest pose.
  for (Elemento& e : elementi)
    if (!e.valoriRegistrati) e.RegistraValoriIniziali();
}

void Bottone::Start() {
  // Parts the builder listed after creation take their rest values now.
  for (Elemento& e : elementi)
    if (!e.valoriRegistrati) e.RegistraValoriIniziali();
  // The search starts at the parent's object, not at the button's own.
  Transform* padre = GetTransform()->Parent();
  scrollRect = padre ? padre->GetGameObject()->GetComponentInParent<ScrollRect>() : nullptr;
  isInsideScrollRect = static_cast<bool>(scrollRect);
  // If SetTouchable ran before the first frame, collegato_ already matches and the bindings are
  // left as they are.
  if (touchable && touchable.Get() != collegato_.Get()) SetTouchable(touchable.Get());
}

void Bottone::Update() {
  if (!premuto) return;
  Log("OnKeep");
  callback.onKeep.Invoke();
  // Unscaled time, so a hold still counts while the game is slowed or paused.
  timerPremuto += Time::UnscaledDeltaTime();
  // hasLongPressed limits this to once per press. Without an authored callback no long press is
  // raised, and even a long hold still ends as a tap.
  if (timerPremuto > sogliaLongPress && !hasExit && !hasCanceled && !hasLongPressed &&
      callback.onLongPress.HasCallbackEditor()) {
    hasLongPressed = true;
    Log("OnLongPress");
    callback.onLongPress.Invoke();
    Suona(TipoSuono::OnLongPress);
    // The release look starts now, because Rilascia skips its own animation after a long press.
    Anima(TipoAnimazione::Rilascia);
  }
}

void Bottone::OnDisable() {
  // A button switched off mid-press lets the press go: cancelled, and not left
  // pressed for when it comes back. Not while it is being torn down.
  if (IsDestroyed() || GetGameObject()->IsDestroyed() || !OrvelTween::IsCreato()) {
    premuto = hasLongPressed = hasExit = hasDragged = hasCanceled = false;
    return;
  }
  NotificaCancel();
  // Has to follow NotificaCancel, which sets hasCanceled. onRelease is not raised on this path.
  premuto = hasLongPressed = hasExit = hasDragged = hasCanceled = false;
}

void Bottone::OnDestroy() { RimuoviTouchable(); }

// ---- pointer input ----

void Bottone::OnPointerDown(PointerEventData& e) { Premi(&e); }
void Bottone::OnPointerUp(PointerEventData&) { Rilascia(); }
void Bottone::OnPointerExit(PointerEventData&) { Esci(); }
void Bottone::OnBeginDrag(PointerEventData& e) { InizioTrascinamento(&e); }
void Bottone::OnDrag(PointerEventData& e) { Trascinamento(&e); }
void Bottone::OnEndDrag(PointerEventData& e) { FineTrascinamento(&e); }
void Bottone::OnPointerDown() { Premi(nullptr); }
void Bottone::OnPointerUp() { Rilascia(); }
void Bottone::OnPointerExit() { Esci(); }
void Bottone::OnBeginDrag() { InizioTrascinamento(nullptr); }
void Bottone::OnDrag() { Trascinamento(nullptr); }
void Bottone::OnEndDrag() { FineTrascinamento(nullptr); }

void Bottone::Premi(PointerEventData* e) {
  if (interactable) {
    premuto = true;
    hasLongPressed = hasExit = hasCanceled = false;
    timerPremuto = 0.0f;
    Log("OnPress");
    Anima(TipoAnimazione::Premi);
    Suona(TipoSuono::OnPress);
    callback.onPress.Invoke();
  }
  // Outside the interactable check, so a list can still be dragged by a button that takes no
  // presses. Calls from code or a touch pass null and skip the list.
  if (e && isInsideScrollRect)
    if (ScrollRect* lista = scrollRect.Get()) lista->OnInitializePotentialDrag(*e);
}

void Bottone::Rilascia() {
  if (!premuto) return;
  // The tap comes before NotificaRelease, which clears these flags. After a slide-off, long press
  // or cancel only the release is reported; the look was already animated back at that moment.
  if (!hasExit && !hasLongPressed && !hasCanceled) {
    Log("OnTap");
    callback.onTap.Invoke();
    Suona(TipoSuono::OnTap);
    Anima(TipoAnimazione::Rilascia);
  }
  NotificaRelease();
}

void Bottone::Esci() {
  if (!premuto) return;
  // premuto stays set, so onKeep goes on and the later pointer up still raises onRelease, just
  // without a tap.
  hasExit = true;
  NotificaCancel();
}

void Bottone::InizioTrascinamento(PointerEventData* e) {
  Log("OnBeginDrag");
  callback.onBeginDrag.Invoke();
  hasDragged = true;
  // Without a list to scroll, a drag leaves the press alone, and letting go can still be a tap.
  if (!e || !isInsideScrollRect) return;
  if (ScrollRect* lista = scrollRect.Get()) lista->OnBeginDrag(*e);
  NotificaCancel();
}

void Bottone::Trascinamento(PointerEventData* e) {
  // For UI events inside a list, the button's own onDrag and onEndDrag stay silent, although
  // onBeginDrag was raised.
  if (e && isInsideScrollRect) {
    if (ScrollRect* lista = scrollRect.Get()) lista->OnDrag(*e);
    return;
  }
  Log("OnDrag");
  callback.onDrag.Invoke();
}

void Bottone::FineTrascinamento(PointerEventData* e) {
  if (e && isInsideScrollRect) {
    if (ScrollRect* lista = scrollRect.Get()) lista->OnEndDrag(*e);
    return;
  }
  callback.onEndDrag.Invoke();
}

void Bottone::NotificaCancel() {
  hasCanceled = true;
  Log("OnExit");
  callback.onExit.Invoke();
  Suona(TipoSuono::OnCancel);
  Anima(TipoAnimazione::Cancella);
}

void Bottone::NotificaRelease() {
  Log("OnRelease");
  callback.onRelease.Invoke();  // handlers can still read what happened during the press
  premuto = false;
  hasLongPressed = hasExit = hasDragged = hasCanceled = false;
}

// ---- active state ----

void Bottone::Attiva(bool istantanea) {
  // Both flags change together here; AttivaInterazione and DisattivaInterazione switch
  // interactable alone, with no look, sound or event.
  interactable = attivo = true;
  Anima(TipoAnimazione::Attiva, istantanea);
  Suona(TipoSuono::OnActivate);
  Log("OnAttiva");
  callback.onAttiva.Invoke();
}

void Bottone::Disattiva(bool istantanea) {
  interactable = attivo = false;
  Anima(TipoAnimazione::Disattiva, istantanea);
  Suona(TipoSuono::OnDeactivate);
  Log("OnDisattiva");
  callback.onDisattiva.Invoke();
}

// ---- touch receiver ----

void Bottone::SetTouchable(Touchable* t) {
  // Old bindings go first, so a second call does not double the callbacks. This clears touchable
  // too, but t is a separate pointer, so Start can pass the receiver held there. A null t only
  // unbinds.
  RimuoviTouchable();
  touchable = t;
  collegato_ = t;
  if (!t) return;
  // Part of the button's own wiring, so they count as authored: a receiver's
  // release and drag lists only fire for authored callbacks.
  Ref<Bottone> self(this);
  // Adds one callback and records its list and id, which RimuoviTouchable needs to take it out
  // again. The callback reaches the button through the Ref and does nothing when Get returns null.
  auto lega = [&](EventList<Tocco&>& lista, void (*azione)(Bottone&, Tocco&)) {
    collegamenti_.push_back({&lista, lista.AddPersistent([self, azione](Tocco& tocco) {
                               if (Bottone* b = self.Get()) azione(*b, tocco);
                             })});
  };
  auto& e = t->eventiTocco;
  lega(e.onPress, [](Bottone& b, Tocco& t) { b.OnPointerDown(t); });
  lega(e.onRelease, [](Bottone& b, Tocco& t) {
    b.OnPointerUp(t);
    // Reads the touch's own flag, because OnPointerUp has just cleared the button's hasDragged
    // when a press was open.
    if (t.hasDragged) b.OnEndDrag(t);
  });
  lega(e.onExit, [](Bottone& b, Tocco& t) { b.OnPointerExit(t); });
  lega(e.onBeginDrag, [](Bottone& b, Tocco& t) { b.OnBeginDrag(t); });
  lega(e.onDrag, [](Bottone& b, Tocco& t) { b.OnDrag(t); });
  // A cancelled touch never comes up: cancel and let the press go.
  lega(e.onCancel, [](Bottone& b, Tocco& t) {
    // Exit comes first: it sets hasExit, so the pointer up that follows reports a release and no
    // tap.
    b.OnPointerExit(t);
    b.OnPointerUp(t);
  });
}

void Bottone::RimuoviTouchable() {
  // The recorded list pointers lead into the receiver, so they are followed only while it still
  // exists; otherwise the records are just dropped.
  if (collegato_.Get())
    for (const Collegamento& c : collegamenti_) c.lista->Remove(c.id);
  collegamenti_.clear();
  collegato_ = nullptr;
  touchable = nullptr;
}

// Nothing records rest values after Start, so a part added later has to arrive with them, as the
// constructor taking a GameObject leaves it.
void Bottone::AggiungiElementoRuntime(Elemento elemento) { elementi.push_back(std::move(elemento)); }

// ---- looks and sounds ----

void Bottone::Anima(TipoAnimazione tipo, bool istantaneo) {
  for (Elemento& e : elementi) {
    GameObject* o = e.oggetto.Get();
    if (!o) continue;
    // Earlier tweens on the object go first, so that a release during the press animation does not
    // compete with it over the same scale or position.
    if (OrvelTween::IsCreato()) OrvelTween::Cancella(o);
    Transform* t = o->GetTransform();
    UiGraphic* grafica = e.graphic.Get();
    RectTransform* rect = grafica ? grafica->GetRectTransform() : nullptr;
    if (e.SCALA) {
      const Vector3 s = e.ScalaPer(tipo);
      const ParametriAnimazione& p = e.scala.Tempi(tipo);
      // In size mode a part without a graphic is left alone; its scale is not used instead.
      if (e.scala.usaRectTransform && rect) {
        if (istantaneo) {
          rect->SetSize(Vector2(s));
        } else {
          // The update callback runs in later frames, so it holds a Ref and checks it rather than
          // keeping the raw pointer.
          Ref<RectTransform> r(rect);
          OrvelTween::Valore(o, rect->Size(), Vector2(s), p.durata)
              ->SetDelay(p.delay)
              ->SetCurvaAnimazione(p.curva)
              ->SetIgnoreTimeScale()
              ->SetOnUpdate(std::function<void(Vector2)>([r](Vector2 v) {
                if (RectTransform* x = r.Get()) x->SetSize(v);
              }));
        }
      } else if (!e.scala.usaRectTransform) {
        if (istantaneo) {
          t->SetLocalScale(s);
        } else {
          OrvelTween::Scala(o, s, p.durata)->SetDelay(p.delay)->SetCurvaAnimazione(p.curva)->SetIgnoreTimeScale();
        }
      }
    }
    if (e.MOVIMENTO) {
      const Vector3 pos = e.PosizionePer(tipo);
      const ParametriAnimazione& p = e.movimento.Tempi(tipo);
      if (istantaneo) {
        t->SetLocalPosition(pos);
      } else {
        // The target is built from the recorded local position, hence the local coordinates.
        OrvelTween::Muovi(o, pos, p.durata)
            ->SetLocalCoordinate()
            ->SetDelay(p.delay)
            ->SetCurvaAnimazione(p.curva)
            ->SetIgnoreTimeScale();
      }
    }
    if (e.ROTAZIONE) {
      const Vector3 angoli = e.RotazionePer(tipo);
      const ParametriAnimazione& p = e.rotazione.Tempi(tipo);
      if (istantaneo) {
        t->SetLocalEulerAngles(angoli);
      } else {
        OrvelTween::Ruota(o, angoli, p.durata)->SetDelay(p.delay)->SetCurvaAnimazione(p.curva)->SetIgnoreTimeScale();
      }
    }
    if (e.COLORE && grafica) {
      const Color c = e.ColorePer(tipo);
      const ParametriAnimazione& p = e.colore.Tempi(tipo);
      if (istantaneo) {
        grafica->SetColor(c);
      } else {
        OrvelTween::Colore(grafica, c, p.durata)->SetDelay(p.delay)->SetCurvaAnimazione(p.curva)->SetIgnoreTimeScale();
      }
    }
  }
}

void Bottone::Suona(TipoSuono tipo) {
  if (!SUONO) return;
  const ParametriSuono& p = suono.Di(tipo);
  RiproduttoreSuoni::Play(p.suono, p.pitch, p.randomPitch, p.volume);
}

void Bottone::Log(const char* nome) const {
  if (debug) Debug::Log(nome);
}

}  // namespace vc
