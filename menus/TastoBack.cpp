/*
 * Turns an Escape press into the screen's callback. The state and the listeners are checked before
 * the sound, so a press that does nothing stays silent.
 */
#include "menus/TastoBack.h"

#include "engine/Input.h"
#include "menus/ControllerMenu.h"
#include "services/AudioManagerExtensionMethod.h"
#include "shell/Controller.h"

namespace vc {

bool TastoBack::PuoAgire() {
  // With no menu router there is nothing to block the key.
  if (!ControllerMenu::IsCreato()) return true;
  const ControllerMenu* router = ControllerMenu::Instance();
  return router->interazioneAttiva && !router->isModaleAperta;
}

void TastoBack::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (!PuoAgire() || callback.Empty()) return;
  if (suono && Controller::IsCreato())
    if (const AudioClipPtr& clip = Controller::Instance()->suonoIndietro)
      AudioManagerExtensionMethod::Play(clip, 1, 0, 1, 0, false, true);
  callback.Invoke();
}

}  // namespace vc
