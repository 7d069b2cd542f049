/*
 * Counts the climber's successive grips as a combo and turns a long enough one into rage mode,
 * keeping the counts, flags and timer in Giocatore. Aumenta restarts the window on a grip,
 * Aggiorna runs it down and calls Completa once it has expired, and Interrompi drops the combo
 * without completing it. Interrompi and InterrompiRageMode call each other; each clears its own
 * flag before the call, so the chain ends whichever is entered first. The HUD and the game
 * controller are optional.
 */
#include "ladder/ComboGiocatore.h"

#include "core/EventoAchievement.h"
#include "core/IControllerGioco.h"
#include "engine/AudioSource.h"
#include "framework/Shaker.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "presentation/Effetti.h"
#include "presentation/Interfaccia.h"
#include "presentation/ManoGrafica.h"

#include <algorithm>

namespace vc {

namespace {

void SetRageMode(Mano* mano, bool valore) {
  if (mano && mano->manoGrafica) mano->manoGrafica->SetRageMode(valore);
}

}  // namespace

void ComboGiocatore::Aumenta() {
  Giocatore& g = g_;
  g.timerCombo = 0.0f;
  if (!g.isEligibleCombo) {
    g.isEligibleCombo = true;  // the first grip only arms the combo
    return;
  }
  Interfaccia* hud = g.Hud();
  if (hud) hud->EseguiCombo();
  g.isCombo = true;
  ++g.combo;
  // The pitch rises by 0.1 per grip, so combo 3 plays at 1.3. pitchMassimoSuonoCombo must be at
  // least 1, or std::clamp is undefined.
  g.SuonoUnaVolta(g.suonoCombo, 0.5f, std::clamp(1.0f + 0.1f * g.combo, 1.0f, g.pitchMassimoSuonoCombo));
  if (hud) {
    hud->ScriviCombo(g.combo);
    if (hud->shakerCombo && g.comboMassimaShake > 0)
      hud->shakerCombo->intensitaCostante =
          std::clamp(static_cast<float>(g.combo) / static_cast<float>(g.comboMassimaShake), 0.0f, 1.0f);
  }
  if (g.combo >= g.comboNecessariePerRageMode) EntraInRageMode();
  g.RiportaAchievement(EventoAchievement::ComboCompletata, g.combo);
}

void ComboGiocatore::Aggiorna(float dt) {
  Giocatore& g = g_;
  if (!g.isEligibleCombo) return;
  // Expiry is noticed on the call after the timer reaches the threshold. While timerComboBloccato
  // is set the window stands still.
  if (g.timerCombo < g.sogliaTempoCombo) {
    if (!g.timerComboBloccato) g.timerCombo += dt * g.modificatoreAzzeramentoCombo;
  } else if (g.isCombo) {
    Completa(true, false, false);
  } else {
    // Only the arming grip was made, so there is nothing to complete.
    g.isEligibleCombo = false;
  }
  if (!g.isCombo || g.sogliaTempoCombo <= 0.0f) return;
  // With a 2 second window and 0.5 elapsed, the bar shows 0.75.
  const float restante = std::max(0.0f, (g.sogliaTempoCombo - g.timerCombo) / g.sogliaTempoCombo);
  if (Interfaccia* hud = g.Hud()) {
    hud->AggiornaBarraCombo(restante);
    hud->AggiornaParticelleRageMode(restante);
  }
}

void ComboGiocatore::Completa(bool suono, bool immediato, bool fineLivello) {
  Giocatore& g = g_;
  // The record is compared before the count is reset below.
  if (IControllerGioco* controller = g.ControllerDiGioco();
      controller && g.combo > controller->Salvataggio().comboPiuLunga) {
    controller->Salvataggio().comboPiuLunga = g.combo;
    controller->Salva(true);
  }
  Interfaccia* hud = g.Hud();
  if (hud) hud->ScompariGruppoCombo(immediato);
  g.isEligibleCombo = false;
  g.isCombo = false;
  g.timerCombo = 0.0f;
  if (!fineLivello) g.combo = 0;
  ++g.comboCompletate;
  // isCombo is already false, so the Interrompi reached from here returns early: a completed combo
  // is not also counted as interrupted, and a count kept at level end is not zeroed.
  InterrompiRageMode();
  if (hud) hud->ScriviCombo(g.combo);
  if (suono) g.SuonoUnaVolta(g.suonoComboCompletata, 0.5f);
}

bool ComboGiocatore::Interrompi() {
  Giocatore& g = g_;
  g.isEligibleCombo = false;
  if (!g.isCombo) return false;
  Interfaccia* hud = g.Hud();
  if (hud) hud->ScompariGruppoCombo();
  g.isCombo = false;
  g.timerCombo = 0.0f;
  g.combo = 0;
  ++g.comboInterrotte;
  g.SuonoUnaVolta(g.suonoComboInterrotta);
  if (hud) hud->ScriviCombo(0);
  InterrompiRageMode();
  return true;
}

void ComboGiocatore::EntraInRageMode() {
  Giocatore& g = g_;
  if (g.isRageMode) return;
  g.Log("Rage mode!!!");
  g.isRageMode = true;
  Effetti::SetEmissione(g.particelleRageMode, g.emissioneMassimaParticelleRageMode);
  SetRageMode(g.manoDestra, true);
  SetRageMode(g.manoSinistra, true);
  if (Interfaccia* hud = g.Hud()) hud->EntraInRageMode();
  g.SuonoUnaVolta(g.suonoEntraRageMode);
  if (g.audioSourceRageMode) {
    g.audioSourceRageMode->SetLoop(true);
    g.audioSourceRageMode->Play();
  }
}

bool ComboGiocatore::InterrompiRageMode() {
  Giocatore& g = g_;
  if (!g.isRageMode) return false;
  // The flag goes first: interrupting the combo comes back here and must find it off.
  g.isRageMode = false;
  Interrompi();
  g.Log("Rage mode interrotta!");
  Effetti::SetEmissione(g.particelleRageMode, 0.0f);
  SetRageMode(g.manoDestra, false);
  SetRageMode(g.manoSinistra, false);
  if (Interfaccia* hud = g.Hud()) hud->InterrompiRageMode();
  g.SuonoUnaVolta(g.suonoInterrompiRageMode);
  if (g.audioSourceRageMode) g.audioSourceRageMode->Stop();
  return true;
}

}  // namespace vc
