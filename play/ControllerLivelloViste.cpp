// What the floors below read of the level controller: the climber, the rungs
// and the builder (IControllerLivello), the HUD (ILivelloHud).
#include "play/ControllerLivello.h"

#include "bosses/DrowzyController.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "core/IControllerGioco.h"
#include "ladder/Livello.h"
#include "presentation/Interfaccia.h"
#include "presentation/NumeroNelNome.h"

#include <algorithm>
#include <cmath>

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

InfoLivelloHud ControllerLivello::InfoHud() const {
  InfoLivelloHud info;
  info.numeroLivello = numeroLivelloParteDaUno;
  // A level played straight from the command line has no place in the menu: its file names it.
  if (info.numeroLivello <= 0)
    if (const Livello* l = LivelloCorrente()) info.numeroLivello = std::max(NumeroNelNome(l->nome, "Livello_"), 0);
  if (const EditorLivelli* e = editorLivelli.Get(); e && e->numeroPioli > 0) {
    // A metre is a rung (slot i stands 10 units up).
    info.progresso = std::clamp(static_cast<float>(metriPercorsi) / static_cast<float>(e->numeroPioli), 0.0f, 1.0f);
  }
  if (vinto) info.progresso = 1.0f;
  info.metri = metriPercorsi;
  if (IControllerGioco* c = IControllerGioco::Attivo())
    info.recordMetri = std::max(c->Salvataggio().recordArcade, 0);
  info.recordMetri = std::max(info.recordMetri, metriPercorsi);
  info.centesimi = static_cast<int>(std::trunc(std::min(timerTempo, 359999.0f) * 100.0f));
  return info;
}

}  // namespace vc
