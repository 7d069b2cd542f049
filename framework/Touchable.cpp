/*
 * Turns fingers, mouse buttons and code-made touches into Tocco records and raises the events of
 * touches, taps and gestures. Passo is the hub: input edges go to CreaTocco and DistruggiTocco,
 * then the surviving touches, the gesture and the waiting taps advance by the same deltaTime.
 * Ending and cancelling a listed touch both finish in Rimuovi, which also closes the gesture when
 * fewer than two touches remain. Handlers run synchronously and may re-enter these methods, so
 * touches are held by shared pointers and guarded by inChiusura_ and isDistrutto, which must be
 * set before events are raised or the list changes.
 */
#include "framework/Touchable.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "render/Camera.h"
#include "render/ui/EventSystem.h"

#include <algorithm>

namespace vc {

// ---- lifecycle ----

void Touchable::Awake() {
  PrendiReference();
  scorrimento_.reserve(static_cast<size_t>(std::max(2, tocchiMassimiConsentiti)));
}

void Touchable::Update() {
  if (!runOnFixedUpdate) {
    Passo();
  } else if (ultimoFrameInput_ != Time::FrameCount()) {
    // No physics step ran this frame: still take the fingers' edges, so none is lost.
    deltaTime = Time::UnscaledDeltaTime();
    LeggiInput();
  }
}

void Touchable::FixedUpdate() {
  if (runOnFixedUpdate) Passo();
}

void Touchable::OnDisable() {
  // A gesture live at this moment ends with the first cancelled touch and is then reported cancelled.
  std::shared_ptr<Gesture> gesture = listaGestures.empty() ? nullptr : gestureAttiva;
  while (!listaTocchi.empty()) CancellaTocco(listaTocchi.back().get());
  if (gesture) {
    Solleva(eventiGestures.onGestureCancel, *gesture, "OnGestureCancel");
    // The handler may have put another gesture in gestureAttiva, so it is cleared only if it is
    // still the cancelled one.
    if (gestureAttiva == gesture) gestureAttiva = nullptr;
  }
  CancellaGesture();
  // A tap made before the receiver was disabled must not pair with one made after it is enabled
  // again.
  listaIstanzeTap.clear();
}

void Touchable::PrendiReference() {
  if (!telecamera) telecamera = Camera::Main();
  myTrans = GetTransform();
  if (!eventSystem) eventSystem = EventSystem::Current();
  is2dCollider = GetComponent<Collider2D>() != nullptr;
}

Camera* Touchable::GetTelecamera() {
  if (!telecamera) telecamera = Camera::Main();  // the camera may come after the receiver
  return telecamera.Get();
}

int Touchable::numeroTocchi() const {
  int n = 0;
  for (const auto& t : listaTocchi) n += t->isOnOggetto ? 1 : 0;
  return n;
}

bool Touchable::CheckMouseInput() const { return Input::MousePresent(); }

void Touchable::DebugPrint(const std::string& messaggio) const {
  if (debug_log) Debug::Log(messaggio);
}

// ---- one update ----

void Touchable::Passo() {
  deltaTime = Time::UnscaledDeltaTime();
  LeggiInput();
  AggiornaTocchi();
  // Both tests are needed: DistruggiGesture empties the list but leaves gestureAttiva pointing at
  // the ended gesture.
  if (!listaGestures.empty() && gestureAttiva) gestureAttiva->Aggiorna(deltaTime);
  AggiornaIstanzeTap();
}

void Touchable::LeggiInput() {
  if (ultimoFrameInput_ == Time::FrameCount()) return;  // several physics steps in one frame read it once
  ultimoFrameInput_ = Time::FrameCount();
  if (permettiSoloTocchiVirtuali) return;
  const int n = Input::TouchCount();
  if (n > 0) {
    // The count is read again on each pass because handlers run inside the loop; the index must
    // stay within the current list.
    for (int i = 0; i < n && i < Input::TouchCount(); ++i) {
      const Touch& t = Input::GetTouch(i);
      const int id = t.fingerId;
      if (t.phase == TouchPhase::Began) {
        CreaTocco(id, Tocco::TipoTocco::Touch);
      } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        if (Tocco* tocco = TrovaToccoConFingerId(id)) DistruggiTocco(tocco);
      }
    }
    // While the platform reports any touch the mouse buttons are not read, so one contact is not
    // followed twice.
    return;
  }
  for (int b = 0; b < Input::kMouseButtons; ++b) {
    const int id = -1 - b;
    // Down is handled before up, so a click that starts and finishes within one frame still
    // creates a touch and then ends it.
    if (Input::GetMouseButtonDown(b)) CreaTocco(id, Tocco::TipoTocco::Mouse);
    if (Input::GetMouseButtonUp(b))
      if (Tocco* tocco = TrovaToccoConFingerId(id)) DistruggiTocco(tocco);
  }
}

void Touchable::AggiornaTocchi() {
  // A snapshot: handlers may add, end or cancel touches while the list is walked.
  scorrimento_.assign(listaTocchi.begin(), listaTocchi.end());
  for (const auto& tocco : scorrimento_)
    if (!tocco->isDistrutto) tocco->Aggiorna();
  // Releases the snapshot's shared ownership while keeping its capacity, so ended touches are not
  // held until the next update.
  scorrimento_.clear();
}

void Touchable::AggiornaIstanzeTap() {
  for (auto& istanza : listaIstanzeTap) istanza->tempoVita += deltaTime;
  // Ageing comes after the input, so a second tap read in this update can still match a tap that
  // expires at its end.
  std::erase_if(listaIstanzeTap, [this](const auto& i) { return i->tempoVita > sogliaTempoDoubleTap; });
}

// ---- touches ----

std::shared_ptr<Tocco> Touchable::CreaTocco(int fingerId, Tocco::TipoTocco tipo, const Vector3& posizioneVirtuale) {
  if (static_cast<int>(listaTocchi.size()) >= tocchiMassimiConsentiti) return nullptr;
  // Counts only touches now over the object; fingers that slid off it use up the first limit but
  // not this one.
  if (numeroTocchi() >= tocchiMassimiConsentitiSuQuestoTouchable) return nullptr;
  // A live touch with the same id is ended with its full release rules, which keeps ids unique in
  // the list.
  if (Tocco* vecchio = TrovaToccoConFingerId(fingerId)) DistruggiTocco(vecchio);
  // Touches can be made from code before Awake has run, and without myTrans Raggio reports every
  // ray as a miss.
  if (!myTrans) PrendiReference();

  auto tocco = std::make_shared<Tocco>(this, fingerId, tipo, posizioneVirtuale);
  // Built before it joins the list: an onPress handler that cancels every touch leaves this one alive.
  tocco->Inizializza();
  if (!IsActiveAndEnabled()) {
    // A handler switched the receiver off: the new touch is cancelled with the others.
    tocco->inChiusura_ = tocco->isDistrutto = true;
    // Cancelled directly, without Rimuovi, because this touch never joined the list.
    tocco->Cancella();
    return nullptr;
  }
  listaTocchi.push_back(tocco);
  // The test is for exactly two: with a higher limit, a third touch starts no further gesture.
  if (listaTocchi.size() == 2) CreaGesture(listaTocchi[0], listaTocchi[1]);
  return tocco;
}

std::shared_ptr<Tocco> Touchable::CreaToccoVirtuale(const Vector3& posizionePixel, bool usaPosizioneWorld) {
  PrendiReference();
  const int id = TrovaFingerIdPerToccoVirtuale();
  const Vector3 pixel = usaPosizioneWorld ? WorldInPixel(posizionePixel) : posizionePixel;
  return CreaTocco(id, Tocco::TipoTocco::Virtuale, pixel);
}

int Touchable::TrovaFingerIdPerToccoVirtuale() const {
  for (int id = -11; id > -1000; --id)
    if (!TrovaToccoConFingerId(id)) return id;
  return -1000;
}

Tocco* Touchable::TrovaToccoConFingerId(int fingerId) const {
  for (const auto& t : listaTocchi)
    if (t->fingerId == fingerId && !t->isDistrutto) return t.get();
  return nullptr;
}

std::shared_ptr<Tocco> Touchable::Trova(const Tocco* tocco) const {
  for (const auto& t : listaTocchi)
    if (t.get() == tocco) return t;
  return nullptr;
}

void Touchable::DistruggiTocco(Tocco* tocco) {
  std::shared_ptr<Tocco> tieni = Trova(tocco);  // keeps it alive through the handlers
  // Trova compares addresses only, so a null or already removed pointer is rejected before it is
  // read. The flags stop a handler that ends the same touch again from raising its events twice.
  if (!tieni || tocco->isDistrutto || tocco->inChiusura_) return;
  tocco->inChiusura_ = true;
  tocco->tempoFineTocco = static_cast<float>(Time::RealtimeSinceStartup());
  // A touch that never pressed the object is removed without swipe, release or tap events.
  if (tocco->oggettoPremuto) {
    // With the default thresholds, 0.05 travelled in 0.1 s gives a speed of 0.5 and is a swipe;
    // the same path in 0.28 s gives about 0.18 and is not.
    const bool swipe = tocco->tempoTocco < sogliaTempoSwipe && tocco->distanzaPercorsaScreen > sogliaDistanzaSwipe &&
                       tocco->VelocitaMediaScreen() > sogliaVelocitaSwipe;
    if (swipe) {
      tocco->direzioneSwipeScreen = tocco->posizioneScreen - tocco->posizioneInizialeScreen;
      tocco->direzioneSwipeWorld = tocco->posizioneWorld - tocco->posizioneInizialeWorld;
      Solleva(eventiTocco.onSwipe, *tocco, "onSwipe", true);
    }
    Solleva(eventiTocco.onRelease, *tocco, "onRelease", true);
    if (!tocco->hasDragged && tocco->tempoTocco < sogliaTempoTap) {
      const Vector2 qui(tocco->posizioneScreen);
      auto vicina = std::find_if(listaIstanzeTap.begin(), listaIstanzeTap.end(), [&](const auto& i) {
        return glm::distance(i->posizioneScreen, qui) < sogliaDistanzaDoubleTap;
      });
      if (vicina != listaIstanzeTap.end()) {
        // The waiting tap is used up before the event, so three quick taps in one place give tap,
        // double tap, tap.
        listaIstanzeTap.erase(vicina);
        Solleva(eventiTocco.onDoubleTap, *tocco, "onDoubleTap", true);
      } else {
        Solleva(eventiTocco.onTap, *tocco, "onTap", true);
        // Without an authored double-tap callback Solleva would drop the event, so no tap is kept
        // waiting and a quick second tap counts as another plain tap.
        const bool aspettaIlSecondo =
            eventiTocco.onDoubleTap.Count() > eventiTocco.onDoubleTap.RuntimeCount() || debug_log;
        if (aspettaIlSecondo) {
          auto istanza = std::make_shared<IstanzaTap>();
          istanza->posizioneScreen = qui;
          istanza->touchable = this;
          CreaIstanzaTap(std::move(istanza));
        }
      }
    }
  }
  // Removal comes last, so the handlers above still find the touch in listaTocchi and its gesture
  // still open.
  Rimuovi(tocco);
}

void Touchable::DistruggiTuttiTocchi() {
  while (!listaTocchi.empty()) DistruggiTocco(listaTocchi.front().get());
}

void Touchable::CancellaTocco(Tocco* tocco) {
  std::shared_ptr<Tocco> tieni = Trova(tocco);
  if (!tieni || tocco->isDistrutto || tocco->inChiusura_) return;
  tocco->inChiusura_ = true;
  tocco->Cancella();
  Rimuovi(tocco);
}

void Touchable::CancellaTuttiTocchi() {
  while (!listaTocchi.empty()) CancellaTocco(listaTocchi.back().get());
}

void Touchable::Rimuovi(Tocco* tocco) {
  tocco->isDistrutto = true;
  std::erase_if(listaTocchi, [tocco](const auto& t) { return t.get() == tocco; });
  // Must follow the erase, because it decides by the number of touches left.
  ChiudiGestureSeRestaUnTocco();
}

// ---- gestures and waiting taps ----

void Touchable::CreaGesture(const std::shared_ptr<Tocco>& primo, const std::shared_ptr<Tocco>& secondo) {
  DebugPrint("Gesture creata!");
  auto gesture = std::make_shared<Gesture>(this, primo, secondo);
  // Registered before its start step, so code reached from Inizializza already finds the gesture
  // here and in the list.
  gestureAttiva = gesture;
  listaGestures.push_back(gesture);
  gesture->Inizializza();
}

void Touchable::ChiudiGestureSeRestaUnTocco() {
  if (listaTocchi.size() <= 1 && !listaGestures.empty()) DistruggiGesture();
}

void Touchable::DistruggiGesture() {
  if (listaGestures.empty()) return;
  std::shared_ptr<Gesture> g = gestureAttiva ? gestureAttiva : listaGestures.back();
  // Taken out before the event, so a handler that closes gestures cannot end this one again; g
  // keeps it alive meanwhile.
  std::erase(listaGestures, g);
  g->tempoFineGesture = static_cast<float>(Time::RealtimeSinceStartup());
  Solleva(eventiGestures.onGestureEnd, *g, "OnGestureEnd");
}

void Touchable::CancellaGesture() {
  if (listaGestures.empty()) return;
  std::shared_ptr<Gesture> g = gestureAttiva ? gestureAttiva : listaGestures.back();
  std::erase(listaGestures, g);
  g->tempoFineGesture = static_cast<float>(Time::RealtimeSinceStartup());
  Solleva(eventiGestures.onGestureCancel, *g, "OnGestureCancel");
  if (gestureAttiva == g) gestureAttiva = nullptr;
}

void Touchable::CreaIstanzaTap(std::shared_ptr<IstanzaTap> istanza) {
  if (istanza) listaIstanzeTap.push_back(std::move(istanza));
}

void Touchable::DistruggiIstanzaTap(const IstanzaTap* istanza) {
  std::erase_if(listaIstanzeTap, [istanza](const auto& i) { return i.get() == istanza; });
}

// ---- positions ----

bool Touchable::Raggio(const Vector3& pixel, bool sopraUI, Vector3& puntoWorld, RaycastHit* hit3d) {
  Camera* cam = GetTelecamera();
  if (!cam || !myTrans) return false;
  Vector3 origine, direzione;
  cam->ScreenPointToRay(Vector2(pixel), origine, direzione);
  if (is2dCollider) {
    RaycastHit2D hit = Physics2D::GetRayIntersection(origine, direzione, lunghezzaRaycast, layerMask);
    // The hit must belong to this object's own transform: another object met first by the ray
    // makes this a miss.
    if (!hit || hit.GetTransform() != myTrans) return false;
    // A 2D hit has no depth, so the point takes the object's z.
    puntoWorld = Vector3(hit.point, myTrans->Position().z);
    return true;
  }
  if (sopraUI && !canPassThroughUI) return false;
  RaycastHit hit;
  if (!Physics::Raycast(origine, direzione, lunghezzaRaycast, hit, layerMask) || hit.GetTransform() != myTrans)
    return false;
  if (hit3d) *hit3d = hit;
  puntoWorld = hit.point;
  return true;
}

Vector3 Touchable::PixelInScreen(const Vector3& pixel) {
  Vector3 v;
  if (Camera* cam = GetTelecamera()) {
    v = cam->ScreenToViewportPoint(pixel);
  } else {
    // Without a camera the screen size stands in: pixel 480 on a width of 1920 gives 0.25. The
    // minimum of 1 prevents a division by zero.
    v = Vector3(pixel.x / static_cast<float>(std::max(1, Input::ScreenWidth())),
                pixel.y / static_cast<float>(std::max(1, Input::ScreenHeight())), pixel.z);
  }
  // Because of the clamp, a finger moving on past the viewport edge yields no screen movement on
  // that axis and adds no travelled distance.
  v.x = std::clamp(v.x, 0.0f, 1.0f);
  v.y = std::clamp(v.y, 0.0f, 1.0f);
  return v;
}

Vector3 Touchable::WorldInPixel(const Vector3& world) {
  Camera* cam = GetTelecamera();
  if (!cam) return world;
  Vector3 p = cam->WorldToScreenPoint(world);
  // Drops the depth so that virtual positions have z 0, as mouse and finger pixels do.
  p.z = 0.0f;
  return p;
}

void Touchable::Solleva(EventoTocco& evento, Tocco& tocco, const char* nome, bool soloConCallbackEditor) {
  // Count minus RuntimeCount is the number of authored callbacks: two callbacks both added at run
  // time stop here, while one authored and one added later both run.
  if (soloConCallbackEditor && evento.Count() <= evento.RuntimeCount()) return;
  if (debug_log) Debug::Log(std::to_string(tocco.fingerId) + " " + nome);
  evento.Invoke(tocco);
}

void Touchable::Solleva(EventoGesture& evento, Gesture& gesture, const char* nome) {
  if (evento.Count() <= evento.RuntimeCount()) return;
  if (debug_log) Debug::Log(nome);
  evento.Invoke(gesture);
}

}  // namespace vc
