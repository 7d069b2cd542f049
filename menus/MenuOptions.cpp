/*
 * Connects the options controls to OpzioniManager and runs the account actions. OnCreazione loads
 * the stored options and copies them into the controls without firing their change events. From
 * then on each change handler stores its value and applies it at once, while saving waits for
 * Chiudi. Sign-in, sign-out and cloud loading are routines that share isLoading, so a second one
 * is refused until the first has ended. Without an OpzioniManager the handlers for sound,
 * resolution, battery and vibration do nothing.
 */
#include "menus/MenuOptions.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "menus/KitMenu.h"
#include "meta/MobileServicesManager.h"
#include "render/ui/Slider.h"
#include "render/ui/Toggle.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/VibrationManager.h"
#include "shell/Controller.h"
#include "shell/OpzioniManager.h"

namespace vc {

void MenuOptions::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  opzioniManager = OpzioniManager::Instance();
  if (opzioniManager) opzioniManager->AssicuraCaricate();
  // Placed before the early return below, because the account buttons do not depend on the
  // options.
  ImpostaBottoniAccount(MobileServicesManager::IsCreato() && MobileServicesManager::Instance()->isLoggedIn);
  if (!opzioniManager) {
    KitMenu::AggiornaInterruttore(toggleVibrazione);
    KitMenu::AggiornaInterruttore(toggleBatterySave);
    return;
  }
  const OpzioniAudio& a = opzioniManager->opzioniAudio;
  const OpzioniGrafiche& g = opzioniManager->opzioniGrafiche;
  // Set silently, here and below: a notification would run the change handlers, which play a
  // sound, vibrate and apply settings while the screen is merely being filled.
  if (sliderVolume) sliderVolume->SetValueWithoutNotify(a.volume);
  if (sliderRisoluzione) sliderRisoluzione->SetValueWithoutNotify(g.renderScale);
  if (sliderMusica) {
    // The limit comes first, so the stored volume is placed on the 0.3 scale and not on the
    // slider's earlier range.
    sliderMusica->SetMaxValue(volumeMusicaMassimo);
    sliderMusica->SetValueWithoutNotify(a.volumeMusica);
  }
  if (toggleVibrazione) toggleVibrazione->SetIsOnWithoutNotify(opzioniManager->opzioniVarie.vibrazione);
  // Any frame limit other than 60 reads as saving battery; BatteriaCambiata writes 60 when the
  // switch goes off, so the two agree.
  if (toggleBatterySave) toggleBatterySave->SetIsOnWithoutNotify(g.fpsMassimi != 60);
  using Riga = RigheAccessibilita::Riga;
  for (auto [t, riga] : {std::pair{toggleMovimentoRidotto, Riga::MovimentoRidotto}, std::pair{togglePioliDaltonici, Riga::PioliDaltonici},
                         std::pair{toggleTestoGrande, Riga::TestoGrande}})
    if (t) t->SetIsOnWithoutNotify(RigheAccessibilita::Valore(riga));
  // The silent setters skip the change events, so the switches' look is brought up to date here.
  for (Toggle* t : {toggleVibrazione, toggleBatterySave, toggleMovimentoRidotto, togglePioliDaltonici, toggleTestoGrande})
    KitMenu::AggiornaInterruttore(t);
}

void MenuOptions::AccessibilitaCambiata(RigheAccessibilita::Riga riga, bool attiva) {
  // Cambia takes no target value, so it is called only when the stored value differs. Asking for
  // "on" twice therefore leaves the row on.
  if (RigheAccessibilita::Valore(riga) != attiva) RigheAccessibilita::Cambia(riga);
}

// Signed out, only the login button shows. Signed in, a phone shows sign-out and cloud loading, a
// desktop cloud loading alone.
void MenuOptions::ImpostaBottoniAccount(bool loggato) {
  if (bottoneLogin) bottoneLogin->SetActive(!loggato);
  if (bottoneCaricaDalCloud) bottoneCaricaDalCloud->SetActive(loggato);
  // Signing out is a phone's business (the desktop's services are the local stand-in's).
  if (bottoneSignOut) bottoneSignOut->SetActive(loggato && Application::IsMobilePlatform());
}

void MenuOptions::VolumeCambiato(float valore) {
  if (!opzioniManager) return;
  opzioniManager->SetVolumeGlobale(valore);
  if (suonoVolumeCambiato) AudioManagerExtensionMethod::Play(suonoVolumeCambiato);
  opzioniManager->ApplicaImpostazioni();
}

void MenuOptions::MusicaCambiata(float valore) {
  if (!opzioniManager) return;
  // Capped here as well as on the slider: 0.5 would be stored as 0.3.
  opzioniManager->SetVolumeMusica(std::min(valore, volumeMusicaMassimo));
  // Reads the value back from the options, so the music follows what was really stored.
  if (controller) controller->ImpostaVolumeMusica(opzioniManager->opzioniAudio.volumeMusica);
  opzioniManager->ApplicaImpostazioni();
}

void MenuOptions::RisoluzioneCambiata(float valore) {
  if (!opzioniManager) return;
  opzioniManager->SetRenderScale(valore);
  opzioniManager->ApplicaImpostazioni();
}

void MenuOptions::BatteriaCambiata(bool attivo) {
  if (!opzioniManager) return;
  opzioniManager->SetFpsMassimi(attivo ? OpzioniGrafiche::fpsRisparmioBatteria : 60);
  opzioniManager->ApplicaImpostazioni();
}

void MenuOptions::VibrazioneCambiata(bool attiva) {
  if (!opzioniManager) return;
  opzioniManager->SetVibrazione(attiva);
  opzioniManager->ApplicaImpostazioni();
  // A sample buzz when vibration is turned on, after the setting has been applied; turning it off
  // stays silent.
  if (attiva) VibrationManager::Instance()->VibraHeavy();
}

void MenuOptions::Toast(const DatiToast& toast) {
  if (controller) controller->Toast(toast, 3.0f, TipoToast::Alto);
}

void MenuOptions::PremiLogin() {
  if (isLoading || !IsInterazioneAttiva()) return;
  StartRoutine(RoutineLogin());
}

Routine MenuOptions::RoutineLogin() {
  isLoading = true;
  if (controller) controller->EntraSpinner();
  MobileServicesManager* servizi = MobileServicesManager::Instance();
  servizi->InizializzaGameServices();
  float atteso = 0;
  // Ends on success, on a reported failure or after five seconds of frame time, so the spinner
  // cannot stay up for ever.
  while (!servizi->isGameServicesInizializzato() && !servizi->isAccessoFallito && atteso < attesaServizi) {
    co_await NextFrame{};
    atteso += Time::DeltaTime();
  }
  // Started services do not yet mean a signed-in player, so both are required. Running out of time
  // counts as a failed login.
  const bool loggato = servizi->isGameServicesInizializzato() && servizi->isLoggedIn;
  ImpostaBottoniAccount(loggato);
  Toast(loggato ? toastLoginEffettuato : toastLoginFallito);
  if (controller) controller->EsciSpinner();
  isLoading = false;
}

void MenuOptions::PremiSignOut() {
  if (isLoading || !IsInterazioneAttiva()) return;
  StartRoutine(RoutineSignOut());
}

Routine MenuOptions::RoutineSignOut() {
  isLoading = true;
  if (controller) controller->EntraSpinner();
  MobileServicesManager* servizi = MobileServicesManager::Instance();
  servizi->SignOut();
  float atteso = 0;
  while (servizi->isLoggedIn && atteso < attesaServizi) {
    co_await NextFrame{};
    atteso += Time::DeltaTime();
  }
  // If the time ran out with the player still signed in, the buttons stay as they were and no
  // message appears.
  if (!servizi->isLoggedIn) {
    ImpostaBottoniAccount(false);
    Toast(toastLogoutEffettuato);
  }
  if (controller) controller->EsciSpinner();
  isLoading = false;
}

void MenuOptions::PremiCaricaDalCloud() {
  // The controller is checked here because the routine uses it without asking again.
  if (isLoading || !IsInterazioneAttiva() || !controller) return;
  StartRoutine(RoutineCaricaDalCloud());
}

Routine MenuOptions::RoutineCaricaDalCloud() {
  isLoading = true;
  // Waits for the whole load, which keeps the other account actions refused until it is over.
  co_await controller->CaricaDalCloud();
  Toast(toastSalvataggioCaricato);
  isLoading = false;
}

void MenuOptions::Chiudi() {
  if (opzioniManager) {
    // Applied and saved before the base call, which hands the screen to the router to be taken
    // away.
    opzioniManager->ApplicaImpostazioni();
    opzioniManager->SalvaImpostazioni();
  }
  MenuInterfaccia::Chiudi();
}

}  // namespace vc
