#include "scenes/Scenes.h"

#include "framework/RiproduttoreSuoni.h"
#include "menus/ControllerMenu.h"
#include "scenes/ScenaGioco.h"
#include "scenes/ScenaMenu.h"
#include "scenes/TemplateShell.h"
#include "engine/GameObject.h"
#include "shell/Controller.h"
#include "shell/OpzioniManager.h"
#include "services/AudioManager.h"
#include "services/AudioManagerExtensionMethod.h"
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
  return controller;
}

}  // namespace

void StartShell() {
  if (Controller::IsCreato()) return;
  Controller* controller = CreaController();
  TemplateShell::Costruisci(controller);
  controller->AvviaShell();
}

void StartGameController() {
  if (Controller::IsCreato()) return;
  Controller* controller = CreaController();
  // The result screens and the way home work from a level started on its own too.
  GameObject::Create("ControllerMenu", controller->GetTransform())->AddComponent<ControllerMenu>();
  controller->modalita = ScenaGioco::GetModalita();
  if (controller->modalita != Modalita::Arcade) controller->livelloDaCaricare = ScenaGioco::GetLivello();
  controller->AvviaSalvataggio();
}

}  // namespace vc
