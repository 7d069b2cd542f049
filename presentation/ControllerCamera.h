// ControllerCamera: the play camera rig. The component sits on the rig's root,
// which follows the midpoint of the climber's two hands (kept at the offset it
// had when the climber placed its hands). Below the root the pivot
// `pernoTelecamera` turns (leaning with the combo, towards the jump view while
// jumping, away on a falling death and back on rebirth), the `roll` node tilts
// with the height difference between the hands, and the camera's own local
// position is the dolly: it moves in along the roll node's +Z while the focal
// length grows, so a rising combo narrows the view around the hands.
//
// The follow law runs in LateUpdate, after the climber has moved its hands:
// small jumps of the target (under sogliaDistanzaMinimaLerp world units) are
// taken exactly, larger ones through a clamped interpolation. While the climber
// dies the law leaves the pivot alone, so the death and rebirth turns (tweens)
// are its only motion then. During the opening pan of a boss level the rig is
// moved by a tween and the follow law is off.
//
// The shakers are on nodes between `roll` and the camera (impacts, then the
// combo shaker); this component only feeds them.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "framework/CurvaAnimazione.h"

#include <functional>

namespace vc {

class Camera;
class IGiocatoreCamera;
class ParticleSystem;
class Shaker;
class Transizione;
class Transform;

class ControllerCamera : public Component {
 public:
  // ---- configuration (editor-set) ----
  float sogliaDistanzaMinimaLerp = 4.0f;  // world units of vertical distance before the rig interpolates
  float velocitaLerpMovimento = 100.0f;   // follow factor per second
  bool lunghezzaFocale = true;            // kept for the scenes; the focal-length law always runs
  bool iniettaVelocita = false;           // velocitaNormalizzata is written from outside
  float velocitaNormalizzata = 0.0f;      // 0 … 1, drives zoom, dolly and lean
  float zoomDollyTelecamera = 5.0f;       // world units the camera moves in at full intensity
  float velocitaLerpDolly = 10.0f;        // per second
  float lunghezzaFocaleVelocitaMinima = 20.0f;  // mm at intensity 0
  float lunghezzaFocaleVelocitaMassima = 24.0f;  // mm at intensity 1
  float velocitaLerpLunghezzaFocale = 10.0f;  // per second
  Transform* rotazioneVelocitaNormale = nullptr;  // pivot orientation at intensity 0
  Transform* rotazioneVelocitaMassima = nullptr;  // pivot orientation at intensity 1
  Transform* rotazioneSalto = nullptr;            // pivot orientation while jumping at full speed
  float velocitaLerpRotazione = 10.0f;            // per second
  CurvaPtr curvaAnimazioneDefaultPanoramica;      // none: smooth
  float shakeMassimoCombo = 0.2f;                 // constant combo shake at combo 100
  Transform* rotazioneMorte = nullptr;            // pivot orientation after a falling death
  CurvaPtr curvaRotazioneMorte;
  float tempoMorte = 2.0f;  // s
  CurvaPtr curvaRotazioneRinascita;
  float tempoRinascita = 2.0f;  // s
  bool inclinazione = true;
  float inclinazioneMassima = 6.0f;  // degrees at a full rung of height difference

  // ---- references (editor-set) ----
  IGiocatoreCamera* giocatore = nullptr;
  Camera* telecamera = nullptr;
  Transform* roll = nullptr;
  Transform* pernoTelecamera = nullptr;
  Shaker* shaker = nullptr;       // impacts
  Shaker* shakerCombo = nullptr;  // constant shake fed by the combo
  ParticleSystem* particelleBucoNero = nullptr;
  Transizione* faderTeletrasporto = nullptr;

  // ---- state ----
  Vector3 offsetIniziale{0.0f};  // hands' centre minus rig position when the hands were placed
  bool inizializzata = false;
  Vector3 posizioneLocaleIniziale{0.0f};    // the camera's local position at creation
  Quaternion rotazioneIniziale{1, 0, 0, 0};  // the pivot's world orientation at creation
  bool isInPanoramica = false;

  // ---- lifecycle ----
  void Awake() override;
  void LateUpdate() override;

  // Called by the climber once its hands are placed: following starts.
  void Inizializza();
  // The opening move, from world height `coordinataIniziale` down to the climber; ignored while one runs.
  void Panoramica(float coordinataIniziale, float tempo, CurvaPtr curvaAnimazione = nullptr, float delay = 0,
                  std::function<void()> callbackPanoramicaCompletata = {});
  void Muori();    // falling-death turn of the pivot
  void Rinasci();  // the pivot turns back to its initial orientation
  // One impact shake (OneShot(0.5, 0.15) on the impact shaker).
  void Shake();
  void EntraTeletrasporto();
  void EsciTeletrasporto();

  // Midpoint of the two hands; the rig's position without hands.
  Vector3 CentroMani() const;
  // (right hand Y − left hand Y) / 10, clamped to [−1, 1]; 0 without hands.
  float InclinazioneMani() const;
  // Where the follow law puts the rig.
  Vector3 Bersaglio() const { return CentroMani() - offsetIniziale; }

 private:
  Routine RoutinePanoramica(float coordinataIniziale, float tempo, CurvaPtr curva, float delay,
                            std::function<void()> callback);
  void Segui(float dt);
  bool HasMani() const;

  Vector3 posizionePrimaDellaPanoramica_{0.0f};  // the rig's position before a pan lifted it
};

}  // namespace vc
