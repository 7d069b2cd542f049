/*
 * Carries one tween from its settings to the values written on its target. The setters store
 * options and return the shared pointer for chaining, so a tween must be owned by a shared_ptr.
 * Avanza, given the game and real frame times, captures the start state on first use through
 * Inizializza, waits out the delay, raises the start action, advances the progress and passes the
 * curve's output to Applica. Completion is reported one advance after the final value. User
 * callbacks may remove the tween or destroy its object, so registration and object are checked
 * again after several of them.
 */
#include "framework/Tween.h"

#include "engine/Time.h"
#include "framework/OrvelTween.h"

namespace vc {

namespace {

template <typename T>
T LerpUnclamped(const T& a, const T& b, float e) {
  return a + (b - a) * e;
}

float Clamp01(float e) { return e < 0 ? 0 : (e > 1 ? 1 : e); }

// Rotations overshoot along the same great circle when e leaves [0, 1].
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float e) {
  Quaternion to = b;
  float cosTheta = glm::dot(a, b);
  // A quaternion and its negative are the same rotation. A negative dot product means b lies on
  // the far side, and blending towards it unchanged would turn the long way.
  if (cosTheta < 0) {  // the short way round
    to = -b;
    cosTheta = -cosTheta;
  }
  // For nearly equal rotations sin(theta) approaches 0 and the division below loses its meaning,
  // so a normalised linear blend takes over. The limit is an angle of about 1.8 degrees between
  // the quaternions.
  if (cosTheta > 0.9995f) return glm::normalize(a + (to - a) * e);
  const float theta = std::acos(cosTheta);
  const float s = std::sin(theta);
  // With theta = 60 degrees and e = 0.5 both weights are sin 30 / sin 60 = 0.577; at e = 0 they
  // are 1 and 0, which gives a exactly.
  return (a * (std::sin((1 - e) * theta) / s)) + (to * (std::sin(e * theta) / s));
}

}  // namespace

Tween::Tween(TipoTween tipo, GameObject* go, float durata)
    : tipoTween(tipo), tempo(durata), oggetto(go), tempoCreazione(static_cast<float>(Time::GetTime())) {
  // Remembered now because the reference also reads null once an object is destroyed, and Avanza
  // treats the two cases differently.
  senzaOggetto_ = go == nullptr;
}

OrvelTween* Tween::Manager() const { return manager_.Get(); }

// ---- setters ----

TweenPtr Tween::SetCurvaAnimazione(CurvaPtr curva) {
  // A null curve is allowed and means linear progress.
  curvaAnimazione = std::move(curva);
  return shared_from_this();
}
TweenPtr Tween::SetCurvaAnimazione(const AnimationCurve& curva) {
  // The tween keeps its own copy, so the caller's curve may change or go away afterwards.
  curvaAnimazione = std::make_shared<const AnimationCurve>(curva);
  return shared_from_this();
}
TweenPtr Tween::SetCurvaAnimazione(TipoCurvaAnimazione tipo) {
  curvaAnimazione = CurvaAnimazione::TipoCurva(tipo);
  return shared_from_this();
}
// When set, each advance moves the progress by the fixed time step captured at initialisation
// instead of the frame time. The delay still counts frame time.
TweenPtr Tween::SetRunOnFixedUpdate(bool valore) {
  runOnFixedUpdate = valore;
  return shared_from_this();
}
TweenPtr Tween::SetOnStart(Azione a) {
  eventoOnStart = std::move(a);
  return shared_from_this();
}
TweenPtr Tween::SetOnComplete(Azione a) {
  eventoOnComplete = std::move(a);
  return shared_from_this();
}
// Cancella runs this action only when asked to, and a tween that loses its object leaves without
// it.
TweenPtr Tween::SetOnCancel(Azione a) {
  eventoOnCancel = std::move(a);
  return shared_from_this();
}
TweenPtr Tween::SetOnUpdate(Azione a) {
  eventoOnUpdate = std::move(a);
  return shared_from_this();
}
// Called for float value tweens only; alpha and audio tweens also work on a float but do not
// report it here.
TweenPtr Tween::SetOnUpdate(std::function<void(float)> a) {
  eventoOnUpdateFloat = std::move(a);
  return shared_from_this();
}
// Called for Vector3 value tweens only, not for moves, jumps or scales.
TweenPtr Tween::SetOnUpdate(std::function<void(Vector3)> a) {
  eventoOnUpdateVector3 = std::move(a);
  return shared_from_this();
}
TweenPtr Tween::SetOnUpdate(std::function<void(Vector2)> a) {
  eventoOnUpdateVector2 = std::move(a);
  return shared_from_this();
}
TweenPtr Tween::SetOnUpdate(std::function<void(Color)> a) {
  eventoOnUpdateColor = std::move(a);
  return shared_from_this();
}
// Counted on the same clock as the progress, real or game time according to SetIgnoreTimeScale.
TweenPtr Tween::SetDelay(float secondi) {
  delay = secondi;
  return shared_from_this();
}
TweenPtr Tween::SetIgnoreTimeScale(bool v) {
  usaUnscaledTimeScale = v;
  return shared_from_this();
}
TweenPtr Tween::SetCancellaTweenSimili(bool v) {
  cancellaTweenDelloStessoTipo = v;
  return shared_from_this();
}
// Replaces the start value that CatturaInizio would read from the target, so it has to be called
// before the tween initialises. The overload must suit the tween's type: a float serves alpha,
// float values and single-axis moves.
TweenPtr Tween::SetFrom(float v) {
  valoreFloatIniziale = v;
  hasSetFrom = true;
  return shared_from_this();
}
TweenPtr Tween::SetFrom(const Vector3& v) {
  valoreVector3Iniziale = v;
  hasSetFrom = true;
  return shared_from_this();
}
TweenPtr Tween::SetFrom(const Quaternion& v) {
  valoreQuaternioneIniziale = v;
  hasSetFrom = true;
  return shared_from_this();
}
TweenPtr Tween::SetFrom(const Color& v) {
  valoreColoreIniziale = v;
  hasSetFrom = true;
  return shared_from_this();
}
// Used both to read the start and to write each step. Changing it after initialisation would apply
// values captured in one space to the other; the target is not converted either.
TweenPtr Tween::SetLocalCoordinate(bool v) {
  localCoordinate = v;
  return shared_from_this();
}
TweenPtr Tween::SetAdditivo(bool v) {
  isAdditivo = v;
  return shared_from_this();
}
// If another tween of this type is on the object when this one initialises, this one gives way
// without its cancel action.
TweenPtr Tween::SetIgnoraSeIsTweening(TipoTween tipo, bool ignora) {
  tipoTweenDaControllare = tipo;
  ignoraSeIsTweening = ignora;
  return shared_from_this();
}
// Blocks Cancella only: completion and the loss of the object still remove the tween.
TweenPtr Tween::SetNonCancellabile(bool v) {
  nonCancellabile = v;
  return shared_from_this();
}
TweenPtr Tween::SetSharedMaterial(bool v) {
  usaSharedMaterial = v;
  return shared_from_this();
}
TweenPtr Tween::SetAgisceSuiChildren(bool v) {
  agisceSuiChildren = v;
  return shared_from_this();
}
// While paused, neither the delay nor the progress advances, and Avanza does not capture the start
// state.
TweenPtr Tween::SetIniziaInPausa(bool v) {
  inPausa = v;
  return shared_from_this();
}
// The argument goes straight into eliminaOnComplete: true removes the tween on completion, false
// leaves it registered but finished.
TweenPtr Tween::SetNonEliminareOnComplete(bool elimina) {
  eliminaOnComplete = elimina;
  return shared_from_this();
}

// ---- control ----

TweenPtr Tween::Play() {
  // Captures the start state now instead of on the first advance. It does nothing once initialised
  // or without an object, and leaves inPausa as it is.
  if (!inizializzato && oggetto.Get()) Inizializza();
  return shared_from_this();
}

void Tween::Rimuovi() {
  if (OrvelTween* m = Manager()) m->RimuoviTween(this);
}

void Tween::Cancella(bool chiamaEventoOnCancel) {
  if (nonCancellabile) return;
  // Runs before the removal, so the action still finds the tween registered.
  if (chiamaEventoOnCancel && eventoOnCancel) eventoOnCancel();
  Rimuovi();
}

void Tween::Completato() {
  if (eventoOnComplete) eventoOnComplete();
  if (!IsRegistrato()) return;  // the callback already removed it
  if (eliminaOnComplete) {
    Rimuovi();
  } else {
    // The kept tween stays with the manager, but this flag makes Avanza return at once, so its
    // completion is not reported again.
    prontoPerEssereEliminato = true;
  }
}

// Runs the cancel action alone; unlike Cancella it neither checks nonCancellabile nor removes the
// tween.
void Tween::Cancellato() {
  if (eventoOnCancel) eventoOnCancel();
}

void Tween::RimuoviTweenUguali() {
  OrvelTween* m = Manager();
  if (!m) return;
  // This tween passes its own test in the loop below, so it may cancel itself; the extra shared
  // pointer keeps it alive until the loop ends.
  TweenPtr tieni = shared_from_this();
  for (const TweenPtr& t : m->TweenSuOggetto(oggetto.Get()))
    if (t->tipoTween == tipoTween && t->chiaveOggetto_ == chiaveOggetto_) t->Cancella(true);
}

// ---- advance ----

void Tween::Avanza(float dtGioco, float dtReale) {
  if (prontoPerEssereEliminato) return;
  if (!oggetto.Get()) {
    // Never had an object: a plain cancel. Lost it: leave without callbacks.
    // Either way it leaves, whatever nonCancellabile says: nothing could
    // ever advance it again.
    if (senzaOggetto_) Cancella(true);
    Rimuovi();
    return;
  }
  if (inPausa) return;
  // Comes before the delay, so the start state is the one at the first advance and not the one
  // when the delay ends.
  if (!inizializzato && !Inizializza()) return;

  const float dt = usaUnscaledTimeScale ? dtReale : dtGioco;
  deltaTime = dt;
  // The advance that passes the delay only adds its time, and the excess is not carried over. With
  // a delay of 0.1 and frames of 0.04 the sum reaches 0.04, 0.08 and 0.12, and the tween starts on
  // the fourth advance.
  if (delay > delayTrascorso) {
    delayTrascorso += dt;
    return;
  }
  // A delayed call has no progress of its own: once the delay is over it runs its action and
  // completes within the same advance, whatever its duration.
  if (tipoTween == TipoTween::DelayedCall) {
    if (delayedCall) delayedCall();
    if (!IsRegistrato() || !oggetto.Get()) return;
    completato = true;
  }
  if (!eventoOnStartInvocato && eventoOnStart) {
    // Set before the call, so the action runs once even if it causes this tween to advance again.
    eventoOnStartInvocato = true;
    eventoOnStart();
    // The callback may have removed this tween or deleted its object outright.
    if (!IsRegistrato() || !oggetto.Get()) return;
  }

  if (completato) {  // the final value went out on the previous advance
    Completato();
    return;
  }
  const float passo = runOnFixedUpdate ? fixedDeltaTime : dt;
  // A zero (or negative) duration finishes at once, whatever the frame time.
  percentualeProgresso = tempo > 0 ? percentualeProgresso + passo / tempo : 1.0f;
  // The progress is held at 1 so the last step lands on the curve's end. With a duration of 0.5
  // and frames of 0.2 it goes 0.4, 0.8, 1, and completion follows on the fourth advance.
  if (percentualeProgresso >= 1) {
    completato = true;
    percentualeProgresso = 1;
  }
  // The curve may return values outside 0 to 1, and its value at 1 decides where the tween ends: a
  // curve that finishes at 0 brings the target back to its start.
  const float e = curvaAnimazione ? curvaAnimazione->Evaluate(percentualeProgresso) : percentualeProgresso;
  Applica(e);
  // Applica may already have called a typed update action that removed this tween, hence the
  // second check.
  if (eventoOnUpdate && IsRegistrato()) eventoOnUpdate();
}

// ---- start step ----

bool Tween::Inizializza() {
  OrvelTween* m = Manager();
  // Clears rivals before the check below, so rivals of this tween's own type no longer count as
  // running there.
  if (cancellaTweenDelloStessoTipo && m) m->CancellaTranne(oggetto.Get(), this, tipoTween);
  if (ignoraSeIsTweening && m && m->IsTweeningSuManager(oggetto.Get(), tipoTween, this)) {
    Cancella(false);
    return false;
  }
  fixedDeltaTime = Time::FixedDeltaTime();
  GameObject* go = oggetto.Get();
  // Applica uses this raw pointer directly. That relies on Avanza testing the object first on each
  // advance.
  transform_ = go ? go->GetTransform() : nullptr;
  transform.Reset(transform_);
  // Must precede CatturaInizio, which fills by index the lists sized here.
  CatturaElementi();
  CatturaInizio();
  inizializzato = true;
  return true;
}

void Tween::CatturaElementi() {
  const bool colore = tipoTween == TipoTween::Colore;
  const bool alfa = tipoTween == TipoTween::Alfa;
  if (elementoGrafico.IsRenderer()) {
    // The start and current value lists run parallel to this one, one entry per material, so
    // materials with different starts can each follow their own path.
    listaMaterialiSulRenderer = elementoGrafico.GetMateriali(usaSharedMaterial);
    numeroMaterialiPresentiSulRenderer = static_cast<int>(listaMaterialiSulRenderer.size());
    const auto n = listaMaterialiSulRenderer.size();
    if (colore) {
      listaValoriColoriIniziali.assign(n, Color());
      listaValoriColoriTweening.assign(n, Color());
    }
    if (alfa) {
      listaValoriFloatIniziali.assign(n, 1.0f);
      listaValoriFloatTweening.assign(n, 1.0f);
    }
  }
  if (!agisceSuiChildren) return;
  GameObject* go = oggetto.Get();
  if (!go) return;
  // Canvas groups, UI graphics, sprites, 3D texts, then renderers: one element each.
  std::vector<Graphic*> tutti = go->GetComponentsInChildren<Graphic>(true);
  listaElementiGraficiChildren.clear();
  // One pass per kind groups the elements in enum order, so the GraphicKind values from
  // CanvasGroup to Renderer have to stay contiguous.
  for (int k = static_cast<int>(GraphicKind::CanvasGroup); k <= static_cast<int>(GraphicKind::Renderer); ++k) {
    for (Graphic* g : tutti) {
      if (static_cast<int>(g->GetGraphicKind()) != k) continue;
      ElementoGrafico el(g);
      if (!el.IsValido()) continue;
      // An object with a sprite is already covered by its sprite element; taking its renderer as
      // well would tween the same object twice.
      if (g->GetGraphicKind() == GraphicKind::Renderer) {
        bool haSprite = false;
        for (Graphic* altro : el.GetOggetto()->GetComponents<Graphic>())
          haSprite = haSprite || altro->GetGraphicKind() == GraphicKind::Sprite;
        if (haSprite) continue;
      }
      listaElementiGraficiChildren.push_back(std::move(el));
    }
  }
  const size_t n = listaElementiGraficiChildren.size();
  // Entries stay empty for elements that are not renderers, and later code uses that emptiness to
  // choose between materials and the element itself.
  listaMaterialiSulRendererChildren.assign(n, {});
  if (colore) {
    listaValoriColoriInizialiChildren.assign(n, {});
    listaValoriColoriTweeningChildren.assign(n, {});
  }
  if (alfa) {
    listaValoriFloatInizialiChildren.assign(n, {});
    listaValoriFloatTweeningChildren.assign(n, {});
  }
  for (size_t i = 0; i < n; ++i) {
    const ElementoGrafico& el = listaElementiGraficiChildren[i];
    size_t count = static_cast<size_t>(el.numeroMaterialiApplicati);
    if (el.IsRenderer()) {
      listaMaterialiSulRendererChildren[i] = el.GetMateriali(usaSharedMaterial);
      // For a renderer the number of materials actually fetched replaces the element's own count,
      // so values and materials line up.
      count = listaMaterialiSulRendererChildren[i].size();
    }
    if (colore) {
      listaValoriColoriInizialiChildren[i].assign(count, Color());
      listaValoriColoriTweeningChildren[i].assign(count, Color());
    }
    if (alfa) {
      listaValoriFloatInizialiChildren[i].assign(count, 1.0f);
      listaValoriFloatTweeningChildren[i].assign(count, 1.0f);
    }
  }
}

void Tween::CatturaInizio() {
  Transform* t = transform.Get();
  auto posizione = [&] { return t ? (localCoordinate ? t->LocalPosition() : t->Position()) : Vector3(0); };
  auto rotazione = [&] { return t ? (localCoordinate ? t->LocalRotation() : t->Rotation()) : Quaternion(1, 0, 0, 0); };
  const bool singoloAsse = muoviX || muoviY || muoviZ;
  // Overwrites the chosen axes and leaves the others as they are in v.
  auto sostituisciAsse = [&](Vector3 v, float valore) {
    if (muoviX) v.x = valore;
    if (muoviY) v.y = valore;
    if (muoviZ) v.z = valore;
    return v;
  };
  const std::string& nome = nomeProprietaColore;

  // With a given start, colour and alpha tweens also write it to the materials and children at
  // once, so it is visible during the delay. Moves and scales keep their present state until the
  // first Applica.
  if (hasSetFrom) {
    switch (tipoTween) {
      case TipoTween::Colore:
        for (size_t i = 0; i < listaMaterialiSulRenderer.size(); ++i) {
          listaValoriColoriIniziali[i] = valoreColoreIniziale;
          if (listaMaterialiSulRenderer[i])
            ElementoGrafico::SetColoreMateriale(*listaMaterialiSulRenderer[i], valoreColoreIniziale);
        }
        for (size_t i = 0; i < listaValoriColoriInizialiChildren.size(); ++i) {
          for (Color& c : listaValoriColoriInizialiChildren[i]) c = valoreColoreIniziale;
          listaElementiGraficiChildren[i].SetColore(valoreColoreIniziale, usaSharedMaterial);
        }
        break;
      case TipoTween::Alfa:
        for (size_t i = 0; i < listaMaterialiSulRenderer.size(); ++i) {
          listaValoriFloatIniziali[i] = valoreFloatIniziale;
          if (listaMaterialiSulRenderer[i])
            ElementoGrafico::SetAlphaMateriale(*listaMaterialiSulRenderer[i], valoreFloatIniziale, nome);
        }
        for (size_t i = 0; i < listaValoriFloatInizialiChildren.size(); ++i) {
          for (float& a : listaValoriFloatInizialiChildren[i]) a = valoreFloatIniziale;
          listaElementiGraficiChildren[i].SetAlpha(valoreFloatIniziale, usaSharedMaterial);
        }
        break;
      case TipoTween::Muovi:
        // The float start replaces the chosen axis only; the other axes come from the present
        // position.
        if (singoloAsse) valoreVector3Iniziale = sostituisciAsse(posizione(), valoreFloatIniziale);
        break;
      case TipoTween::Salto:
        // The jump is a displacement from wherever it starts.
        valoreVector3DaRaggiungere = valoreVector3Iniziale + valoreVector3DaRaggiungere;
        break;
      default:
        break;
    }
  } else {
    switch (tipoTween) {
      case TipoTween::Muovi:
        valoreVector3Iniziale = posizione();
        break;
      case TipoTween::Scala:
        valoreVector3Iniziale = t ? t->LocalScale() : Vector3(1);
        break;
      case TipoTween::Audio:
        if (AudioSource* a = audioSource.Get()) valoreFloatIniziale = a->Volume();
        break;
      case TipoTween::Punch:
        valoreVector3Iniziale = t ? t->LocalScale() : Vector3(1);
        // The target is a factor on the present scale, axis by axis: a scale of 2 with a factor of
        // 1.5 gives a target of 3.
        valoreVector3DaRaggiungere = valoreVector3Iniziale * valoreVector3DaRaggiungere;
        break;
      case TipoTween::Ruota:
        valoreQuaternioneIniziale = rotazione();
        break;
      case TipoTween::Salto:
        valoreVector3Iniziale = posizione();
        valoreVector3DaRaggiungere = valoreVector3Iniziale + valoreVector3DaRaggiungere;
        break;
      case TipoTween::Colore:
        if (myMaterial) {
          valoreColoreIniziale = ElementoGrafico::GetColoreMateriale(*myMaterial);
        } else if (elementoGrafico.IsValido()) {
          valoreColoreIniziale = elementoGrafico.GetColore();
        }
        // A null material still takes a slot, with white as a placeholder, to keep the indices
        // aligned.
        for (size_t i = 0; i < listaMaterialiSulRenderer.size(); ++i)
          listaValoriColoriIniziali[i] = listaMaterialiSulRenderer[i]
                                             ? ElementoGrafico::GetColoreMateriale(*listaMaterialiSulRenderer[i])
                                             : Color::White();
        for (size_t i = 0; i < listaValoriColoriInizialiChildren.size(); ++i) {
          auto& colori = listaValoriColoriInizialiChildren[i];
          const auto& materiali = listaMaterialiSulRendererChildren[i];
          if (!materiali.empty()) {
            for (size_t k = 0; k < colori.size(); ++k)
              colori[k] = materiali[k] ? ElementoGrafico::GetColoreMateriale(*materiali[k]) : Color::White();
          } else if (!colori.empty()) {
            // Without materials the element has a single colour, kept in slot 0, where
            // ApplicaColore looks for it.
            colori[0] = listaElementiGraficiChildren[i].GetColore();
          }
        }
        break;
      case TipoTween::Alfa:
        if (myMaterial) {
          valoreFloatIniziale = ElementoGrafico::GetAlphaMateriale(*myMaterial);
        } else if (elementoGrafico.IsValido() && !elementoGrafico.IsRenderer()) {
          valoreFloatIniziale = elementoGrafico.GetAlpha();
        }
        for (size_t i = 0; i < listaMaterialiSulRenderer.size(); ++i) {
          listaValoriFloatIniziali[i] =
              listaMaterialiSulRenderer[i] ? ElementoGrafico::GetAlphaMateriale(*listaMaterialiSulRenderer[i], nome)
                                           : 1.0f;
        }
        // The tween's own float follows the first material; the others keep their separate starts
        // in the list.
        if (elementoGrafico.IsRenderer() && !listaValoriFloatIniziali.empty())
          valoreFloatIniziale = listaValoriFloatIniziali[0];
        for (size_t i = 0; i < listaValoriFloatInizialiChildren.size(); ++i) {
          auto& alfe = listaValoriFloatInizialiChildren[i];
          const auto& materiali = listaMaterialiSulRendererChildren[i];
          if (!materiali.empty()) {
            for (size_t k = 0; k < alfe.size(); ++k)
              alfe[k] = materiali[k] ? ElementoGrafico::GetAlphaMateriale(*materiali[k]) : 1.0f;
          } else if (!alfe.empty()) {
            alfe[0] = listaElementiGraficiChildren[i].GetAlpha();
          }
        }
        break;
      default:
        break;
    }
  }

  if (tipoTween == TipoTween::Muovi && singoloAsse) {
    // With isAdditivo the chosen coordinate moves by the amount; the others stay.
    const float base = muoviX ? valoreVector3Iniziale.x : (muoviY ? valoreVector3Iniziale.y : valoreVector3Iniziale.z);
    // From (1, 2, 3) with muoviY and an amount of 5, the target is (1, 7, 3) when additive and (1,
    // 5, 3) otherwise.
    valoreVector3DaRaggiungere =
        sostituisciAsse(valoreVector3Iniziale, isAdditivo ? base + valoreFloatDaRaggiungere : valoreFloatDaRaggiungere);
  } else if (isAdditivo && tipoTween != TipoTween::Punch && tipoTween != TipoTween::Salto) {
    // Punch and jump targets are relative to the start already.
    valoreVector3DaRaggiungere = valoreVector3Iniziale + valoreVector3DaRaggiungere;
    // Multiplying on the right applies the added rotation in the start's own axes. Float, colour
    // and Vector2 targets are not made relative here.
    valoreQuaternioneDaRaggiungere = valoreQuaternioneIniziale * valoreQuaternioneDaRaggiungere;
  }
}

// ---- apply ----

void Tween::Applica(float e) {
  switch (tipoTween) {
    case TipoTween::Muovi:
    case TipoTween::Salto: {
      // On a Bezier path the curve alone gives the position, and the captured start and target are
      // not used.
      valoreVector3Tweening = curvaBezierMovimento && tipoTween == TipoTween::Muovi
                                  ? curvaBezierMovimento->GetPosizione(e)
                                  : LerpUnclamped(valoreVector3Iniziale, valoreVector3DaRaggiungere, e);
      if (Transform* t = transform_) {
        if (localCoordinate) {
          t->SetLocalPosition(valoreVector3Tweening);
        } else {
          t->SetPosition(valoreVector3Tweening);
        }
      }
      break;
    }
    case TipoTween::Scala:
    case TipoTween::Punch:
      valoreVector3Tweening = LerpUnclamped(valoreVector3Iniziale, valoreVector3DaRaggiungere, e);
      if (Transform* t = transform_) t->SetLocalScale(valoreVector3Tweening);
      break;
    case TipoTween::Ruota:
      valoreQuaternioneTweening = SlerpUnclamped(valoreQuaternioneIniziale, valoreQuaternioneDaRaggiungere, e);
      if (Transform* t = transform_) {
        if (localCoordinate) {
          t->SetLocalRotation(valoreQuaternioneTweening);
        } else {
          t->SetRotation(valoreQuaternioneTweening);
        }
      }
      break;
    case TipoTween::ValoreFloat:
      valoreFloatTweening = LerpUnclamped(valoreFloatIniziale, valoreFloatDaRaggiungere, e);
      if (eventoOnUpdateFloat) eventoOnUpdateFloat(valoreFloatTweening);
      break;
    case TipoTween::ValoreVector3:
      valoreVector3Tweening = LerpUnclamped(valoreVector3Iniziale, valoreVector3DaRaggiungere, e);
      if (eventoOnUpdateVector3) eventoOnUpdateVector3(valoreVector3Tweening);
      break;
    case TipoTween::ValoreVector2:
      valoreVector2Tweening = LerpUnclamped(valoreVector2Iniziale, valoreVector2DaRaggiungere, e);
      if (eventoOnUpdateVector2) eventoOnUpdateVector2(valoreVector2Tweening);
      break;
    case TipoTween::Colore:
      // Colour, alpha and volume are held within 0 to 1 of the way, so an overshooting curve
      // cannot push them past their ends, unlike moves, scales and rotations.
      ApplicaColore(Clamp01(e));
      break;
    case TipoTween::Alfa:
      ApplicaAlfa(Clamp01(e));
      break;
    case TipoTween::Audio:
      valoreFloatTweening = LerpUnclamped(valoreFloatIniziale, valoreFloatDaRaggiungere, Clamp01(e));
      if (AudioSource* a = audioSource.Get()) a->SetVolume(valoreFloatTweening);
      break;
    // Nothing is written. A delayed call finishes in Avanza before reaching this point, while a
    // Default tween only keeps time for its actions.
    case TipoTween::Default:
    case TipoTween::DelayedCall:
      break;
  }
}

void Tween::ApplicaColore(float e) {
  const Color& target = valoreColoreDaRaggiungere;
  // This single value goes to myMaterial, to an element that is not a renderer and to the update
  // action. Renderer materials and children are blended from their own starts towards the same
  // target.
  valoreColoreTweening = LerpUnclamped(valoreColoreIniziale, target, e);
  if (myMaterial) ElementoGrafico::SetColoreMateriale(*myMaterial, valoreColoreTweening);
  if (elementoGrafico.IsRenderer()) {
    for (size_t i = 0; i < listaMaterialiSulRenderer.size(); ++i) {
      listaValoriColoriTweening[i] = LerpUnclamped(listaValoriColoriIniziali[i], target, e);
      if (listaMaterialiSulRenderer[i])
        ElementoGrafico::SetColoreMateriale(*listaMaterialiSulRenderer[i], listaValoriColoriTweening[i]);
    }
  } else if (elementoGrafico.IsValido()) {
    elementoGrafico.SetColore(valoreColoreTweening, usaSharedMaterial);
  }
  for (size_t i = 0; i < listaValoriColoriInizialiChildren.size(); ++i) {
    ElementoGrafico& el = listaElementiGraficiChildren[i];
    auto& correnti = listaValoriColoriTweeningChildren[i];
    const auto& iniziali = listaValoriColoriInizialiChildren[i];
    for (size_t k = 0; k < iniziali.size(); ++k) correnti[k] = LerpUnclamped(iniziali[k], target, e);
    const auto& materiali = listaMaterialiSulRendererChildren[i];
    // The same emptiness test as in CatturaInizio, so each value returns to the place it was read
    // from.
    if (!materiali.empty()) {
      for (size_t k = 0; k < materiali.size() && k < correnti.size(); ++k)
        if (materiali[k]) ElementoGrafico::SetColoreMateriale(*materiali[k], correnti[k]);
    } else if (!correnti.empty()) {
      el.SetColore(correnti[0], usaSharedMaterial);
    }
  }
  // Raised after the writes above, so the action finds the new colours in place.
  if (eventoOnUpdateColor) eventoOnUpdateColor(valoreColoreTweening);
}

void Tween::ApplicaAlfa(float e) {
  const float target = valoreFloatDaRaggiungere;
  valoreFloatTweening = LerpUnclamped(valoreFloatIniziale, target, e);
  if (myMaterial) ElementoGrafico::SetAlphaMateriale(*myMaterial, valoreFloatTweening);
  if (elementoGrafico.IsRenderer()) {
    for (size_t i = 0; i < listaMaterialiSulRenderer.size(); ++i) {
      // Each material fades from its own alpha: with starts of 1.0 and 0.4, a target of 0 and e =
      // 0.5, they become 0.5 and 0.2 and reach 0 together.
      listaValoriFloatTweening[i] = LerpUnclamped(listaValoriFloatIniziali[i], target, e);
      if (listaMaterialiSulRenderer[i])
        ElementoGrafico::SetAlphaMateriale(*listaMaterialiSulRenderer[i], listaValoriFloatTweening[i],
                                           nomeProprietaColore);
    }
  } else if (elementoGrafico.IsValido()) {
    elementoGrafico.SetAlpha(valoreFloatTweening, usaSharedMaterial);
  }
  for (size_t i = 0; i < listaValoriFloatInizialiChildren.size(); ++i) {
    ElementoGrafico& el = listaElementiGraficiChildren[i];
    auto& correnti = listaValoriFloatTweeningChildren[i];
    const auto& iniziali = listaValoriFloatInizialiChildren[i];
    // Computed for each slot, though an element without materials uses only the first one below.
    for (size_t k = 0; k < iniziali.size(); ++k) correnti[k] = LerpUnclamped(iniziali[k], target, e);
    const auto& materiali = listaMaterialiSulRendererChildren[i];
    if (!materiali.empty()) {
      for (size_t k = 0; k < materiali.size() && k < correnti.size(); ++k)
        if (materiali[k]) ElementoGrafico::SetAlphaMateriale(*materiali[k], correnti[k], nomeProprietaColore);
    } else if (!correnti.empty()) {
      el.SetAlpha(correnti[0], usaSharedMaterial);
    }
  }
}

}  // namespace vc
