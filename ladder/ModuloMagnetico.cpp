/*
 * Keeps the rung sliding while obstacles run. Setup offsets the animations by the record's phase,
 * the frame step plays or pauses them only when the obstacle state changes, and a grip ends the
 * cycle.
 */
#include "ladder/ModuloMagnetico.h"

#include "framework/LookAt.h"
#include "framework/Muovi.h"
#include "framework/OrvelTween.h"
#include "framework/SquashAndStretch.h"
#include "ladder/Piolo.h"
#include "presentation/Effetti.h"

#include <cmath>

namespace vc {

namespace {
// Negative values wrap too: 1.3 gives 0.3 and -0.25 gives 0.75.
float Avvolgi(float v) { return v - std::floor(v); }  // into [0, 1)
}  // namespace

void ModuloMagnetico::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  const float fase = piolo->dati.fase;
  if (scriptBillboardBloom) scriptBillboardBloom->guardaCamera = true;
  if (scriptMuovi) {
    scriptMuovi->offsetAnimazione = Avvolgi(scriptMuovi->offsetAnimazione + fase);
    // The events shift with the slide, so they keep firing at the same point of the motion.
    for (size_t i = 0; i < scriptMuovi->eventiAnimazione.size() && i < 2; ++i) {
      float& p = scriptMuovi->eventiAnimazione[i].percentualeProgresso;
      p = Avvolgi(p + fase);
    }
  }
  if (scriptSquash) scriptSquash->offsetAnimazione = Avvolgi(scriptSquash->offsetAnimazione + fase);
  movimento = true;
}

void ModuloMagnetico::Aggiorna() {
  if (bloccato) return;
  const bool muovi = !pioloDiAppartenenza->IsOstacoliFermi();
  if (muovi != movimento) SetMovimento(muovi);
}

void ModuloMagnetico::SetMovimento(bool valore) {
  movimento = valore;
  if (scriptMuovi) scriptMuovi->SetIsPlaying(valore);
  if (scriptSquash) scriptSquash->SetIsPlaying(valore);
  if (valore)
    Effetti::Play(particelleMovimento);
  else
    Effetti::Stop(particelleMovimento);
}

void ModuloMagnetico::Blocca() {
  SetMovimento(false);
  // Without this flag the next Aggiorna would restart the motion. The scale returns to 1 because
  // the squash may have stopped while deformed.
  bloccato = true;
  if (scriptSquash) OrvelTween::Scala(scriptSquash, 1.0f, 0.1f);
}

}  // namespace vc
