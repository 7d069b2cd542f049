/*
 * Switches a wrist watch between its faces and passes text, dynamite speed and fuse changes on to
 * its parts. Attiva sets the face and shows the watch, the setters adjust it while it is worn, and
 * Scompari hides it. The parts are optional, and a missing one is skipped.
 */
#include "bosses/OrologioDaPolso.h"

#include "bosses/LanciaRazzi.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/OrvelTween.h"
#include "framework/SquashAndStretch.h"
#include "framework/TransizioneExtensionMethod.h"
#include "core/TipoMano.h"
#include "presentation/Effetti.h"
#include "render/TextMesh.h"

namespace vc {

void OrologioDaPolso::Attiva(TipoMano tipoMano, float scala, TipoOrologio nuovoTipo, const std::string& stringaIniziale) {
  tipo = nuovoTipo;
  attivo = true;
  // A negative x scale mirrors the watch for the left hand: scale 1 becomes (-1, 1, 1).
  GetTransform()->SetLocalScale(Vector3(tipoMano == TipoMano::Sinistra ? -scala : scala, scala, scala));
  GameObject* corpo = orologio ? orologio : GetGameObject();
  // An inactive object is neither drawn nor updated, so it is switched on before the transition
  // starts.
  if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
  TransizioneExtensionMethod::Appari(corpo);
  if (lanciaRazzi) lanciaRazzi->GetGameObject()->SetActive(tipo == TipoOrologio::Lanciarazzi);
  if (esplosiviOrologio) esplosiviOrologio->SetActive(tipo == TipoOrologio::Esplosivo);
  // The check keeps a repeated activation from restarting a fuse sound that is already playing.
  if (tipo == TipoOrologio::Esplosivo && miccia && !miccia->IsPlaying()) miccia->Play();
  if (scrittaSecondi) scrittaSecondi->GetGameObject()->SetActive(tipo != TipoOrologio::Lanciarazzi);
  if (!stringaIniziale.empty()) SetScritta(stringaIniziale);
}

void OrologioDaPolso::Scompari() {
  // Cleared at once, without waiting for the disappearing transition to finish.
  attivo = false;
  if (miccia) miccia->Stop();
  TransizioneExtensionMethod::Scompari(orologio ? orologio : GetGameObject());
}

void OrologioDaPolso::SetScritta(const std::string& nuova) {
  scritta = nuova;
  Effetti::ScriviTesto(scrittaSecondi, scritta);
}

void OrologioDaPolso::SetVelocitaEsplosivi(float velocita) {
  for (SquashAndStretch* d : {dinamiteDestra, dinamiteSinistra})
    if (d) d->velocita = velocita;
}

void OrologioDaPolso::FadeOutMiccia() {
  if (miccia) OrvelTween::Audio(miccia, 0.0f, 1.0f);
}

}  // namespace vc
