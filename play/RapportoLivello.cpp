#include "play/RapportoLivello.h"

#include "engine/GameObject.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "play/PrimaVistaPioli.h"
#include "play/RegoleModalita.h"
#include "presentation/ManoGrafica.h"

namespace vc {

namespace {

// Rung objects standing in the ladder (those destroyed this frame no longer count).
int PioliVivi(const EditorLivelli* editor) {
  if (!editor->containerPioli) return 0;
  int n = 0;
  for (Transform* t : editor->containerPioli->Children()) n += t->GetGameObject()->IsDestroyed() ? 0 : 1;
  return n;
}

}  // namespace

void RapportoLivello::Compila(const ControllerLivello& c, Json& s) {
  Giocatore* g = c.giocatore.Get();
  const bool morto = g && g->isMorto;
  const bool haVinto = c.vinto || (g && g->vinto);
  s["outcome"] = haVinto ? "won" : morto ? "dead" : "playing";
  if (c.morti > 0) s["death"] = c.tipoMorte == TipoMorte::Esploso ? "Esploso" : "Caduta";
  if (morto) s["deathCause"] = NomeCausaMorte(g->causaMorte);  // the word shown by the hands
  s["mode"] = c.IsArcade() ? "Arcade" : c.IsRace() ? "Race" : "Story";
  if (const Livello* l = c.LivelloCorrente()) s["level"] = l->nome;
  if (EditorLivelli* e = c.editorLivelli.Get()) s["topSlot"] = e->numeroPioli;
  s["started"] = c.isPartito;
  s["tutorial"] = c.isTutorialAttivo;  // a card is up (the game waits for its gesture)
  if (c.isTutorialAttivo) s["tutorialSkippable"] = c.isTutorialSkippabile;  // its gesture closes it now
  // The cards that introduce rung kinds: how many came up, the one that is up, those still to come.
  const PrimaVistaPioli& primaVista = c.PrimaVista();
  s["rungCards"] = primaVista.Mostrate();
  if (primaVista.IsAperta()) s["rungCard"] = NomeTipoPiolo(primaVista.UltimoTipo());
  Json attese = Json::array();
  for (const PioloNuovo& p : primaVista.Piano()) attese.push_back(Json{{"kind", NomeTipoPiolo(p.tipo)}, {"slot", p.slot}});
  s["rungCardsToCome"] = attese;
  s["metriPercorsi"] = c.metriPercorsi;
  s["timerTempo"] = c.timerTempo;
  s["deaths"] = c.morti;
  s["respawns"] = c.isRinato ? 1 : 0;
  s["environment"] = NomeAmbientazione(c.ambientazione);
  if (EditorLivelli* e = c.editorLivelli.Get()) s["liveRungs"] = PioliVivi(e);
  c.Regole().CompilaRapporto(s);
  if (!g) return;
  s["state"] = NomeStatoGiocatore(g->stato);
  s["combo"] = g->combo;
  s["comboCompletate"] = g->comboCompletate;
  s["comboInterrotte"] = g->comboInterrotte;
  s["rageMode"] = g->isRageMode;
  if (g->manoSinistra) s["leftHandHeight"] = g->manoSinistra->GetTransform()->Position().y;
  if (g->manoDestra) s["rightHandHeight"] = g->manoDestra->GetTransform()->Position().y;
  // The skins the climbing hands wear (the collection's choice).
  if (g->manoSinistra && g->manoSinistra->manoGrafica) s["leftHandSkin"] = std::string(NomeSkin(g->manoSinistra->manoGrafica->skin));
  if (g->manoDestra && g->manoDestra->manoGrafica) s["rightHandSkin"] = std::string(NomeSkin(g->manoDestra->manoGrafica->skin));
}

}  // namespace vc
