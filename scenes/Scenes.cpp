#include "scenes/Scenes.h"

#include "framework/RiproduttoreSuoni.h"
#include "menus/ControllerMenu.h"
#include "scenes/ScenaGioco.h"
#include "scenes/ScenaMenu.h"
#include "scenes/TemplateOrientamento.h"
#include "scenes/TemplateShell.h"
#include "engine/GameObject.h"
#include "shell/Controller.h"
#include "shell/DatiToast.h"
#include "shell/IControllerMenu.h"
#include "shell/OpzioniManager.h"
#include "services/AudioManager.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/DownloadCounter.h"
#include "services/ShareManager.h"
#include "services/TaraturaPrestazioni.h"
#include "services/ValoriRemoti.h"
#include "services/SuoniGioco.h"

namespace vc {

void RegisterAllScenes() {
  // Sounds and music are made from their descriptions: the loaders of "Suoni/" and "Musiche/" come first.
  SuoniGioco::Installa();
  // The framework's transitions and buttons play through the game's effect channels, when they exist.
  RiproduttoreSuoni::Imposta([] { return AudioManager::IsCreato(); },
                             [](const AudioClipPtr& clip, float pitch, float randomPitch, float volume) {
                               AudioManagerExtensionMethod::Play(clip, pitch, randomPitch, volume, 0, false, true);
                             });
  // Each scene folder adds its registration call here.
  ScenaGioco::Registra();
  ScenaMenu::Registra();
}

namespace {

Controller* CreaController() {
  if (!OpzioniManager::IsCreato()) GameObject::Create("OpzioniManager")->AddComponent<OpzioniManager>();
  Controller* controller = GameObject::Create("Controller")->AddComponent<Controller>();
  // Each apply of the options reaches the vibration and the music too.
  Ref<Controller> ref(controller);
  OpzioniManager::Instance()->eventoApplicaImpostazioni.AddPersistent([ref] {
    if (Controller* c = ref.Get()) c->ApplicaImpostazioni();
  });
  // The run's clip is recorded from the first level on, for the post-game share card. An export
  // shows the spinner and holds menu input; a failed one gives it back and says so in a toast.
  ShareManager* share = ShareManager::Instance();
  share->eventoSpinner.AddPersistent([ref](bool on) {
    if (Controller* c = ref.Get()) on ? c->EntraSpinner() : c->EsciSpinner();
  });
  share->eventoInterazioneMenu.AddPersistent([](bool on) {
    if (IControllerMenu* menu = IControllerMenu::Attivo()) menu->SetInterazione(on);
  });
  share->eventoEsportazioneFallita.AddPersistent([ref](const std::string&) {
    Controller* c = ref.Get();
    auto testo = StringaTradotta::Carica("Testi/Toast/CondivisioneFallita");
    if (!c || !testo) return;
    DatiToast dati;
    dati.scritta = *testo;
    c->Toast(dati);
  });
  // The services that live as long as the controller: the install counter, the remote values
  // and the frame-rate tuning, which respects the player's options and follows their changes.
  GameObject* vita = controller->GetGameObject();
  vita->AddComponent<DownloadCounter>();
  vita->AddComponent<ValoriRemoti>();
  TaraturaPrestazioni* taratura = vita->AddComponent<TaraturaPrestazioni>();
  taratura->fpsGiocatore = [] { return OpzioniManager::Instance()->opzioniGrafiche.fpsMassimi; };
  taratura->scalaGiocatore = [] { return OpzioniManager::Instance()->opzioniGrafiche.renderScale; };
  Ref<TaraturaPrestazioni> refTaratura(taratura);
  OpzioniManager::Instance()->eventoApplicaImpostazioni.AddPersistent([refTaratura] {
    if (TaraturaPrestazioni* t = refTaratura.Get()) t->Applica("options");
  });
  return controller;
}

}  // namespace

void StartShell() {
  if (Controller::IsCreato()) return;
  Controller* controller = CreaController();
  TemplateShell::Costruisci(controller);
  TemplateOrientamento::Costruisci(controller->GetTransform());
  controller->AvviaShell();
}

void StartGameController() {
  if (Controller::IsCreato()) return;
  Controller* controller = CreaController();
  // The result screens and the way home work from a level started on its own too.
  GameObject::Create("ControllerMenu", controller->GetTransform())->AddComponent<ControllerMenu>();
  TemplateOrientamento::Costruisci(controller->GetTransform());
  controller->modalita = ScenaGioco::GetModalita();
  if (controller->modalita != Modalita::Arcade) controller->livelloDaCaricare = ScenaGioco::GetLivello();
  controller->AvviaSalvataggio();
}

}  // namespace vc
