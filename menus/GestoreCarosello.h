// GestoreCarosello: a horizontal carousel of cards that the player drags with
// a finger. After the release it coasts (the last frames' drag speed thrown
// by potenzaInerzia) and snaps so that one card sits at the centre; the
// centred card is in focus and full size, the others shrink with their
// distance from the centre along curvaIngrandimento.
//
// The cards are the children of `blocco`, which is the only thing that moves.
// Every distance is measured in the space of the block's parent (the
// carousel's space, its origin at the carousel's centre), so a carousel laid
// out on a UI canvas keeps the same numbers whatever the screen: the parent's
// scale turns carousel units into canvas units.
//
// Input: the carousel's object is its touch area (a UI graphic that takes
// raycasts); cards whose buttons take the press hand their drags over through
// IniziaTrascinamento / TerminaTrascinamento. While a drag runs, one sample a
// frame (the pointer's horizontal travel that frame, 0 when it stood still)
// feeds the release speed.
//
// A carousel of a single card has no spacing: that card is in focus, and a
// release only holds it in place.
#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/Tween.h"
#include "render/ui/PointerEvents.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vc {

class ElementoCarosello;
struct Template;

class GestoreCarosello : public Component,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  GestoreCarosello();

  // ---- configuration (editor-set) ----
  bool inizializzaOnStart = false;
  float modificatoreDistanzaIngrandimento = 1.0f;  // multiplies a card's distance before the size curve
  float scalaMinimaScheda = 0.75f;                 // size factor of a card far from the centre
  std::shared_ptr<const AnimationCurve> curvaIngrandimento;  // distance → shrink amount (clamped 0..1)
  float potenzaInerzia = 10.0f;
  float durataInerzia = 1.0f;  // s of the coasting tween (real time)
  std::shared_ptr<const AnimationCurve> curvaInerzia;
  int frameSamplingDirezioneInerzia = 6;
  Transform* blocco = nullptr;  // the moving parent of all cards

  // ---- state ----
  std::vector<Transform*> listaSchede;
  std::vector<ElementoCarosello*> elementiCarosello;
  TweenPtr tweenInerzia;
  std::vector<float> listaDeltaToccoSmooth;  // newest first
  bool isScrolling = false;
  float distanzaTraSchede = 0.0f;  // carousel units
  float scalaInizialeScheda = 1.0f;
  Vector2 limiti{0.0f, 0.0f};  // x: the block's upper bound, y: its lower bound
  bool inizializzato = false;
  bool schedeCreate = false;
  bool primaAccensione = false;  // a card has been focused since the carousel was built
  Vector3 posizioneInizialeBlocco{0.0f};

  void Start() override;
  void Update() override;

  void InizializzaCarosello();
  void PrendiSchede();
  // One copy of `modello` per card, `distanzaTraGliOggetti` apart from the
  // block's origin (or from `centro`); one frame later the block moves so that
  // card `elementoSuCuiCentrareLaVisuale` sits at the centre.
  std::vector<GameObject*> SpawnaContenutiCarosello(const Template* modello, int numeroOggetti,
                                                    float distanzaTraGliOggetti,
                                                    int elementoSuCuiCentrareLaVisuale = 0,
                                                    Transform* centro = nullptr, bool allineaAgliElementi = true);
  void CancellaCarosello();
  void AzzeraPosizioneBlocco();
  void CancellaTweenInerzia();

  // The drag, in carousel units (the UI handlers below and the cards call these).
  void OnPressScroller();
  void OnBeginDragScroller();
  void OnKeepScroller(float deltaOrizzontale);
  void OnReleaseScroller();

  // A card's button took the pointer: its drags move the carousel.
  void IniziaTrascinamento();
  void TerminaTrascinamento();

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  // Sizes and focus of every card (every frame once the cards are taken).
  void ApplicaScala();

  // The block's x, and a card's x, in carousel units.
  float PosizioneBlocco() const;
  float PosizioneScheda(const Transform* scheda) const;
  // The index of the card nearest the centre (-1 with none).
  int SchedaAlCentro() const;

 private:
  float PixelPerUnita() const;
  void SeguiPuntatore();

  int64_t framePresaSchede_ = -1;     // the frame the cards were taken (they count from the next)
  int64_t frameCentratura_ = -1;      // a spawn's centring waits for the frame after this one
  float centraturaBlocco_ = 0.0f;  // where that centring puts the block
  int puntatore_ = 0;              // the pointer whose drag moves the carousel (0: none followed)
  bool haPuntatore_ = false;
  Vector2 ultimaPosizione_{0, 0};
};

}  // namespace vc
