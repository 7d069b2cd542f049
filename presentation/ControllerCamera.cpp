/*
 * Drives a camera rig from a climber's hands, combo and jump state. Awake stores the rest pose,
 * Inizializza fixes the offset between hands and rig, and from then on LateUpdate runs the follow
 * step, which moves the rig and updates tilt, lens, dolly, pivot and combo shake. Panoramica takes
 * the rig over through isInPanoramica, which keeps the follow step off until its coroutine ends.
 * Death and rebirth turn the pivot with tweens instead.
 */
#include "presentation/ControllerCamera.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Accessibilita.h"
#include "framework/OrvelTween.h"
#include "framework/Shaker.h"
#include "framework/Transizione.h"
#include "presentation/Effetti.h"
#include "presentation/IGiocatoreCamera.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

// The clamp matters on slow frames: at 10 per second a 0.2 s frame gives a factor of 2, which
// would turn past the target.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quaternion RotazioneDi(const Transform* riferimento, const Quaternion& altrimenti) {
  return riferimento ? riferimento->Rotation() : altrimenti;
}

}  // namespace

void ControllerCamera::Awake() {
  if (telecamera) posizioneLocaleIniziale = telecamera->GetTransform()->LocalPosition();
  if (pernoTelecamera) rotazioneIniziale = pernoTelecamera->Rotation();
}

bool ControllerCamera::HasMani() const { return giocatore && giocatore->HasMani(); }

// Without hands the offset is added here and subtracted again in Bersaglio, so the target equals
// the rig's own position and the rig stays put.
Vector3 ControllerCamera::CentroMani() const {
  if (!HasMani()) return GetTransform()->Position() + offsetIniziale;
  return (giocatore->PosizioneManoSinistra() + giocatore->PosizioneManoDestra()) * 0.5f;
}

float ControllerCamera::InclinazioneMani() const {
  if (!HasMani()) return 0.0f;
  const float differenza =
      giocatore->PosizioneManoDestra().y - giocatore->PosizioneManoSinistra().y;
  // A right hand 5 units above the left gives 0.5, which Segui turns into 3 degrees at the default
  // maximum of 6.
  return std::clamp(differenza / 10.0f, -1.0f, 1.0f);
}

void ControllerCamera::Inizializza() {
  // During the opening pan the rig is lifted: the offset is the one it had before the lift.
  offsetIniziale = CentroMani() - (isInPanoramica ? posizionePrimaDellaPanoramica_ : GetTransform()->Position());
  inizializzata = true;
}

void ControllerCamera::LateUpdate() {
  if (!inizializzata || isInPanoramica) return;
  Segui(Time::DeltaTime());
}

void ControllerCamera::Segui(float dt) {
  if (roll) {
    if (inclinazione) {
      Vector3 angoli = roll->LocalEulerAngles();
      angoli.y = InclinazioneMani() * inclinazioneMassima;
      roll->SetLocalEulerAngles(angoli);
    } else {
      roll->SetLocalEulerAngles(Vector3(0.0f));
    }
  }

  Transform* t = GetTransform();
  const Vector3 bersaglio = Bersaglio();
  const Vector3 posizione = t->Position();
  // Only the vertical gap picks the branch, but both branches move all three axes.
  if (std::abs(posizione.y - bersaglio.y) >= sogliaDistanzaMinimaLerp)
    t->SetPosition(LerpVector(posizione, bersaglio, dt * velocitaLerpMovimento));
  else
    t->SetPosition(bersaglio);

  const int combo = giocatore ? giocatore->Combo() : 0;
  // Full intensity comes at combo 20; combo 10 gives 0.5. With iniettaVelocita set, the value
  // written from outside is left alone.
  if (!iniettaVelocita) velocitaNormalizzata = Mathf::Clamp01(static_cast<float>(combo) * 0.05f);

  if (telecamera) {
    // Reduced motion: the view keeps its resting lens and distance (no dolly zoom).
    const float zoom = Accessibilita::movimentoRidotto ? 0.0f : velocitaNormalizzata;
    const float focale = Mathf::Lerp(lunghezzaFocaleVelocitaMinima, lunghezzaFocaleVelocitaMassima, zoom);
    telecamera->SetFocalLength(Mathf::Lerp(telecamera->FocalLength(), focale, dt * velocitaLerpLunghezzaFocale));
    Transform* occhio = telecamera->GetTransform();
    // Built from the stored rest position, not the current one, so the offset never accumulates:
    // intensity 0.5 with the default 5 moves in 2.5 units.
    const Vector3 dolly = posizioneLocaleIniziale + Vector3(0, 0, 1) * zoom * zoomDollyTelecamera;
    occhio->SetLocalPosition(LerpVector(occhio->LocalPosition(), dolly, dt * velocitaLerpDolly));
  }

  if (pernoTelecamera && giocatore && !giocatore->IsMorendo()) {
    // Unset references fall back in a chain, jump and full-speed views to the normal one and that
    // to the starting orientation, so an empty slot adds no turn.
    const Quaternion normale = RotazioneDi(rotazioneVelocitaNormale, rotazioneIniziale);
    const float passo = dt * velocitaLerpRotazione;
    if (giocatore->IsSaltando()) {
      const float frazione = giocatore->FrazioneVelocita();
      const Quaternion salto = Slerp(normale, RotazioneDi(rotazioneSalto, normale), frazione);
      pernoTelecamera->SetRotation(Slerp(pernoTelecamera->Rotation(), salto, passo));
    }
    // Runs during a jump too, starting from the orientation the jump step has just written.
    const Quaternion lean = Slerp(normale, RotazioneDi(rotazioneVelocitaMassima, normale), velocitaNormalizzata);
    pernoTelecamera->SetRotation(Slerp(pernoTelecamera->Rotation(), lean, passo));
  }

  // Linear and unclamped: past combo 100 the shake keeps growing.
  if (shakerCombo) shakerCombo->intensitaCostante = static_cast<float>(combo) / 100.0f * shakeMassimoCombo;
}

// ---- panoramic move ----

void ControllerCamera::Panoramica(float coordinataIniziale, float tempo, CurvaPtr curvaAnimazione, float delay,
                                  std::function<void()> callbackPanoramicaCompletata) {
  if (isInPanoramica) return;
  isInPanoramica = true;
  if (!curvaAnimazione) curvaAnimazione = curvaAnimazioneDefaultPanoramica;
  if (!curvaAnimazione) curvaAnimazione = CurvaAnimazione::Smooth();
  Transform* t = GetTransform();
  // Must be saved before the rig is lifted, because Inizializza measures the offset from it during
  // a pan.
  posizionePrimaDellaPanoramica_ = t->Position();
  Vector3 p = t->Position();
  p.y = coordinataIniziale;
  t->SetPosition(p);
  StartRoutine(RoutinePanoramica(coordinataIniziale, tempo, std::move(curvaAnimazione), delay,
                                 std::move(callbackPanoramicaCompletata)));
}

// The start height is unused because Panoramica has already applied it. Curve and callback are
// taken by value so they outlive the waits.
Routine ControllerCamera::RoutinePanoramica(float, float tempo, CurvaPtr curva, float delay,
                                            std::function<void()> callback) {
  if (delay != 0.0f) co_await WaitSeconds{delay};
  // The destination is taken when the move starts: by then the climber has placed its hands.
  if (!inizializzata && HasMani()) Inizializza();
  // With the rig at height 10, hands at 12 and a lift to 50, the offset is 2 and the move ends at
  // 10.
  OrvelTween::Muovi(this, Bersaglio(), tempo)->SetCurvaAnimazione(std::move(curva));
  co_await WaitSeconds{tempo};
  // Runs while isInPanoramica is still true, so a Panoramica call made from the callback is
  // ignored.
  if (callback) callback();
  isInPanoramica = false;
}

// ---- death and rebirth ----

void ControllerCamera::Muori() {
  if (!pernoTelecamera) return;
  // With no death orientation set, the target is the current rotation and the pivot stays where it
  // is.
  const Quaternion bersaglio = RotazioneDi(rotazioneMorte, pernoTelecamera->Rotation());
  auto tween = OrvelTween::Ruota(pernoTelecamera, bersaglio, tempoMorte);
  if (curvaRotazioneMorte) tween->SetCurvaAnimazione(curvaRotazioneMorte);
}

void ControllerCamera::Rinasci() {
  if (!pernoTelecamera) return;
  // Returns to the orientation stored by Awake, not to rotazioneVelocitaNormale.
  auto tween = OrvelTween::Ruota(pernoTelecamera, rotazioneIniziale, tempoRinascita);
  if (curvaRotazioneRinascita) tween->SetCurvaAnimazione(curvaRotazioneRinascita);
}

// ---- shakes and the teleport ----

void ControllerCamera::Shake() {
  if (shaker) shaker->OneShot(0.5f, 0.15f);
}

void ControllerCamera::EntraTeletrasporto() {
  Effetti::Play(particelleBucoNero);
  if (faderTeletrasporto && !Accessibilita::movimentoRidotto) faderTeletrasporto->Appari();  // a full-screen flash
}

void ControllerCamera::EsciTeletrasporto() { Effetti::Stop(particelleBucoNero); }

}  // namespace vc
