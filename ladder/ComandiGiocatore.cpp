#include "ladder/ComandiGiocatore.h"

#include "framework/Direzione.h"
#include "framework/Tocco.h"
#include "ladder/Giocatore.h"
#include "ladder/IControllerLivello.h"

#include <algorithm>

namespace vc {

void ComandiGiocatore::Aggiorna(float dt) {
  Giocatore& g = g_;
  if (g.comandoInCoda == TipoComandoInput::Nessuno || g.vinto) return;
  const bool statoPronto = g.stato == StatoGiocatore::Idle || g.stato == StatoGiocatore::Saltando ||
                           g.stato == StatoGiocatore::VolandoRazzo;
  if (g.canTap && statoPronto) {
    const TipoComandoInput comando = g.comandoInCoda;
    // Emptied first, so a command queued while this one runs is kept.
    g.comandoInCoda = TipoComandoInput::Nessuno;
    g.timerCodaInput = 0.0f;
    Esegui(comando);
    return;
  }
  g.timerCodaInput += dt;
  if (g.timerCodaInput >= g.tempoCodaInput) g.CancellaComandoInCoda();
}

void ComandiGiocatore::Esegui(TipoComandoInput comando) {
  Giocatore& g = g_;
  if (g.controllerLivello && !g.controllerLivello->IsPartito()) g.controllerLivello->Partito();
  switch (comando) {
    case TipoComandoInput::Tap:
      if (g.stato == StatoGiocatore::Idle) {
        g.Sali();
      } else if (g.stato == StatoGiocatore::Saltando) {
        g.Appenditi();
      } else if (g.stato == StatoGiocatore::VolandoRazzo) {
        g.Salta();
      }
      break;
    case TipoComandoInput::Press:
      if (g.canTap) g.Appenditi();
      break;
    case TipoComandoInput::TapRight:
      if (g.canTap) g.SparaRazzo(Direzione::Right);
      break;
    case TipoComandoInput::TapLeft:
      if (g.canTap) g.SparaRazzo(Direzione::Left);
      break;
    case TipoComandoInput::SwipeUp:
      g.Salta();
      break;
    case TipoComandoInput::SwipeDown:
    case TipoComandoInput::SwipeRight:
    case TipoComandoInput::SwipeLeft:
      g.ScambiaMani(true);
      break;
    case TipoComandoInput::LongPress:
    case TipoComandoInput::Nessuno:
      break;
  }
}

void ComandiGiocatore::OnTap(Tocco& tocco) {
  Accoda(TipoComandoInput::Tap);
  // The one slot keeps only the side shot in launcher mode.
  if (g_.modalitaLanciaRazzi)
    Accoda(tocco.posizioneScreen.x < 0.5f ? TipoComandoInput::TapLeft : TipoComandoInput::TapRight);
  EseguiSePronto();
}

void ComandiGiocatore::OnSwipe(Tocco& tocco) {
  Vector3 d = tocco.direzioneSwipeScreen;
  const float lunghezza = glm::length(d);
  if (lunghezza <= 0.0f) return;
  d /= lunghezza;
  if (d.y < -0.2f || d.y > 0.2f) return;  // vertical swipes are not recognised
  if (d.x > g_.sogliaSwipeOrizzontale) {
    Aggiungi(TipoComandoInput::SwipeRight);
  } else if (d.x < -g_.sogliaSwipeOrizzontale) {
    Aggiungi(TipoComandoInput::SwipeLeft);
  }
}

void ComandiGiocatore::Cancella() {
  g_.comandoInCoda = TipoComandoInput::Nessuno;
  g_.timerCodaInput = 0.0f;
}

void ComandiGiocatore::Aggiungi(TipoComandoInput comando) {
  Accoda(comando);
  EseguiSePronto();
}

// A gesture arrives in the touch receiver's update, which may come after the climber's own in the
// frame: a command the idle climber can take runs now, so the climb starts on the frame of the tap.
// In a jump or a rocket ride the command keeps to the climber's update, whose timing the hang and
// the jump off are tuned to.
void ComandiGiocatore::EseguiSePronto() {
  if (g_.stato == StatoGiocatore::Idle) Aggiorna(0.0f);
}

void ComandiGiocatore::Accoda(TipoComandoInput comando) {
  Giocatore& g = g_;
  if (IControllerLivello* livello = g.controllerLivello;
      livello && livello->IsTutorialAttivo() && livello->IsTutorialSkippabile()) {
    const auto& necessari = livello->ComandoNecessarioTutorial();
    if (std::find(necessari.begin(), necessari.end(), comando) != necessari.end()) livello->TutorialCompleto(false);
  }
  g.comandoInCoda = comando;
  g.timerCodaInput = 0.0f;
}

}  // namespace vc
