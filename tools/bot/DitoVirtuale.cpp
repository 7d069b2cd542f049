/*
 * Queues the steps of taps, swipes and presses and plays them back in order through Passo.
 * Gestures share one queue, so one asked for while another runs follows it. Esegui sends a step
 * either to the engine's touch input, in pixels, or through EseguiGestore to the climber's
 * handlers.
 */
#include "tools/bot/DitoVirtuale.h"

#include "engine/Input.h"
#include "framework/Tocco.h"
#include "ladder/Giocatore.h"

namespace vc {

namespace {

Vector2 InPixel(Vector2 schermo) {
  return Vector2(schermo.x * static_cast<float>(Input::ScreenWidth()), schermo.y * static_cast<float>(Input::ScreenHeight()));
}

}  // namespace

void DitoVirtuale::Tap(Vector2 dove) {
  ++gesti_;
  passi_.push_back({Fase::Giu, dove, 0.0f, 0});
  passi_.push_back({Fase::Su, dove, 0.0f, 0});
}

void DitoVirtuale::Swipe(bool versoDestra) {
  ++gesti_;
  // 0.4 of the screen's width in three frames: well past the swipe's distance
  // and speed thresholds, well inside its time limit, and level.
  const float da = versoDestra ? 0.3f : 0.7f, passo = versoDestra ? 0.2f : -0.2f;
  const float y = 0.3f;
  passi_.push_back({Fase::Giu, Vector2(da, y), 0.0f, 1});
  passi_.push_back({Fase::Muovi, Vector2(da + passo, y), 0.0f, 1});
  passi_.push_back({Fase::Muovi, Vector2(da + 2 * passo, y), 0.0f, 1});
  passi_.push_back({Fase::Su, Vector2(da + 2 * passo, y), 0.0f, 1});
}

void DitoVirtuale::Premi(Vector2 dove, float secondi) {
  ++gesti_;
  passi_.push_back({Fase::Giu, dove, 0.0f, 2});
  passi_.push_back({Fase::Attendi, dove, secondi, 2});
  passi_.push_back({Fase::Su, dove, 0.0f, 2});
}

void DitoVirtuale::Passo(float dt) {
  if (passi_.empty()) return;
  Passo_& p = passi_.front();
  if (p.fase == Fase::Attendi) {
    attesa_ += dt;
    // The small tolerance keeps rounding in the summed dt from costing a frame. With 0.5 s and a
    // dt of 0.1, the fifth waiting call ends the wait and plays the lift in that same call.
    if (attesa_ + 1e-6f < p.secondi) return;
    attesa_ = 0.0f;
    passi_.pop_front();
    if (passi_.empty()) return;
  }
  Esegui(passi_.front());
  passi_.pop_front();
}

void DitoVirtuale::Esegui(const Passo_& p) {
  if (via_ == Via::Gestori) {
    EseguiGestore(p);
    return;
  }
  switch (p.fase) {
    case Fase::Giu:
      // Only a new press changes the id, so the moves and the lift after it carry the id of their
      // own press.
      dito_ = dito_ == 0 ? 1 : 0;
      Input::FeedTouchDown(dito_, InPixel(p.dove));
      break;
    case Fase::Muovi: Input::FeedTouchMove(dito_, InPixel(p.dove)); break;
    case Fase::Su: Input::FeedTouchUp(dito_, InPixel(p.dove)); break;
    case Fase::Attendi: break;
  }
}

void DitoVirtuale::EseguiGestore(const Passo_& p) {
  if (!giocatore_) return;
  if (p.fase == Fase::Giu) {
    inizio_ = p.dove;
    if (p.tipoGesto == 2) {
      Tocco tocco;
      tocco.posizioneScreen = tocco.posizioneInizialeScreen = Vector3(p.dove, 0.0f);
      giocatore_->OnPress(tocco);
    }
    return;
  }
  // A press has already acted when it began, so its lift calls no handler; taps and swipes act
  // here, once both ends are known.
  if (p.fase != Fase::Su) return;
  Tocco tocco;
  tocco.posizioneInizialeScreen = Vector3(inizio_, 0.0f);
  tocco.posizioneScreen = Vector3(p.dove, 0.0f);
  if (p.tipoGesto == 0) {
    giocatore_->OnTap(tocco);
  } else if (p.tipoGesto == 1) {
    tocco.direzioneSwipeScreen = tocco.posizioneScreen - tocco.posizioneInizialeScreen;
    giocatore_->OnSwipe(tocco);
  }
}

}  // namespace vc
