/*
 * Counts a level's bomb down on the two wrist devices. Inizia sets the clock fields in the level
 * controller, then Aggiorna takes the frame time off each frame and acts only when the whole
 * second changes. Once the clock is at 0, Aggiorna returns at once until Inizia is called again.
 */
#include "play/BombaLivello.h"

#include "presentation/IOrologioDaPolso.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "presentation/ManoGrafica.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace vc {

namespace {

// Null if any link is missing, so callers need a single test.
IOrologioDaPolso* Orologio(Mano* mano) { return mano && mano->manoGrafica ? mano->manoGrafica->orologio : nullptr; }

}  // namespace

void BombaLivello::Inizia(int secondi) {
  ControllerLivello& c = livello_;
  c.tempoBomba = secondi;
  c.timerBomba = static_cast<float>(secondi);
  c.oldTimerBomba = secondi;
  // The clock is already set here, so it runs even when there is no climber.
  Giocatore* g = c.giocatore.Get();
  if (!g) return;
  for (auto [mano, tipo] : {std::pair{g->manoDestra, TipoMano::Destra}, std::pair{g->manoSinistra, TipoMano::Sinistra}})
    if (mano && mano->manoGrafica)
      mano->manoGrafica->AttivaOrologio(tipo, TipoOrologio::Esplosivo, std::to_string(secondi));
}

void BombaLivello::Mostra(int secondi) {
  Giocatore* g = livello_.giocatore.Get();
  if (!g) return;
  for (Mano* mano : {g->manoDestra, g->manoSinistra}) {
    IOrologioDaPolso* orologio = Orologio(mano);
    if (!orologio) continue;
    orologio->SetScritta(std::to_string(secondi));
    if (secondi <= 10) orologio->SetVelocitaEsplosivi(secondi <= 3 ? 4.0f : secondi <= 6 ? 3.0f : 2.0f);
  }
}

void BombaLivello::Aggiorna() {
  ControllerLivello& c = livello_;
  if (c.timerBomba <= 0.0f) return;
  c.timerBomba = std::max(0.0f, c.timerBomba - c.deltaTime);
  // Rounded down: from 60, the first step to 59.98 shows 59, and 0 comes up as soon as less than
  // one second is left.
  const int n = static_cast<int>(std::floor(c.timerBomba));
  if (n != c.oldTimerBomba) {
    Mostra(n);
    Giocatore* g = c.giocatore.Get();
    if (n <= 0 && g && !g->isMorto && !g->vinto) g->Esplodi(true, true, true);
  }
  c.oldTimerBomba = n;
}

void BombaLivello::SpegniMiccia() {
  Giocatore* g = livello_.giocatore.Get();
  if (!g) return;
  for (Mano* mano : {g->manoDestra, g->manoSinistra})
    if (IOrologioDaPolso* orologio = Orologio(mano)) orologio->FadeOutMiccia();
}

}  // namespace vc
