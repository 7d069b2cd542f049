/*
 * Shows the saved Arcade record in metres (0 without a controller) and switches to the Arcade
 * scene when play is pressed while interaction is active.
 */
#include "menus/MenuArcade.h"

#include "render/ui/Text.h"
#include "shell/Controller.h"

#include <string>

namespace vc {

void MenuArcade::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  if (scrittaPunteggio) scrittaPunteggio->SetText(std::to_string(controller ? controller->salvataggio.recordArcade : 0) + " m");
}

void MenuArcade::PremiPulsantePlay() {
  if (!IsInterazioneAttiva() || !controller) return;
  controller->CambiaScena(TipoMenu::Arcade);
}

}  // namespace vc
