#include "scenes/Scenes.h"

#include "framework/RiproduttoreSuoni.h"
#include "scenes/ScenaGioco.h"
#include "engine/GameObject.h"
#include "shell/Controller.h"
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
}

void StartGameController() {
  if (Controller::IsCreato()) return;
  if (!OpzioniManager::IsCreato()) GameObject::Create("OpzioniManager")->AddComponent<OpzioniManager>();
  Controller* controller = GameObject::Create("Controller")->AddComponent<Controller>();
  // Each apply of the options reaches the vibration and the music too.
  Ref<Controller> ref(controller);
  OpzioniManager::Instance()->eventoApplicaImpostazioni.AddPersistent([ref] {
    if (Controller* c = ref.Get()) c->ApplicaImpostazioni();
  });
  controller->modalita = ScenaGioco::GetModalita();
  if (controller->modalita != Modalita::Arcade) controller->livelloDaCaricare = ScenaGioco::GetLivello();
  controller->AvviaSalvataggio();
  // The run's clip is recorded from the first level on, for the post-game share card.
  ShareManager::Instance();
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
}

}  // namespace vc
