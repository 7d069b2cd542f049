// The game controller's shell: start-up, scene changes behind the loading
// curtain, toasts, leaderboards, rewarded adverts and the rating request.
#include "engine/Adverts.h"
#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/PoolSystem.h"
#include "framework/TransizioneExtensionMethod.h"
#include "ladder/Livello.h"
#include "meta/AdManager.h"
#include "meta/MobileServicesManager.h"
#include "presentation/GestoreMateriali.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/MusicManager.h"
#include "shell/Controller.h"
#include "shell/IControllerMenu.h"
#include "shell/IToast.h"
#include "shell/Intercettatore.h"
#include "shell/Loader.h"
#include "shell/OpzioniManager.h"

namespace vc {

namespace {

constexpr const char* kPlacementRewarded = "rewardedVideo";

// Asks for the router on each call instead of keeping its pointer, so a null answer simply skips
// the switch.
void Interazione(bool valore) {
  if (IControllerMenu* router = IControllerMenu::Attivo()) router->SetInterazione(valore);
}

// Null both for a missing object and for an object without an IToast component, so callers have
// one result to test.
IToast* ToastDi(GameObject* go) { return go ? go->GetComponent<IToast>() : nullptr; }

}  // namespace

// ---- start-up ----

void Controller::AvviaShell() {
  avvioShell_ = true;
  StartRoutine(RoutineAvvio());
}

// Outside development mode touches go off and the curtain comes in at once, before the first wait,
// so the save start-up and the first menu happen behind it. Development mode skips the curtain and
// opens the menu only when attivaMainMenu is set. inizializzato turns true last, after the music
// has been started.
Routine Controller::RoutineAvvio() {
  const bool sviluppo = impostazioniDebug.developmentMode;
  modalitaDalQualeSiamoUsciti = Modalita::Story;
  if (!sviluppo) {
    Interazione(false);
    EntraLoader(true);
  }
  OrvelTween::Muovi(GetGameObject(), GetTransform()->Position(), 0.1f);
  AvviaSalvataggio();
  // Development mode gives way for a single frame. The other path holds the curtain for one second
  // of real time, which a stopped game clock does not stretch.
  if (sviluppo) co_await NextFrame{};
  else co_await WaitRealtime{1.0f};
  AnnotaPercorso("scene:" + SceneManager::ActiveSceneName());
  if (!sviluppo || impostazioniDebug.attivaMainMenu) {
    if (GameObject* menu = menuIniziale.Get()) {
      if (IControllerMenu* router = IControllerMenu::Attivo()) router->AttivaMenuIniziale(menu);
      else menu->SetActive(true);
    }
  }
  if (!sviluppo) {
    EsciLoader();
    // Waits for half of the fade: with an exit time of 0.4 s, touches come back after 0.2 s.
    // Without a loader the wait is 0.
    co_await WaitRealtime{(loader ? loader->TempoUscita() : 0.0f) * 0.5f};
    Interazione(true);
  }
  if (OpzioniManager* opzioni = OpzioniManager::IsCreato() ? OpzioniManager::Instance() : nullptr)
    ImpostaVolumeMusica(opzioni->opzioniAudio.volumeMusica);
  MusicManager::Instance()->Play("Musiche/" + tracciaMainMenu.nomeBrano);
  inizializzato = true;
}

// ---- scenes and levels ----

void Controller::CambiaScena(TipoMenu menu) {
  // One change at a time: the flag goes up below before the routine starts and the routine lowers
  // it near its end, so a request made in between is logged and dropped.
  if (isCambiandoScena) {
    Debug::Log("Controller: cambio di scena ignorato, uno è in corso");
    return;
  }
  // These defaults also serve a menu value without a case of its own: the Gioco scene in the
  // current mode. Main replaces only the scene name, so modalita still tells which mode was
  // played.
  std::string scena = "Gioco";
  Modalita nuova = modalita;
  switch (menu) {
    case TipoMenu::Story: nuova = Modalita::Story; break;
    case TipoMenu::Arcade: nuova = Modalita::Arcade; break;
    case TipoMenu::Race: nuova = Modalita::Race; break;
    case TipoMenu::Main: scena = "Menu"; break;
    default: break;
  }
  // A story or race play scene without its level would be an empty ladder: stay where we are.
  if (scena == "Gioco" && nuova != Modalita::Arcade && !livelloDaCaricare) {
    Debug::LogError("Controller: nessun livello da giocare: resto nella scena " + SceneManager::ActiveSceneName());
    // Touches are given back because no routine will run to do it; a caller that had switched them
    // off would otherwise be left with a dead screen.
    Interazione(true);
    return;
  }
  if (scena == "Menu") {
    if (GestoreMateriali::IsCreato()) GestoreMateriali::Instance()->ResettaMaterialeMenu();
    MusicManager::Instance()->CambiaTraccia("Musiche/" + tracciaMainMenu.nomeBrano);
  }
  // Written only after the checks above, so a request refused here starts no routine and leaves
  // the changing flag down.
  modalita = nuova;
  modalitaDalQualeSiamoUsciti = modalita;
  isCambiandoScena = true;
  StartRoutine(RoutineCambiaScena(scena));
}

// The order matters: touches off, curtain in, interceptor detached from the old camera, load, one
// frame, and only then the search for the new camera and menu. The scene name is taken by value
// because the routine goes on after CambiaScena has returned and its local string is gone.
Routine Controller::RoutineCambiaScena(std::string scena) {
  isCambiandoScena = true;
  Interazione(false);
  EntraLoader();
  // Waits out the whole entry fade so that the old scene is covered before it is replaced. The
  // wait is 0 without a loader, or with one that has no canvas group and appears at once.
  co_await WaitRealtime{loader ? loader->TempoEntrata() : 0.0f};
  if (intercettatore) intercettatore->StaccaDallaTelecamera();
  // A failed load does not end the routine: the steps below still have to take the curtain away,
  // lower the flag and give touches back, or the shell would stay locked.
  if (!SceneManager::Load(scena)) {
    Debug::LogError("Controller: la scena " + scena + " non esiste");
  }
  co_await NextFrame{};
  AnnotaPercorso("scene:" + SceneManager::ActiveSceneName());
  // A play scene left with its clock stopped (a tutorial card up) must not leave the next scene paused.
  if (scena == "Menu") Time::SetTimeScale(1.0f);
  if (intercettatore) intercettatore->AttaccaAllaTelecamera();
  if (OpzioniManager* opzioni = OpzioniManager::IsCreato() ? OpzioniManager::Instance() : nullptr)
    AudioListener::SetVolume(opzioni->opzioniAudio.volume);
  if (scena == "Menu") {
    if (GameObject* menu = menuIniziale.Get()) {
      if (IControllerMenu* router = IControllerMenu::Attivo()) router->AttivaMenuIniziale(menu);
      else menu->SetActive(true);
    }
  }
  co_await WaitRealtime{0.3f};
  EsciLoader();
  // The flag drops while the curtain is still fading, so a new change may start during the exit;
  // Loader::Entra then picks up from the alpha reached.
  isCambiandoScena = false;
  // The scene's own screens give touches back as they appear; the play scene has none.
  Interazione(true);
}

// An empty name clears the current level. Otherwise the name completes the resource path, so "12"
// asks for "Livelli/Livello_12"; CaricaLivello treats a null result as a level that does not
// exist.
void Controller::CaricaLivelloInRam(const std::string& nomeLivello) {
  livelloDaCaricare = nomeLivello.empty() ? nullptr : CaricaLivelloDaRisorse("Livelli/Livello_" + nomeLivello);
}

// Arcade skips the load and leaves livelloDaCaricare as it was. The other modes must load first,
// because CambiaScena refuses a story or race change while no level is held.
void Controller::CaricaLivello(const std::string& nomeLivello, Modalita modalitaGioco) {
  modalita = modalitaGioco;
  if (modalitaGioco == Modalita::Arcade) {
    CambiaScena(TipoMenu::Arcade);
    return;
  }
  CaricaLivelloInRam(nomeLivello);
  if (!livelloDaCaricare) {
    Debug::LogError("Controller: il livello " + nomeLivello + " non esiste");
    Interazione(true);
    return;
  }
  CambiaScena(modalitaGioco == Modalita::Race ? TipoMenu::Race : TipoMenu::Story);
  Debug::Log("Livello " + nomeLivello + " caricato!");
}

// ---- shell ----

void Controller::InizializzaManager() {
  // The flag is set before any work, so the set-up is tried once only, even when the platform
  // turns out not to support adverts.
  if (isManagerInizializzato_) return;
  isManagerInizializzato_ = true;
  // An existing AdManager takes over the whole set-up; the platform service is started from here
  // only when there is none.
  if (AdManager::IsCreato()) {
    AdManager::Instance()->Inizializza();
    return;
  }
  Adverts& adverts = Adverts::Instance();
  if (adverts.IsSupported() && !adverts.IsInitialized()) adverts.Initialize("verticora", false);
}

void Controller::EntraLoader(bool immediato) {
  if (loader) loader->Entra(immediato);
}

void Controller::EsciLoader(bool immediato) {
  if (loader) loader->Esci(immediato);
}

void Controller::EntraSpinner() {
  if (spinner) spinner->Appari();
}

void Controller::EsciSpinner() {
  if (spinner) spinner->Scompari(true);
}

void Controller::SalvaImpostazioni() {
  if (OpzioniManager* opzioni = OpzioniManager::IsCreato() ? OpzioniManager::Instance() : nullptr)
    opzioni->SalvaImpostazioni();
}

void Controller::SegueInterazione(bool interazione) {
  // The interceptor inverts this value: true switches its blocking panel off.
  if (intercettatore) intercettatore->SetInterazione(interazione);
}

// ---- toasts ----

void Controller::Toast(const DatiToast& datiToast, float durataToast, std::optional<TipoToast> tipoToast) {
  // A direction given by the caller wins over the one authored in the toast.
  const TipoToast direzione = tipoToast.value_or(datiToast.orientamentoDefault);
  GameObject* go = poolToast ? poolToast->Instantiate(Vector3(0.0f)) : nullptr;
  IToast* toast = ToastDi(go);
  // Covers a missing pool, a pool that hands out nothing and an object without IToast. That last
  // one is switched off, since an active object would be counted by ToastAttivi without showing a
  // message.
  if (!toast) {
    if (go) go->SetActive(false);
    Debug::LogWarning("Controller: nessun toast libero");
    return;
  }
  // Played only once a toast has been found, so a dropped message makes no sound.
  if (datiToast.suonoToast) AudioManagerExtensionMethod::Play(datiToast.suonoToast, 1, 0, 1, 0, false, true);
  toast->Inizializza(datiToast, direzione, this, durataToast);
}

void Controller::TogliToastAttivi() {
  if (!poolToast) return;
  // Inactive objects and references that no longer resolve are passed over, so only toasts in use
  // are told to leave.
  for (const Ref<GameObject>& r : poolToast->oggettiPool)
    if (GameObject* go = r.Get(); go && go->ActiveSelf())
      if (IToast* t = ToastDi(go)) t->Scompari();
}

void Controller::ToastDiProva() { Toast(toastDiProva, 3.0f, TipoToast::Alto); }

// Counts by the object's active state, not by IsAttivo, so a toast that is on its way out still
// counts until its object is switched off.
int Controller::ToastAttivi() const {
  int n = 0;
  if (poolToast)
    for (const Ref<GameObject>& r : poolToast->oggettiPool)
      if (GameObject* go = r.Get(); go && go->ActiveSelf()) ++n;
  return n;
}

// ---- leaderboards ----

void Controller::Invia(const std::string& idLeaderboard, int64_t punteggio) {
  // Without the services manager the score is not queued. The record stays in the save, from which
  // CaricaTuttiPunteggiOnline can send it later.
  if (!MobileServicesManager::IsCreato()) return;
  MobileServicesManager::Instance()->SubmitScore(punteggio, idLeaderboard);
}

void Controller::SubmitRecordArcadeOnline() { Invia("leaderboard_arcade", salvataggio.recordArcade); }
void Controller::SubmitRecordStoryOnline() { Invia("leaderboard_story", salvataggio.ContaStelle(true)); }
void Controller::SubmitRecordLuckyHandOnline() { Invia("leaderboard_lucky_hand", salvataggio.ContaManiPossedute()); }
void Controller::SubmitRecordUnluckyHandOnline() {
  Invia("leaderboard_unlucky_hand", salvataggio.tentativiFallitiAcquistoMani);
}

void Controller::SubmitRecordRaceOnline(int giorno) {
  // A day without an entry in recordRace is ignored, so the index below stays in range.
  if (giorno < 0 || giorno >= static_cast<int>(salvataggio.recordRace.size())) return;
  Invia(DaGiornoALeaderboard(giorno), salvataggio.recordRace[static_cast<size_t>(giorno)]);
}

// Day 0 gives "leaderboard_race_monday" and day 6 "leaderboard_race_sunday"; a day outside 0 to 6
// falls back to monday.
std::string Controller::DaGiornoALeaderboard(int giorno) {
  static const char* const kGiorni[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
  return std::string("leaderboard_race_") + (giorno >= 0 && giorno < 7 ? kGiorni[giorno] : kGiorni[0]);
}

// The first four boards are sent whatever their value, while a race day is sent only when its
// record is above 0.
void Controller::CaricaTuttiPunteggiOnline() {
  SubmitRecordArcadeOnline();
  SubmitRecordStoryOnline();
  SubmitRecordLuckyHandOnline();
  SubmitRecordUnluckyHandOnline();
  for (int giorno = 0; giorno < 7; ++giorno)
    if (salvataggio.recordRace[static_cast<size_t>(giorno)] > 0) SubmitRecordRaceOnline(giorno);
}

// ---- adverts and rating ----

void Controller::ShowRewardedAd(Callback callbackSuccesso, Callback callbackFallimento) {
  // The manager takes over both callbacks, which are moved from and must not be used here
  // afterwards.
  if (AdManager::IsCreato()) {
    AdManager::Instance()->ShowRewardedAd(std::move(callbackSuccesso), std::move(callbackFallimento));
    return;
  }
  // No advert manager (a scene started on its own): straight to the platform's service.
  Adverts& adverts = Adverts::Instance();
  if (!adverts.IsSupported() || !adverts.IsReady(kPlacementRewarded)) {
    // Nothing can play: the caller still hears back, or its button would do nothing.
    Debug::Log("Controller: nessuna pubblicità pronta");
    if (callbackFallimento) callbackFallimento();
    return;
  }
  // The lambda owns both callbacks, so they outlive this call if the advert ends later. Only
  // Finished counts as success; each other result goes to the failure callback.
  adverts.Show(kPlacementRewarded, [successo = std::move(callbackSuccesso), fallimento = std::move(callbackFallimento)](
                                       const std::string&, AdResult esito, const std::string&) {
    if (esito == AdResult::Finished) {
      if (successo) successo();
    } else if (fallimento) {
      fallimento();
    }
  });
}

void Controller::ChiediValutazione() {
  SalvataggioVerticora& s = salvataggio;
  // All three conditions must hold: not asked before, enough launches and enough story progress.
  // The minimums are inclusive: with a minimum of 5 launches, 4 is refused and 5 passes.
  if (s.valutazioneChiesta || s.accensioniTotaliUtente < accensioniMinimePerValutazione ||
      s.PrendiLivelloDaGiocare() < livelloStoriaMinimoPerValutazione)
    return;
  Debug::Log("Chiedo la valutazione");
  Application::RequestStoreReview();
  // Marked and saved as soon as the request is made, since no answer is read back; the player is
  // not asked again from this save.
  s.valutazioneChiesta = true;
  Salva(false);
}

// ---- report ----

void Controller::AnnotaPercorso(const std::string& tappa) {
  // Keeps the latest 64 steps: adding the 65th drops the first. The list stays in order, oldest
  // first.
  if (percorso_.size() >= 64) percorso_.erase(percorso_.begin());
  percorso_.push_back(tappa);
}

void Controller::CompilaRapportoShell(Json& s) const {
  s["scene"] = SceneManager::ActiveSceneName();
  s["initialised"] = inizializzato;
  s["changingScene"] = isCambiandoScena;
  s["mode"] = static_cast<int>(modalita);
  s["modeLeft"] = static_cast<int>(modalitaDalQualeSiamoUsciti);
  // JSON null tells "no level held" apart from a level whose name is empty.
  s["level"] = livelloDaCaricare ? Json(livelloDaCaricare->nome) : Json(nullptr);
  s["loader"] = loader && loader->GetGameObject()->ActiveSelf();
  s["loaderHint"] = loader ? loader->FraseMostrata() : std::string();
  Json toast = Json::array();
  if (poolToast)
    for (const Ref<GameObject>& r : poolToast->oggettiPool)
      if (GameObject* go = r.Get(); go && go->ActiveSelf())
        if (IToast* t = ToastDi(go))
          toast.push_back({{"text", t->TestoMostrato()}, {"top", t->Direzione() == TipoToast::Alto}, {"shown", t->IsAttivo()}});
  s["toasts"] = std::move(toast);
  s["route"] = percorso_;
  // The router writes its own fields into the same section. Without one, interaction is reported
  // as on, because Interazione has nothing to switch off then.
  if (const IControllerMenu* router = IControllerMenu::Attivo()) {
    router->CompilaRapporto(s);
  } else {
    s["menu"] = nullptr;
    s["interaction"] = true;
  }
}

}  // namespace vc
