/*
 * Plays the two directions of a transition on tweens bound to the component's own object. Both
 * entry points record the rest state if that has not happened yet, cancel what the object was
 * doing, raise the started event, queue one delayed call that closes the direction, and then let
 * Parti launch the enabled parts side by side. The cancel must come before the queueing, since it
 * would remove the new closing call too. The flags isAppearing and isDisappearing guard against
 * repeats and are cleared by the closing call, by the opposite direction or by disabling. The
 * extension methods at the end give objects without the component a plain activate or deactivate.
 */
#include "framework/Transizione.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Accessibilita.h"
#include "framework/OrvelTween.h"
#include "framework/RiproduttoreSuoni.h"
#include "framework/TransizioneExtensionMethod.h"
#include "render/ui/RectTransform.h"

#include <algorithm>
#include <span>

namespace vc {
namespace {

// Tweens are only made or removed while the manager is alive (not during tear-down).
bool ManagerPronto() { return OrvelTween::IsCreato(); }

// Real-time transitions (menus, fades) run shorter under reduced motion; game-time ones never change.
float Fattore(bool tempoReale) { return tempoReale ? Accessibilita::FattoreTransizioni() : 1.0f; }

// Scales the delay only; callers scale the duration themselves when they create the tween. Returns
// the tween so that more settings can be chained.
TweenPtr Tempi(const TweenPtr& t, const ParametriAnimazione& p, bool tempoReale) {
  return t->SetDelay(p.delay * Fattore(tempoReale))->SetCurvaAnimazione(p.curva)->SetIgnoreTimeScale(tempoReale);
}

}  // namespace

float Transizione::AnimazioneCompleta::TempoAnimazioneTotale() const {
  float t = 0.0f;
  if (SCALA) t = std::max(t, scala.parametri.DurataComplessiva());
  if (MOVIMENTO) t = std::max(t, movimento.parametri.DurataComplessiva());
  if (ROTAZIONE) t = std::max(t, rotazione.parametri.DurataComplessiva());
  if (OPACITA) t = std::max(t, opacita.parametri.DurataComplessiva());
  return t;
}

// Scaling the total matches the parts, whose delay and duration are each scaled by the same
// factor: at 0.5, 0.1 + 0.3 s becomes 0.05 + 0.15 s, which is half of 0.4 s.
float Transizione::DurataEntrata() const { return animazioneEntrata.TempoAnimazioneTotale() * Fattore(timeIndipendent); }
float Transizione::DurataUscita() const { return animazioneUscita.TempoAnimazioneTotale() * Fattore(timeIndipendent); }

// ---- lifecycle ----

void Transizione::Awake() {
  // Asks for the manager up front, because the cancelling code below merely tests whether it
  // exists and does nothing otherwise.
  OrvelTween::Instance();
  // The rest state is taken on first use or on the first frame, once the
  // builder (or the template's instantiation) has placed the object; a UI
  // object also waits for its layout.
  isUI = GetComponent<RectTransform>() != nullptr;
}

void Transizione::Start() {
  if (!inizializzato) Inizializza();
  // With onEnable the object's first enable came before its settings were filled in: appear now.
  if (onEnable) {
    // The second test keeps an appear that already ran at an enable, and may have finished, from
    // playing again here. With onEnable set, onStart is not consulted.
    if (!isAppearing && !apparsoAllAbilitazione_) Appari();
    return;
  }
  if (onStart) Appari();
}

void Transizione::OnEnable() {
  if (!onEnable) return;
  if (!inizializzato) Inizializza();
  apparsoAllAbilitazione_ = true;
  Appari();
}

// Cancelling also removes the pending closing call, which would have cleared the flags. Left set,
// they would make the next request in that direction return as a repeat. The finished event and
// the caller's action of the interrupted direction do not run.
void Transizione::OnDisable() {
  isAppearing = false;
  isDisappearing = false;
  if (ManagerPronto()) OrvelTween::Cancella(GetGameObject());
}

// The current pose becomes the rest state, so this has to run before a part moves the object.
// References come first because reading the opacity needs the graphic element and the hasMaterial
// marks.
void Transizione::Inizializza() {
  PrendiReference();
  PrendiValoriIniziali();
  inizializzato = true;
}

void Transizione::PrendiReference() {
  elementoGrafico = ElementoGrafico(GetGameObject(), false);
  // What the authoring tools mark: a renderer's opacity goes through its materials.
  if (elementoGrafico.IsRenderer()) animazioneEntrata.opacita.hasMaterial = animazioneUscita.opacita.hasMaterial = true;
}

void Transizione::PrendiValoriIniziali() {
  Transform* t = GetTransform();
  scalaIniziale = t->LocalScale();
  rotazioneIniziale = t->LocalEulerAngles();
  posizioneIniziale = t->Position();
  posizioneLocaleIniziale = t->LocalPosition();
  // The appear's part decides which colour is read when both directions fade. With neither fading,
  // the rest opacity keeps its default of 1.
  if (animazioneEntrata.OPACITA) {
    opacitaIniziale = GetOpacity(animazioneEntrata.opacita);
  } else if (animazioneUscita.OPACITA) {
    opacitaIniziale = GetOpacity(animazioneUscita.opacita);
  }
}

// ---- the two directions ----

bool Transizione::CancellaAnimazione() {
  if (!ManagerPronto() || !OrvelTween::IsTweening(GetGameObject())) return false;
  OrvelTween::Cancella(GetGameObject());
  return true;
}

void Transizione::Disattiva() { GetGameObject()->SetActive(false); }

void Transizione::Appari(Azione callback) {
  if (!inizializzato) Inizializza();
  isDisappearing = false;
  if (isAppearing) return;
  isAppearing = true;
  GameObject* go = GetGameObject();
  if (!go->ActiveSelf()) go->SetActive(true);  // an onEnable appear raised here is ignored as a repeat
  // The cancel stands first in the condition so that it runs for static objects as well. When it
  // did interrupt something, the position is a mid-movement one and must not be stored as rest.
  if (!CancellaAnimazione() && !statico) {
    posizioneIniziale = GetTransform()->Position();
    posizioneLocaleIniziale = GetTransform()->LocalPosition();
  }
  animazioneEntrata.eventoAnimazioneIniziata.Invoke();
  Ref<Transizione> self(this);
  OrvelTween::DelayedCall(
      go,
      [self, callback] {
        Transizione* t = self.Get();
        if (!t) return;
        // Cleared before the event and the action, so that either may request a new appear without
        // being refused as a repeat.
        t->isAppearing = false;
        t->animazioneEntrata.eventoAnimazioneFinita.Invoke();
        if (callback) callback();
      },
      DurataEntrata());
  Parti(animazioneEntrata, true);
}

void Transizione::Scompari(bool disattiva, Azione callback) {
  if (!inizializzato) Inizializza();
  GameObject* go = GetGameObject();
  // For an object inactive in the hierarchy the request ends here, without events and without
  // running the action.
  if (!go->ActiveInHierarchy()) return;
  isAppearing = false;
  if (isDisappearing) return;
  isDisappearing = true;
  CancellaAnimazione();
  animazioneUscita.eventoAnimazioneIniziata.Invoke();
  Ref<Transizione> self(this);
  OrvelTween::DelayedCall(
      go,
      [self, callback, disattiva] {
        Transizione* t = self.Get();
        if (!t) return;
        t->isDisappearing = false;
        t->animazioneUscita.eventoAnimazioneFinita.Invoke();
        if (callback) callback();
        // Deactivation comes last, so the event and the action still find the object as the
        // disappear left it.
        if (disattiva) t->Disattiva();
      },
      DurataUscita());
  Parti(animazioneUscita, false);
}

// An appear puts each part at its offset state at once and tweens it to rest; a disappear tweens
// from the present state to the offset.
void Transizione::Parti(const AnimazioneCompleta& a, bool entrata) {
  GameObject* go = GetGameObject();
  Transform* tr = GetTransform();
  const AnimazioneCompleta& altra = entrata ? animazioneUscita : animazioneEntrata;

  if (a.SCALA) {
    if (entrata) tr->SetLocalScale(a.scala.scala);
    Tempi(OrvelTween::Scala(go, entrata ? scalaIniziale : a.scala.scala, a.scala.parametri.durata * Fattore(timeIndipendent)), a.scala.parametri,
          timeIndipendent);
  } else if (entrata && altra.SCALA) {
    // Undoes what the disappear left behind when the appear has no such part. After an exit that
    // shrinks to 0, an appear that only fades would otherwise show an object of scale 0. Rotation
    // and opacity follow the same rule.
    tr->SetLocalScale(scalaIniziale);
  }

  // Rotations are local, the space the rest state was recorded in.
  if (a.ROTAZIONE) {
    if (entrata) tr->SetLocalEulerAngles(a.rotazione.rotazione);
    Tempi(OrvelTween::Ruota(go, entrata ? rotazioneIniziale : a.rotazione.rotazione, a.rotazione.parametri.durata * Fattore(timeIndipendent)),
          a.rotazione.parametri, timeIndipendent);
  } else if (entrata && altra.ROTAZIONE) {
    tr->SetLocalEulerAngles(rotazioneIniziale);
  }

  if (a.MOVIMENTO) {
    const AnimazioneMovimento& m = a.movimento;
    const bool locale = m.coordinateLocali;
    // Without this snap, a disappear that interrupts an appear would add its vector to a halfway
    // point: with rest x = 100, the object at 40 and a vector of −200, it would end at −160
    // instead of −100.
    if (statico) {
      // Back to rest first; the disappear follows the space the appear moves in.
      if (entrata ? locale : animazioneEntrata.movimento.coordinateLocali) {
        tr->SetLocalPosition(posizioneLocaleIniziale);
      } else {
        tr->SetPosition(posizioneIniziale);
      }
    }
    const Vector3 base = entrata ? (locale ? posizioneLocaleIniziale : posizioneIniziale)
                                 : (locale ? tr->LocalPosition() : tr->Position());
    Vector3 bersaglio = base + m.vettoreMovimento;
    if (m.tipoMovimento == TipoMovimento::Posizione) {
      // An unset node leaves the target at the base, so no movement results. For local movement
      // the node's world position is converted into the parent's space; without a parent the two
      // spaces coincide.
      bersaglio = base;
      if (Transform* punto = m.posizioneMovimento.Get()) {
        bersaglio = punto->Position();
        if (locale && tr->Parent()) bersaglio = tr->Parent()->InverseTransformPoint(bersaglio);
      }
    }
    Vector3 arrivo = bersaglio;
    // The appear runs the path backwards: with rest y = 0 and a vector of −300, the object is
    // placed at −300 and rises to 0.
    if (entrata) {
      if (locale) {
        tr->SetLocalPosition(bersaglio);
      } else {
        tr->SetPosition(bersaglio);
      }
      arrivo = locale ? posizioneLocaleIniziale : posizioneIniziale;
    }
    Tempi(OrvelTween::Muovi(go, arrivo, m.parametri.durata * Fattore(timeIndipendent))->SetLocalCoordinate(locale), m.parametri, timeIndipendent);
  }

  if (a.OPACITA) {
    // The update lambda keeps this pointer, so the argument must be one of the component's own two
    // animations and not a temporary. Checking self first ensures the part still exists when it is
    // read.
    const AnimazioneOpacita* parte = &a.opacita;
    // A disappear fades from the present opacity, so one that interrupts an appear at 0.6
    // continues from 0.6 without a jump.
    const float da = entrata ? parte->opacita : GetOpacity(*parte);
    if (entrata) SetOpacity(parte->opacita, *parte);
    Ref<Transizione> self(this);
    Tempi(OrvelTween::Valore(go, da, entrata ? opacitaIniziale : parte->opacita, parte->parametri.durata * Fattore(timeIndipendent)),
          parte->parametri, timeIndipendent)
        ->SetOnUpdate(std::function<void(float)>([self, parte](float v) {
          if (Transizione* t = self.Get()) t->SetOpacity(v, *parte);
        }));
  } else if (entrata && altra.OPACITA) {
    SetOpacity(opacitaIniziale, altra.opacita);
  }

  // The sound starts with the direction and waits for no part's delay.
  if (a.SUONO) Suona(a.suono);
}

void Transizione::Suona(const ParametriSuono& s) const {
  RiproduttoreSuoni::Play(std::span<const AudioClipPtr>(s.suono), s.pitch, s.randomPitch, s.volume);
}

// ---- opacity ----

void Transizione::SetOpacity(float opacita, const AnimazioneOpacita& parte) {
  if (parte.hasMaterial) {
    for (const MaterialePtr& m : elementoGrafico.GetMateriali(false))
      if (m) ElementoGrafico::SetAlphaMateriale(*m, opacita, parte.nomeProprietaColore);
    return;
  }
  elementoGrafico.SetAlpha(opacita);
}

// The first material stands for all of them, although SetOpacity writes to each. With no material
// to read, the object counts as opaque.
float Transizione::GetOpacity(const AnimazioneOpacita& parte) const {
  if (parte.hasMaterial) {
    std::vector<MaterialePtr> materiali = elementoGrafico.GetMateriali(false);
    return materiali.empty() || !materiali[0] ? 1.0f
                                             : ElementoGrafico::GetAlphaMateriale(*materiali[0], parte.nomeProprietaColore);
  }
  return elementoGrafico.GetAlpha();
}

// ---- authoring buttons (there is no edit mode: the game is always running here) ----

void Transizione::BottoneAppari() {
  if (!IsPlaying()) {
    Debug::LogWarning("♦ Transizione: Chiamami in PLAY MODE!");
    return;
  }
  Appari();
}

void Transizione::BottoneScompari() {
  if (!IsPlaying()) {
    Debug::LogWarning("♦ Transizione: Chiamami in PLAY MODE!");
    return;
  }
  Scompari(disattivaAllUscita);
}

// ---- shortcuts ----

void TransizioneExtensionMethod::Appari(GameObject* oggetto, Transizione::Azione callback) {
  // With the component, the action waits for the end of the appear and is dropped if the request
  // is a repeat; without it, the action runs before this returns. A null object does nothing,
  // action included.
  if (!oggetto) return;
  if (Transizione* t = oggetto->GetComponent<Transizione>()) {
    t->Appari(std::move(callback));
    return;
  }
  oggetto->SetActive(true);
  if (callback) callback();
}

void TransizioneExtensionMethod::Appari(Transform* oggetto, Transizione::Azione callback) {
  if (oggetto) Appari(oggetto->GetGameObject(), std::move(callback));
}

void TransizioneExtensionMethod::Scompari(GameObject* oggetto, bool disattiva, Transizione::Azione callback) {
  if (!oggetto) return;
  if (Transizione* t = oggetto->GetComponent<Transizione>()) {
    t->Scompari(disattiva, std::move(callback));
    return;
  }
  // Without the component, hiding means deactivating, whatever disattiva says.
  oggetto->SetActive(false);
  if (callback) callback();
}

void TransizioneExtensionMethod::Scompari(Transform* oggetto, bool disattiva, Transizione::Azione callback) {
  if (oggetto) Scompari(oggetto->GetGameObject(), disattiva, std::move(callback));
}

}  // namespace vc
