#include "scenes/ScenaMenu.h"

#include "core/TipoMenu.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "menus/CieloMenu.h"
#include "menus/ControllerMenu.h"
#include "render/Camera.h"
#include "render/ui/EventSystem.h"
#include "scenes/menu/SchermateMenu.h"
#include "services/AudioManager.h"
#include "shell/Controller.h"

namespace vc {

void ScenaMenu::Registra() {
  SchermateMenu::Registra();
  SceneManager::Register(nome, [] { Costruisci(); });
}

GameObject* ScenaMenu::Costruisci() {
  // The effect channels: the first manager stays across scene loads, a later one removes itself.
  GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  if (!GameObject::FindObjectOfType<EventSystem>(true)) GameObject::Create("EventSystem")->AddComponent<EventSystem>();

  GameObject* oggettoCamera = GameObject::Create("Main Camera");
  oggettoCamera->SetTag("MainCamera");
  oggettoCamera->GetTransform()->SetPosition(Vector3(0, 0, -10));
  auto* camera = oggettoCamera->AddComponent<Camera>();
  camera->SetClearFlags(CameraClear::SolidColor);
  camera->SetBackgroundColor(Color::Rgb(54, 92, 196));
  CieloMenu::Costruisci();  // the live sky behind every screen

  const std::string nomeMain = ControllerMenu::NomeTemplate(TipoMenu::Main);
  GameObject* menu = nullptr;
  if (Templates::Has(nomeMain)) {
    menu = Instantiate(Templates::Find(nomeMain));
  } else {
    Debug::LogError("ScenaMenu: nessuna schermata " + nomeMain);
  }
  Controller* controller = Controller::IsCreato() ? Controller::Instance() : nullptr;
  if (menu && controller) {
    // Switched on by the controller once start-up or the scene change is over.
    menu->SetActive(false);
    controller->menuIniziale.Reset(menu);
  } else if (menu) {
    if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->AttivaMenuIniziale(menu);
  }
  if (controller && !menu) controller->menuIniziale.Reset(nullptr);
  return menu;
}

}  // namespace vc
