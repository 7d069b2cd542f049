/*
 * Moves a block of cards with the pointer, throws it on release, and derives each card's size and
 * focus from where the card then lies. SpawnaContenutiCarosello only creates cards;
 * InizializzaCarosello must run afterwards to take them and work out spacing and limits, and drags
 * have no effect until it has. The drag calls shift the block and record samples, the release
 * turns those samples into one tween, and Update finishes each frame by applying size and focus.
 */
#include "menus/GestoreCarosello.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "framework/CurvaAnimazione.h"
#include "framework/OrvelFramework.h"
#include "framework/OrvelTween.h"
#include "menus/ElementoCarosello.h"
#include "render/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace vc {

GestoreCarosello::GestoreCarosello() {
  // Full size at the centre, easing to the smallest one spacing (5.3 units) away.
  AnimationCurve c;
  c.AddKey(Keyframe(0.0f, 0.0f, 0.0f, 0.0f));
  c.AddKey(Keyframe(5.3f, 1.0f, 0.0f, 0.0f));
  curvaIngrandimento = std::make_shared<AnimationCurve>(c);
}

void GestoreCarosello::Start() {
  if (!curvaInerzia) curvaInerzia = CurvaAnimazione::BackOut();
  if (inizializzaOnStart) InizializzaCarosello();
}

void GestoreCarosello::InizializzaCarosello() {
  if (!blocco) {
    Debug::LogWarning("CAROSELLO: nessun blocco impostato!");
    return;
  }
  // CancellaCarosello puts the block back here, so initialise while the block is at its rest
  // position.
  posizioneInizialeBlocco = blocco->LocalPosition();
  PrendiSchede();
  listaDeltaToccoSmooth.assign(static_cast<size_t>(std::max(1, frameSamplingDirezioneInerzia)), 0.0f);
  ApplicaScala();
  inizializzato = true;
}

float GestoreCarosello::PosizioneBlocco() const { return blocco ? blocco->LocalPosition().x : 0.0f; }

// Goes through the world position, so the block's own offset and scale are already counted. With
// no parent, world x is the carousel's x.
float GestoreCarosello::PosizioneScheda(const Transform* scheda) const {
  const Transform* spazio = blocco ? blocco->Parent() : nullptr;
  const Vector3 p = scheda->Position();
  return spazio ? spazio->InverseTransformPoint(p).x : p.x;
}

void GestoreCarosello::PrendiSchede() {
  listaSchede.clear();
  elementiCarosello.clear();
  for (Transform* figlio : blocco->Children()) {
    // Cards already marked destroyed are skipped, so a rebuild right after CancellaCarosello does
    // not count them.
    if (figlio->GetGameObject()->IsDestroyed()) continue;
    listaSchede.push_back(figlio);
    elementiCarosello.push_back(figlio->GetGameObject()->GetComponent<ElementoCarosello>());
  }
  distanzaTraSchede = listaSchede.size() < 2
                          ? 0.0f
                          : std::fabs(PosizioneScheda(listaSchede[1]) - PosizioneScheda(listaSchede[0]));
  scalaInizialeScheda = listaSchede.empty() ? 1.0f : listaSchede[0]->LocalScale().y;
  // The block positions that put the first and the last card at the centre.
  const float x = PosizioneBlocco();
  // Each limit is block x minus card x, so it does not depend on where the block stands now. With
  // the block at 0 and cards at 0, 5.3 and 10.6, the limits are 0 and -10.6. Cards must run left
  // to right, because the clamps take limiti.y as the lower bound.
  limiti = listaSchede.empty() ? Vector2(x, x)
                               : Vector2(x - PosizioneScheda(listaSchede.front()), x - PosizioneScheda(listaSchede.back()));
  schedeCreate = false;
  framePresaSchede_ = Time::FrameCount();
}

std::vector<GameObject*> GestoreCarosello::SpawnaContenutiCarosello(const Template* modello, int numeroOggetti,
                                                                     float distanzaTraGliOggetti,
                                                                     int elementoSuCuiCentrareLaVisuale,
                                                                     Transform* centro, bool allineaAgliElementi) {
  std::vector<GameObject*> oggetti;
  if (!blocco || !modello) {
    Debug::LogWarning("CAROSELLO: nessun blocco o nessun modello di scheda!");
    return oggetti;
  }
  const Vector3 origine = centro ? blocco->InverseTransformPoint(centro->Position()) : Vector3(0.0f);
  for (int i = 0; i < numeroOggetti; ++i) {
    GameObject* o = InstantiateLocal(modello, blocco);
    // A failed copy leaves a gap at its position and makes the returned list shorter than
    // numeroOggetti.
    if (!o) continue;
    o->GetTransform()->SetLocalPosition(origine + Vector3(i * distanzaTraGliOggetti, 0, 0));
    oggetti.push_back(o);
  }
  if (allineaAgliElementi) {
    // Moving the block left by the card's offset centres it: card 2 at a spacing of 5.3 needs x =
    // -10.6. Update applies this on a later frame.
    centraturaBlocco_ = -(distanzaTraGliOggetti * elementoSuCuiCentrareLaVisuale);
    frameCentratura_ = Time::FrameCount();
  }
  return oggetti;
}

void GestoreCarosello::CancellaCarosello() {
  inizializzato = false;
  CancellaTweenInerzia();
  for (Transform* s : listaSchede) GameObject::Destroy(s->GetGameObject());
  listaSchede.clear();
  elementiCarosello.clear();
  AzzeraPosizioneBlocco();
  primaAccensione = false;
  schedeCreate = false;
  // Drops a centring still pending from a spawn, which would otherwise move the emptied block.
  frameCentratura_ = -1;
}

void GestoreCarosello::AzzeraPosizioneBlocco() {
  if (blocco) blocco->SetLocalPosition(posizioneInizialeBlocco);
}

void GestoreCarosello::CancellaTweenInerzia() {
  if (tweenInerzia) OrvelTween::Cancella(tweenInerzia);
  tweenInerzia.reset();
}

void GestoreCarosello::OnPressScroller() {
  CancellaTweenInerzia();
  std::fill(listaDeltaToccoSmooth.begin(), listaDeltaToccoSmooth.end(), 0.0f);
}

void GestoreCarosello::OnBeginDragScroller() {
  if (!inizializzato) return;
  CancellaTweenInerzia();
  std::fill(listaDeltaToccoSmooth.begin(), listaDeltaToccoSmooth.end(), 0.0f);
  isScrolling = true;
}

void GestoreCarosello::OnKeepScroller(float d) {
  if (!inizializzato || !isScrolling || !blocco) return;
  Vector3 p = blocco->LocalPosition();
  // The block stops at the limits, but the sample below keeps the full travel, so pushing against
  // an end still counts as speed.
  p.x = std::clamp(p.x + d, limiti.y, limiti.x);
  blocco->SetLocalPosition(p);
  if (!listaDeltaToccoSmooth.empty()) {
    // Shifts the samples one place towards the end and overwrites the oldest, now in front: {a, b,
    // c} becomes {c, a, b}, then {d, a, b}.
    std::rotate(listaDeltaToccoSmooth.rbegin(), listaDeltaToccoSmooth.rbegin() + 1, listaDeltaToccoSmooth.rend());
    listaDeltaToccoSmooth.front() = d;
  }
}

void GestoreCarosello::OnReleaseScroller() {
  if (!inizializzato || !isScrolling || !blocco) return;
  isScrolling = false;
  haPuntatore_ = false;
  float somma = 0;
  for (float d : listaDeltaToccoSmooth) somma += d;
  // The mean is over the whole window, and frames before the drag count as 0, so a very short
  // flick is damped. Six samples of 0.2 give 0.2; with potenzaInerzia 10 a block at -4 aims for -2
  // before the snap.
  const float v = somma / static_cast<float>(std::max(1, frameSamplingDirezioneInerzia));
  float obiettivo = std::clamp(PosizioneBlocco() + v * potenzaInerzia, limiti.y, limiti.x);
  // The grid starts at the first card; a single card has none, and stays where it is.
  if (distanzaTraSchede > 0) obiettivo = limiti.x + OrvelFramework::Snap(obiettivo - limiti.x, distanzaTraSchede);
  CancellaTweenInerzia();
  // Local coordinates match the space of limiti, and ignoring the time scale lets the carousel
  // settle during a pause. The curve needs its fallback because a release may come before Start
  // has set one.
  tweenInerzia = OrvelTween::MuoviX(blocco, obiettivo, std::max(0.0f, durataInerzia))
                     ->SetLocalCoordinate()
                     ->SetIgnoreTimeScale()
                     ->SetCurvaAnimazione(curvaInerzia ? curvaInerzia : CurvaAnimazione::BackOut());
}

// A card's button passes no event data, so the pointer is searched for: the first touch being
// dragged wins, then pointer -1. If none is found the drag stays open but nothing moves until
// TerminaTrascinamento.
void GestoreCarosello::IniziaTrascinamento() {
  OnBeginDragScroller();
  haPuntatore_ = false;
  EventSystem* es = EventSystem::Current();
  if (!es || !isScrolling) return;
  auto prova = [&](int id) {
    const PointerEventData* p = es->FindPointer(id);
    if (haPuntatore_ || !p || !p->dragging) return;
    puntatore_ = id;
    ultimaPosizione_ = p->position;
    haPuntatore_ = true;
  };
  for (int i = 0; i < Input::TouchCount(); ++i) prova(Input::GetTouch(i).fingerId);
  prova(-1);
}

void GestoreCarosello::TerminaTrascinamento() {
  // Takes the travel since the last sample before the speed is computed; otherwise the final
  // movement would be lost.
  SeguiPuntatore();
  OnReleaseScroller();
}

void GestoreCarosello::OnPointerDown(PointerEventData&) { OnPressScroller(); }

void GestoreCarosello::OnBeginDrag(PointerEventData& e) {
  OnBeginDragScroller();
  if (!isScrolling) return;
  puntatore_ = e.pointerId;
  ultimaPosizione_ = e.position;
  haPuntatore_ = true;
}

void GestoreCarosello::OnDrag(PointerEventData&) {}  // followed once a frame in Update

void GestoreCarosello::OnEndDrag(PointerEventData&) { TerminaTrascinamento(); }

float GestoreCarosello::PixelPerUnita() const {
  const Transform* spazio = blocco ? blocco->Parent() : nullptr;
  const float s = spazio ? std::fabs(spazio->LossyScale().x) : 1.0f;
  // SeguiPuntatore divides by this, so a collapsed parent scale falls back to 1. At a scale of
  // 100, 50 pixels of travel move the block 0.5 units.
  return s > 1e-6f ? s : 1.0f;
}

void GestoreCarosello::SeguiPuntatore() {
  if (!isScrolling || !haPuntatore_) return;
  EventSystem* es = EventSystem::Current();
  const PointerEventData* p = es ? es->FindPointer(puntatore_) : nullptr;
  if (!p) {
    haPuntatore_ = false;
    return;
  }
  const float d = (p->position.x - ultimaPosizione_.x) / PixelPerUnita();
  ultimaPosizione_ = p->position;
  OnKeepScroller(d);
}

void GestoreCarosello::Update() {
  // Centring comes before the cards are switched on below, so when both fall in the same frame the
  // first focus goes to the requested card, not to the one that was at the centre before.
  if (frameCentratura_ >= 0 && Time::FrameCount() > frameCentratura_ && blocco) {
    frameCentratura_ = -1;
    Vector3 p = blocco->LocalPosition();
    p.x = centraturaBlocco_;
    blocco->SetLocalPosition(p);
  }
  if (isScrolling && haPuntatore_) {
    SeguiPuntatore();
    // The pointer went away without an end of drag (a cancelled touch): let go.
    if (!haPuntatore_) OnReleaseScroller();
  }
  if (!schedeCreate && inizializzato && framePresaSchede_ >= 0 && Time::FrameCount() > framePresaSchede_)
    schedeCreate = true;
  ApplicaScala();
}

void GestoreCarosello::ApplicaScala() {
  if (!inizializzato || !schedeCreate) return;
  const bool unica = listaSchede.size() == 1;
  for (size_t i = 0; i < listaSchede.size(); ++i) {
    Transform* s = listaSchede[i];
    if (!s || s->GetGameObject()->IsDestroyed()) continue;
    const float x = PosizioneScheda(s);
    const float t = curvaIngrandimento
                        ? std::clamp(curvaIngrandimento->Evaluate(std::fabs(x) * modificatoreDistanzaIngrandimento), 0.0f, 1.0f)
                        : 0.0f;
    const float f = scalaInizialeScheda + (scalaInizialeScheda * scalaMinimaScheda - scalaInizialeScheda) * t;
    s->SetLocalScale(Vector3(scalaInizialeScheda * f));
    ElementoCarosello* e = i < elementiCarosello.size() ? elementiCarosello[i] : nullptr;
    if (!e) continue;
    // 0.4 is under half the spacing, so evenly spaced cards are never in focus together: at 5.3
    // the reach is 2.12, and midway between two cards neither has it. A single card has spacing 0
    // and would never pass the test, hence unica.
    const bool inFocus = unica || std::fabs(x) < distanzaTraSchede * 0.4f;
    if (inFocus) {
      // The first focus after a build is reported as not made by the player; SetFocus ignores the
      // repeated calls of later frames.
      const bool primo = !primaAccensione;
      primaAccensione = true;
      e->SetFocus(true, !primo);
    } else {
      e->SetFocus(false, false);
    }
  }
}

int GestoreCarosello::SchedaAlCentro() const {
  int migliore = -1;
  float d = 0;
  for (size_t i = 0; i < listaSchede.size(); ++i) {
    const float x = std::fabs(PosizioneScheda(listaSchede[i]));
    // The strict comparison gives a tie to the earlier card.
    if (migliore < 0 || x < d) {
      migliore = static_cast<int>(i);
      d = x;
    }
  }
  return migliore;
}

}  // namespace vc
