/*
 * Drives a rocket rung from the first grip to its explosion. Partenza starts smoke, hiss and
 * squash and launches RoutinePartenza, which waits out the compression, opens the countdown and
 * starts the flight tween. Aggiorna then advances the countdown each frame and blows up both
 * rocket and climber when time runs out, while Lasciato ends the ride early. These paths meet in
 * Esplodi, whose esploso flag stops the countdown and keeps the effects from playing twice.
 */
#include "ladder/ModuloRazzo.h"

#include "core/Costanti.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/Pendolo.h"
#include "framework/Scala.h"
#include "framework/SquashAndStretch.h"
#include "framework/VolumeShaker.h"
#include "ladder/Giocatore.h"
#include "ladder/IControllerLivello.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "presentation/BloomLineRenderer.h"
#include "presentation/Effetti.h"
#include "services/AudioManager.h"

#include <cmath>
#include <string>

namespace vc {

namespace {

// The hands' flight time, read from the climber's shared timings.
float VelocitaVolo(Mano* mano, float predefinita) {
  if (!mano) return predefinita;
  ImpostazioniMano* impostazioni = mano->GetImpostazioniMano();
  return impostazioni ? impostazioni->velocitaVolo : predefinita;
}

}  // namespace

// Aggiorna blends the text colour from the value read here, so it must be captured before the
// first countdown frame recolours the text.
void ModuloRazzo::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  coloreScrittaIniziale = Effetti::ColoreTesto(scrittaSecondi);
}

void ModuloRazzo::Partenza(Mano* mano) {
  if (isPartito) return;
  // Set before anything else, so the second hand gripping the same rocket cannot restart the
  // sound, the tweens or the routine.
  isPartito = true;
  if (audioSourceSibilo) audioSourceSibilo->Play();
  Effetti::Play(particelleFumo);
  // A missing hand or missing settings leave lifeTime at the value it already has.
  lifeTime = VelocitaVolo(mano, lifeTime);
  if (scriptSquash) {
    // The callback holds a Ref and checks it on every update, because the squash component may be
    // gone while the tween still runs.
    Ref<SquashAndStretch> squash(scriptSquash);
    tweenCompressione_ = OrvelTween::Valore(this, scriptSquash->stretch, -1.0f, delay)
                             ->SetCurvaAnimazione(TipoCurvaAnimazione::Logaritmica)
                             ->SetOnUpdate(std::function<void(float)>([squash](float v) {
                               if (SquashAndStretch* s = squash.Get()) s->stretch = v;
                             }));
  }
  manoPartenza_.Reset(mano);
  StartRoutine(RoutinePartenza());
}

Routine ModuloRazzo::RoutinePartenza() {
  co_await WaitSeconds{delay};
  // Compression and decompression both write stretch, so the first tween is cancelled before the
  // second can start.
  if (tweenCompressione_) tweenCompressione_->Cancella();
  if (esploso) co_return;  // let go during the compression
  // Aggiorna ignores the rocket until this is set, so the compression delay does not eat into the
  // countdown.
  isCountdownAttivo = true;
  Effetti::Play(particelleRazzo);
  // The starting hand is fetched again after the wait. If it no longer exists, lifeTime stays as
  // it is and the rung's own height becomes the start of the flight.
  Mano* mano = manoPartenza_.Get();
  const float velocitaVolo = VelocitaVolo(mano, lifeTime);
  lifeTime = velocitaVolo;
  if (scalaTachimetro) scalaTachimetro->SetIsPlaying(true);
  if (scriptSquash) {
    Ref<SquashAndStretch> squash(scriptSquash);
    tweenDecompressione_ = OrvelTween::Valore(this, scriptSquash->stretch, 0.3f, lifeTime)
                               ->SetCurvaAnimazione(curvaDecompressioneRazzo)
                               ->SetOnUpdate(std::function<void(float)>([squash](float v) {
                                 if (SquashAndStretch* s = squash.Get()) s->stretch = v;
                               }));
  }
  const float partenza = mano ? mano->CoordinataPioloPiuVicino() : pioloDiAppartenenza->Posizione();
  const float arrivo = partenza + Costanti::distanzaRazzo * Costanti::distanzaPioliY;
  CurvaPtr curvaVolo;
  if (mano && mano->GetImpostazioniMano()) curvaVolo = mano->GetImpostazioniMano()->curvaAnimazioneVolo;
  // The tween moves the whole rung object and is stored so that Lasciato can stop the climb
  // midway.
  SetTweenMovimento(OrvelTween::MuoviY(pioloDiAppartenenza->GetGameObject(), arrivo, velocitaVolo)
                        ->SetCurvaAnimazione(curvaVolo));
  co_await WaitSeconds{lifeTime};
  if (tweenDecompressione_) tweenDecompressione_->Cancella();
}

void ModuloRazzo::Aggiorna() {
  if (!isPartito || !isCountdownAttivo || esploso) return;
  if (timerVita <= lifeTime) {
    timerVita += pioloDiAppartenenza->DeltaTimeLivello();
    // Progress runs from 0 to 1 and drives every effect below. A zero lifeTime counts as finished,
    // which avoids dividing by zero.
    const float valore = lifeTime > 0.0f ? std::fmin(timerVita / lifeTime, 1.0f) : 1.0f;
    // With a start value of 8 and a lifeTime of 4 seconds, one second elapsed gives valore 0.25
    // and 8 × 0.75 = 6. Truncation makes the display show 0 during the last eighth of the flight.
    secondiInteri = static_cast<int>(std::trunc(valoreTachimetroIniziale * (1.0f - valore)));
    if (secondiInteri != oldSecondiInteri) {
      Effetti::ScriviTesto(scrittaSecondi, std::to_string(secondiInteri));
      Effetti::SetColoreTesto(scrittaSecondi, Color::Lerp(coloreScrittaIniziale, coloreScrittaFinale, valore));
      oldSecondiInteri = secondiInteri;
    }
    if (scalaTachimetro) {
      const float velocita = valore * velocitaScalaTachimetro;
      scalaTachimetro->velocita = velocita;
      // With velocitaScalaTachimetro at 8, half way through gives velocita 4 and a final scale of
      // 1.4; the end gives 1.8.
      scalaTachimetro->scalaFinale = Vector3(1, 1, 1) * (1.0f + 0.1f * velocita);
      scalaTachimetro->CalcolaScalaFinale();
    }
    if (volumeShaker) volumeShaker->intensitaAlCentro = 0.5f * valore;
    if (audioSourceSibilo) {
      audioSourceSibilo->SetVolume(0.5f + 0.5f * valore);
      audioSourceSibilo->SetPitch(1.0f + 0.8f * valore);
    }
    Effetti::SetVelocitaIniziale(particelleFumo,
                                 Mathf::Lerp(velocitaParticelleFumoIniziale, velocitaParticelleFumoFinale, valore));
    if (oscillazioneRazzo) {
      oscillazioneRazzo->velocita = 2.0f + valore * oscillazioneRazzoMassima;
      oscillazioneRazzo->angolo = valore * angoloOscillazioneRazzoMassima;
    }
  }
  // Tested after the timer has advanced, so the explosion happens in the same frame that passes
  // lifeTime.
  if (timerVita > lifeTime && !esploso) {
    Esplodi();
    IControllerLivello* controller = pioloDiAppartenenza->controller.Get();
    if (Giocatore* giocatore = controller ? controller->PrendiGiocatore() : nullptr)
      giocatore->Esplodi(false, true, false);
  }
}

// The rung can no longer be found by the hands once its collider is off. During the compression
// there is no flight tween yet, and RoutinePartenza sees esploso after its wait and never
// launches.
void ModuloRazzo::Lasciato() {
  pioloDiAppartenenza->DisattivaCollider();
  Esplodi();
  if (tweenMovimento_) tweenMovimento_->Cancella();
  Effetti::Stop(particelleFumo);
  Effetti::Stop(particelleRazzo);
}

void ModuloRazzo::Esplodi() {
  if (esploso) return;
  esploso = true;
  if (bloom) {
    Ref<BloomLineRenderer> linea(bloom);
    bloom->Appari(0.01f, [linea] {
      if (BloomLineRenderer* l = linea.Get()) l->Scompari(0.5f);
    });
  }
  Effetti::Play(particelleEsplosione);
  if (suonoEsplosione) AudioManagerExtensionMethod::Play(suonoEsplosione);
  if (audioSourceSibilo) audioSourceSibilo->Stop();
  Effetti::Stop(particelleFumo);
  Effetti::Stop(particelleRazzo);
  if (containerRazzo) {
    Ref<GameObject> container(containerRazzo);
    // The container is flattened in 0.2 seconds and deactivated only afterwards, so the shrink
    // stays visible.
    OrvelTween::ScalaX(containerRazzo, 0.0f, 0.2f)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::BackOut)
        ->SetOnComplete([container] {
          if (GameObject* c = container.Get()) c->SetActive(false);
        });
  }
}

}  // namespace vc
