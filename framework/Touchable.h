// Touchable: the touch receiver. Placed on an object with a collider (3D, or
// a flat 2D one), it follows up to tocchiMassimiConsentiti fingers — the
// mouse buttons when the screen reports no touch, or virtual touches made by
// code — keeps one Tocco per finger and classifies what each does: enter,
// press, keep, exit, long press, drag, swipe, release, tap, double tap and
// cancel; with two touches down it also keeps a Gesture (pinch, pan, rotate).
//
// One update (every frame, or every physics step with runOnFixedUpdate):
// fingers that went down create touches, fingers that went up end them (an
// ending touch is removed before the others update, so its last positions
// are those of the update before); then every live touch updates in creation
// order, then the gesture, then the taps waiting for a second tap age.
//
// All times are real time, so touches classify the same while the game is
// paused or slowed. Events raise synchronously inside the update and inside
// CreaTocco / DistruggiTocco / CancellaTocco; handlers may create, end or
// cancel touches of the same receiver. onEnter, onPress, onKeep and onExit
// fire for any callback; every other event fires only when its list holds at
// least one authored (AddPersistent) callback — then every callback of the
// list runs, those added at run time too. Classification itself (the flags a
// handler reads) does not depend on who listens.
#pragma once

#include "engine/Component.h"
#include "engine/LayerMask.h"
#include "framework/EventiTocco.h"
#include "framework/Gesture.h"
#include "framework/IstanzaTap.h"
#include "framework/Tocco.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

class Camera;
class EventSystem;

class Touchable : public Component {
 public:
  // ---- configuration (editor-set) ----
  Ref<Camera> telecamera;  // rays and viewport positions; the main camera when unset
  int layerMask = LayerMask::kDefaultRaycastLayers;
  float lunghezzaRaycast = 100.0f;  // world units
  int tocchiMassimiConsentiti = 2;
  int tocchiMassimiConsentitiSuQuestoTouchable = 2;
  bool onEnterContaComePremuto = false;
  bool onPressNonChiamaOnEnter = false;
  bool canPassThroughUI = false;
  bool runOnFixedUpdate = false;
  bool permettiSoloTocchiVirtuali = false;
  float sogliaDistanzaDrag = 0.01f;   // screen units from the start
  float sogliaTempoTap = 0.26f;       // s
  float sogliaTempoLongPress = 0.5f;  // s
  float sogliaTempoSwipe = 0.3f;      // s
  float sogliaDistanzaSwipe = 0.03f;  // screen units travelled
  float sogliaVelocitaSwipe = 0.2f;   // screen units per second
  float sogliaTempoDoubleTap = 0.5f;  // s a tap waits for its second
  float sogliaDistanzaDoubleTap = 0.03f;  // screen units
  bool permettiSoloUnGestureAllaVolta = false;
  float sogliaDistanzaPinch = 0.03f;      // screen units of finger distance change
  float sogliaDistanzaPan = 0.02f;        // screen units of midpoint movement
  float sogliaDistanzaTocchiPan = 1.0f;   // screen units: pans need a steadier finger distance than this
  float sogliaRotazione = 4.0f;           // degrees
  bool debug_log = false;
  float debug_grandezzaGizmo = 0.1f;  // world units, for the editor's markers
  EventiTocco eventiTocco;
  EventiGesture eventiGestures;

  // ---- state ----
  std::vector<std::shared_ptr<Tocco>> listaTocchi;  // creation order
  std::vector<std::shared_ptr<Gesture>> listaGestures;
  std::shared_ptr<Gesture> gestureAttiva;
  std::vector<std::shared_ptr<IstanzaTap>> listaIstanzeTap;
  float deltaTime = 0.0f;  // real seconds of this update
  Transform* myTrans = nullptr;
  bool is2dCollider = false;
  Ref<EventSystem> eventSystem;

  // ---- lifecycle ----
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

  // Live touches whose ray hits the object now.
  int numeroTocchi() const;
  int numeroGestures() const { return static_cast<int>(listaGestures.size()); }

  // Camera (the main one when unset), transform, event system, 2D collider.
  void PrendiReference();

  // Null when refused: the receiver already follows tocchiMassimiConsentiti
  // touches, or numeroTocchi reached tocchiMassimiConsentitiSuQuestoTouchable.
  std::shared_ptr<Tocco> CreaTocco(int fingerId, Tocco::TipoTocco tipo,
                                   const Vector3& posizioneVirtualeIniziale = Vector3(0.0f));
  std::shared_ptr<Tocco> CreaToccoVirtuale(const Vector3& posizioneVirtualePixelIniziale,
                                           bool usaPosizioneWorld = false);
  // The first id from −11 downwards no live touch uses; −1000 when all are taken.
  int TrovaFingerIdPerToccoVirtuale() const;
  Tocco* TrovaToccoConFingerId(int fingerId) const;

  // Ending a touch applies the swipe, release and tap rules; cancelling raises onCancel only.
  void DistruggiTocco(Tocco* tocco);
  void DistruggiTuttiTocchi();
  void CancellaTocco(Tocco* tocco);
  void CancellaTuttiTocchi();

  void CreaGesture(const std::shared_ptr<Tocco>& primo, const std::shared_ptr<Tocco>& secondo);
  void DistruggiGesture();
  void CancellaGesture();

  void CreaIstanzaTap(std::shared_ptr<IstanzaTap> istanza);
  void DistruggiIstanzaTap(const IstanzaTap* istanza);

  bool CheckMouseInput() const;
  void DebugPrint(const std::string& messaggio) const;

  // ---- used by Tocco and Gesture ----
  Camera* GetTelecamera();
  // The ray from the camera through `pixel` against this object's collider.
  bool Raggio(const Vector3& pixel, bool sopraUI, Vector3& puntoWorld, RaycastHit* hit3d);
  // Viewport point of a pixel, x and y clamped to [0, 1].
  Vector3 PixelInScreen(const Vector3& pixel);
  Vector3 WorldInPixel(const Vector3& world);
  void Solleva(EventoTocco& evento, Tocco& tocco, const char* nome, bool soloConCallbackEditor);
  void Solleva(EventoGesture& evento, Gesture& gesture, const char* nome);

 private:
  void Passo();
  void LeggiInput();
  void AggiornaTocchi();
  void AggiornaIstanzeTap();
  void Rimuovi(Tocco* tocco);
  void ChiudiGestureSeRestaUnTocco();
  std::shared_ptr<Tocco> Trova(const Tocco* tocco) const;

  std::vector<std::shared_ptr<Tocco>> scorrimento_;  // reused snapshot of the live touches per update
  int64_t ultimoFrameInput_ = -1;
};

}  // namespace vc
