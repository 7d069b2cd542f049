/*
 * Shakes a node by moving it between random points around its rest position. LateUpdate first
 * settles any switch of attivo, then sums the intensity sources, and last moves the node along the
 * current travel, whose two ends and timer are shared state. On arrival ProssimoPunto turns the
 * old goal into the new departure and draws the next goal with the intensity just computed.
 * Disattiva hands the way back to rest to a tween.
 */
#include "framework/Shaker.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/Accessibilita.h"
#include "framework/OrvelTween.h"
#include "framework/VolumeShaker.h"
#include "render/Camera.h"
#include "render/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace vc {
namespace {

// A uniform point on the unit sphere, from two draws of the one random source.
Vector3 PuntoSullaSfera() {
  // A uniform height and a uniform angle spread points evenly over the sphere's surface. The max
  // keeps rounding from putting a negative number under the root.
  const float z = Random::Range(-1.0f, 1.0f);
  const float a = Random::Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

const CurvaPtr& CurvaOneShotPredefinita() {
  static const CurvaPtr c = CurvaAnimazione::Crea(TipoCurvaAnimazione::LogaritmicaInversa);
  return c;
}

}  // namespace

Shaker::Shaker() : curvaMovimento{{0, 0, 2, 2}, {1, 1, 0, 0}} {}

void Shaker::Awake() {
  wasAttivo = attivo;
  PrendiPosizioneIniziale();
}

// The builder may still place the node (or add a camera) after creation: both are looked at again on the first frame.
void Shaker::Start() {
  if (GetComponent<Camera>()) Debug::LogWarning(kAvvisoTelecamera);
  PrendiPosizioneIniziale();
}

// Both ends of the travel begin at rest, so the node stays still until the first ProssimoPunto.
void Shaker::PrendiPosizioneIniziale() {
  rect_ = GetComponent<RectTransform>();
  isUI = static_cast<bool>(rect_);
  posizioneLocalIniziale = PosizioneCorrente();
  posizioneRandomPrecedente = posizioneRandom = posizioneLocalIniziale;
}

void Shaker::OnEnable() {
  if (usaVolumi && cercaVolumiOnEnable) CercaVolumi();
}

Vector3 Shaker::PosizioneCorrente() const {
  if (RectTransform* r = rect_.Get()) return r->AnchoredPosition3D();
  return GetTransform()->LocalPosition();
}

void Shaker::Imposta(const Vector3& p) {
  if (RectTransform* r = rect_.Get()) {
    // Only x and y are written to a UI rectangle; its z is left out.
    r->SetAnchoredPosition(Vector2(p));
  } else {
    GetTransform()->SetLocalPosition(p);
  }
}

// ---- one frame ----

void Shaker::LateUpdate() {
  // Attiva and Disattiva set both flags, so a difference here means the field was written directly
  // and their work is still to be done.
  if (attivo != wasAttivo) {  // switched by writing the field
    wasAttivo = attivo;
    if (attivo) {
      Attiva();
    } else {
      attivo = true;
      Disattiva();
    }
  }
  if (!attivo) return;
  if (Accessibilita::movimentoRidotto) {
    // Reduced motion: the node rests; shakes fired meanwhile are dropped, not saved for later.
    listaOneShot.clear();
    intensita = 0.0f;
    timer = 0.0f;
    posizioneRandomPrecedente = posizioneRandom = posizioneLocalIniziale;
    Imposta(posizioneLocalIniziale);
    return;
  }
  const float dt = Time::DeltaTime();
  const float v = usaVolumi ? TermineVolumi(dt) : 0.0f;
  const float o = TermineOneShot(dt);
  // For example 0.3 constant + 0.5 from volumes + 0.4 from one-shots = 1.2, held to 1.
  intensita = std::clamp((usaCostante ? intensitaCostante : 0.0f) + v + o, 0.0f, 1.0f);

  // Keeps the division below away from zero.
  tempoMovimento = std::max(tempoMovimento, 0.001f);
  timer += dt;
  parametro = curvaMovimento.Evaluate(timer / tempoMovimento);
  Imposta(posizioneRandomPrecedente + (posizioneRandom - posizioneRandomPrecedente) * std::clamp(parametro, 0.0f, 1.0f));
  if (timer >= tempoMovimento) ProssimoPunto();
}

void Shaker::ProssimoPunto() {
  timer = 0.0f;
  posizioneRandomPrecedente = posizioneRandom;
  // The intensity is fixed into the goal here, so a later change shows only from the next travel.
  // With modificatoreIntensita (1, 1, 0) and intensity 0.5 the goal lies up to 0.5 away in x and
  // y, never in z; at intensity 0 it is the rest position.
  posizioneRandom = posizioneLocalIniziale + PuntoSullaSfera() * modificatoreIntensita * intensita;
}

float Shaker::TermineVolumi(float dt) {
  if (IsRicercaContinua()) {
    if (timerAggiornamentoRicercaVolumi < frequenzaAggiornamentoRicercaVolumi) {
      timerAggiornamentoRicercaVolumi += dt;
    } else {
      CercaVolumi();
      timerAggiornamentoRicercaVolumi = 0.0f;
    }
  }
  const Vector3 p = GetTransform()->Position();
  float v = 0.0f;
  for (const Ref<VolumeShaker>& ref : listaVolumi) {
    VolumeShaker* vol = ref.Get();
    // Such volumes add nothing but stay in the list, so one that is switched on again counts at
    // once.
    if (!vol || !vol->IsActiveAndEnabled() || !vol->attivo) continue;
    v += vol->IntensitaA(glm::distance(p, vol->GetTransform()->Position()));
  }
  return v;
}

float Shaker::TermineOneShot(float dt) {
  float o = 0.0f;
  for (const auto& s : listaOneShot) s->Avanza(dt);
  // Ended shakes leave after advancing and before the sum, so they add nothing on their last
  // frame.
  std::erase_if(listaOneShot, [](const auto& s) { return s->IsTerminato(); });
  for (const auto& s : listaOneShot) o += s->GetIntensitaCorrente();
  return o;
}

// ---- control ----

void Shaker::OneShot(float i, float t, CurvaPtr curva) {
  if (!attivo) return;
  AggiungiOneShot(std::make_shared<OneShotShake>(i, t, curva ? std::move(curva) : CurvaOneShotPredefinita()));
}

void Shaker::OneShot(const OneShotShake& modello) {
  if (!attivo) return;
  // The list gets its own copy, so advancing the shake leaves the template untouched and it can be
  // fired again.
  AggiungiOneShot(std::make_shared<OneShotShake>(modello));
}

void Shaker::AggiungiOneShot(std::shared_ptr<OneShotShake> s) {
  if (s) listaOneShot.push_back(std::move(s));
}

void Shaker::RimuoviOneShot(const std::shared_ptr<OneShotShake>& s) { std::erase(listaOneShot, s); }

void Shaker::Attiva() {
  timer = 0.0f;
  attivo = wasAttivo = true;
  // The travel departs from where the node is now, not from rest, so switching on causes no jump.
  posizioneRandomPrecedente = posizioneRandom = PosizioneCorrente();
  ProssimoPunto();
}

void Shaker::Disattiva() {
  attivo = wasAttivo = false;
  if (RectTransform* r = rect_.Get()) {
    // The callback holds a Ref and checks it on each call, because the rectangle may be gone
    // before the tween ends.
    Ref<RectTransform> ref(r);
    OrvelTween::Valore(this, r->AnchoredPosition3D(), posizioneLocalIniziale, tempoMovimento)
        ->SetOnUpdate(std::function<void(Vector3)>([ref](Vector3 p) {
          if (RectTransform* x = ref.Get()) x->SetAnchoredPosition(Vector2(p));
        }));
  } else {
    // The rest position is in local space, hence SetLocalCoordinate.
    OrvelTween::Muovi(this, posizioneLocalIniziale, tempoMovimento)->SetLocalCoordinate();
  }
  timer = 0.0f;
}

// ---- volumes ----

void Shaker::CercaVolumi() {
  // A search replaces the whole list, including entries set by hand or registered.
  listaVolumi.clear();
  for (VolumeShaker* v : GameObject::FindObjectsOfType<VolumeShaker>(prendiAncheVolumiInattivi))
    listaVolumi.emplace_back(v);
}

void Shaker::RegistraVolume(VolumeShaker* volume) {
  if (!volume || !IsRicercaObserver()) return;
  for (const auto& v : listaVolumi)
    if (v.Get() == volume) return;
  listaVolumi.emplace_back(volume);
}

void Shaker::UnregistraVolume(VolumeShaker* volume) {
  if (!IsRicercaObserver()) return;
  // Entries whose volume no longer exists are dropped along with the given one.
  std::erase_if(listaVolumi, [volume](const Ref<VolumeShaker>& v) { return v.Get() == volume || !v.Get(); });
}

}  // namespace vc
