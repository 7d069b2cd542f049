#include "play/PrimaVistaPioli.h"

#include "core/Costanti.h"
#include "core/IControllerGioco.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "presentation/Risorse.h"
#include "play/ControllerLivello.h"
#include "play/Tutorial.h"
#include "play/TutorialLivello.h"
#include "presentation/SuggerimentoPiolo.h"

#include <algorithm>

namespace vc {

namespace {

bool Visto(int32_t visti, TipoPiolo tipo) {
  const auto v = static_cast<int32_t>(tipo);
  return v >= 0 && v < 32 && (static_cast<uint32_t>(visti) & (1u << v)) != 0;
}

}  // namespace

bool PrimaVistaPioli::HaScheda(TipoPiolo tipo) {
  const auto v = static_cast<int32_t>(tipo);
  return v > static_cast<int32_t>(TipoPiolo::Normale) && v <= static_cast<int32_t>(TipoPiolo::Spinato);
}

std::vector<PioloNuovo> PrimaVistaPioli::PrimiNuovi(const std::vector<DatiPiolo>& mappa, int32_t visti,
                                                    int posizioneIniziale) {
  std::vector<PioloNuovo> nuovi;
  for (size_t i = 0; i < mappa.size(); ++i) {
    const TipoPiolo tipo = mappa[i].tipo;
    if (!HaScheda(tipo) || Visto(visti, tipo)) continue;
    if (std::any_of(nuovi.begin(), nuovi.end(), [tipo](const PioloNuovo& n) { return n.tipo == tipo; })) continue;
    nuovi.push_back({tipo, posizioneIniziale + static_cast<int>(i) + 1});
  }
  return nuovi;
}

void PrimaVistaPioli::Prepara() {
  piano_.clear();
  ControllerLivello& c = livello_;
  IControllerGioco* gioco = c.ControllerGioco();
  const Livello* livello = c.LivelloCorrente();
  if (!c.IsStory() || !gioco || !livello) return;
  SalvataggioVerticora& record = gioco->Salvataggio();
  // A record from before the cards knows no kind, though its player has climbed past many: the
  // kinds of every story level it already has stars for count as met.
  if (record.pioliVisti == 0) {
    const int numero = gioco->GetNumeroLivello(livello, true);
    for (int i = 0; i < numero && i < static_cast<int>(record.listaProgressoLivelli.size()); ++i) {
      if (record.listaProgressoLivelli[static_cast<size_t>(i)].stelline <= 0) continue;
      if (auto prima = Risorse::PrendiLivello(i + 1))
        for (const DatiPiolo& d : prima->mappa)
          if (HaScheda(d.tipo)) record.SegnaPioloVisto(d.tipo);
    }
  }
  piano_ = PrimiNuovi(livello->mappa, record.pioliVisti);
}

void PrimaVistaPioli::Aggiorna() {
  ControllerLivello& c = livello_;
  if (aperta_) {
    if (c.isTutorialAttivo) return;
    aperta_ = false;
    // Seen and saved once the card is closed: a run left while it was up shows it again next time.
    if (IControllerGioco* gioco = c.ControllerGioco()) {
      gioco->Salvataggio().SegnaPioloVisto(ultimo_.tipo);
      gioco->Salva(false);
    }
  }
  if (piano_.empty() || c.isTutorialAttivo || Time::TimeScale() <= 0.0f || !c.IsInGioco()) return;
  Giocatore* g = c.giocatore.Get();
  if (!g || !g->manoDestra || !g->manoSinistra) return;
  const float alta = std::max(g->manoDestra->GetTransform()->Position().y, g->manoSinistra->GetTransform()->Position().y);
  const int slotMano = EditorLivelli::SlotDaAltezza(alta);
  const PioloNuovo prossimo = piano_.front();
  if (prossimo.slot > slotMano + anticipo) return;
  piano_.erase(piano_.begin());
  // A rung already passed (a bounce or a portal went over it) is not introduced now, out of sight.
  if (prossimo.slot <= slotMano) return;
  Apri(prossimo);
}

void PrimaVistaPioli::Apri(const PioloNuovo& piolo) {
  ControllerLivello& c = livello_;
  Tutorial* scheda = c.tutorialPiolo.Get();
  Giocatore* g = c.giocatore.Get();
  IControllerGioco* gioco = c.ControllerGioco();
  if (!scheda || !g || !gioco) return;
  if (auto testo = StringaTradotta::Carica(SuggerimentoPiolo::PercorsoConsiglio(piolo.tipo))) dati_.scritta = *testo;
  dati_.animazioneDito = TipoAnimazioneDitoTutorial::Tap;
  dati_.comandoPerProseguire.clear();  // closed by its button (a tap anywhere), not by a move
  dati_.mosseConsentite = g->mosseConsentite;  // the card gives and takes no move
  dati_.modalitaAttesa = true;
  if (SuggerimentoPiolo* aspetto = scheda->GetComponent<SuggerimentoPiolo>())
    aspetto->Mostra(piolo.tipo, static_cast<float>(piolo.slot) * Costanti::distanzaPioliY);
  c.AppariTutorial(&dati_, scheda);
  if (!c.isTutorialAttivo) return;
  ultimo_ = piolo;
  ++mostrate_;
  aperta_ = true;
  Debug::Log("PrimaVistaPioli: scheda di " + NomeTipoPiolo(piolo.tipo) + " al piolo " + std::to_string(piolo.slot));
}

}  // namespace vc
