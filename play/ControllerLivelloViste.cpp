// What the floors below read of the level controller: the climber, the rungs
// and the builder (IControllerLivello), the HUD (ILivelloHud).
#include "play/ControllerLivello.h"

#include "bosses/DrowzyController.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "presentation/Interfaccia.h"

namespace vc {

Giocatore* ControllerLivello::PrendiGiocatore() const { return giocatore.Get(); }
EditorLivelli* ControllerLivello::PrendiEditorLivelli() const { return editorLivelli.Get(); }
Interfaccia* ControllerLivello::PrendiInterfaccia() const { return interfaccia.Get(); }

void ControllerLivello::ApriGliOcchi(float modificatore) {
  if (DrowzyController* drowzy = drowzyController.Get()) drowzy->ApriGliOcchi(modificatore);
}

bool ControllerLivello::IsInGioco() const {
  const Giocatore* g = giocatore.Get();
  return !vinto && !(g && g->isMorto);
}

bool ControllerLivello::IsRageMode() const {
  const Giocatore* g = giocatore.Get();
  return g && g->isRageMode;
}

}  // namespace vc
