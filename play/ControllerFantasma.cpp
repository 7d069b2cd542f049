/*
 * Records the hands during a race and replays an earlier recording on the same race clock. Prepara
 * runs at the start event and resets the recording, LateUpdate then samples and moves the ghost
 * each frame, and Vittoria works out the gap and saves the samples if the run is a record.
 * Recording and replay are independent: a run that can no longer be recorded still shows its
 * ghost, and a run without a ghost is still recorded.
 */
#include "play/ControllerFantasma.h"

#include "core/GiornoDellaSettimana.h"
#include "core/IControllerGioco.h"
#include "core/SalvataggioVerticora.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "presentation/ManoGrafica.h"
#include "render/ui/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vc {

namespace {

// A hand without graphics is stored as pose 0.
uint8_t Posa(const Mano* mano) {
  return mano && mano->manoGrafica ? static_cast<uint8_t>(mano->manoGrafica->Pose().GetStato()) : 0;
}

// Touches the object only when its state differs, so calling it every frame costs little.
void Mostra(Transform* t, bool attiva) {
  if (t && t->GetGameObject()->ActiveSelf() != attiva) t->GetGameObject()->SetActive(attiva);
}

}  // namespace

void ControllerFantasma::Inizializza(ControllerLivello* controller) {
  livello_ = controller;
  Mostra(manoFantasmaSinistra, false);
  Mostra(manoFantasmaDestra, false);
  if (scrittaDistacco) scrittaDistacco->GetGameObject()->SetActive(false);
  if (!controller) return;
  // The mode is known once the level is set up.
  Ref<ControllerFantasma> self(this);
  // The handlers hold a Ref and test it at each event, so they do nothing once it yields null.
  controller->eventiPartita.onInizio.Add([self] {
    if (ControllerFantasma* f = self.Get()) f->Prepara();
  });
  controller->eventiPartita.onVittoria.Add([self] {
    if (ControllerFantasma* f = self.Get()) f->Vittoria();
  });
}

void ControllerFantasma::Prepara() {
  ControllerLivello* l = livello_.Get();
  registrati_.clear();
  isRegistrabile_ = true;
  distacco_.reset();
  if (l && l->IsRace()) CaricaFantasma();
}

void ControllerFantasma::CaricaFantasma() {
  // Emptied before any lookup, so every early return below leaves the run without a ghost: the
  // empty list stops the replay and the zero time stops the gap line.
  fantasma_.clear();
  tempoFantasma_ = 0;
  IControllerGioco* gioco = IControllerGioco::Attivo();
  if (!gioco) return;
  const FantasmaRace* f = gioco->Salvataggio().Fantasma(static_cast<size_t>(Oggi()));
  if (!f) return;
  auto campioni = RegistrazioneFantasma::Decodifica(f->campioni);
  // A step of zero or less could not place the samples on the clock, so such a ghost is refused
  // like an undecodable one.
  if (!campioni || campioni->empty() || f->passoCentesimi <= 0) {
    Debug::LogWarning("ControllerFantasma: il fantasma di oggi non si legge, la corsa va senza");
    return;
  }
  fantasma_ = std::move(*campioni);
  passoFantasma_ = f->passoCentesimi;
  tempoFantasma_ = f->tempo;
}

CampioneFantasma ControllerFantasma::Attuale() const {
  CampioneFantasma c;
  const ControllerLivello* l = livello_.Get();
  const Giocatore* g = l ? l->giocatore.Get() : nullptr;
  // Without a climber or hands the sample keeps its default values.
  if (!g || !g->HasMani()) return c;
  const Vector3 s = g->PosizioneManoSinistra(), d = g->PosizioneManoDestra();
  c.sinistra = Vector2(s.x, s.y);
  c.destra = Vector2(d.x, d.y);
  c.posaSinistra = Posa(g->manoSinistra);
  c.posaDestra = Posa(g->manoDestra);
  return c;
}

void ControllerFantasma::LateUpdate() {
  ControllerLivello* l = livello_.Get();
  // Sampling and replay stop as soon as the race is won; Vittoria adds the last sample itself.
  if (!l || !l->IsRace() || !l->isPartito || l->vinto) return;
  Campiona();
  MuoviFantasma();
}

// One sample each time the clock reaches the next step (a long frame fills the steps it skipped).
void ControllerFantasma::Campiona() {
  const ControllerLivello* l = livello_.Get();
  // The extra one is the sample at time 0. If the step were 10 hundredths, a clock at 0.25 s would
  // give floor(2.5) + 1 = 3 samples due, for 0, 0.10 and 0.20 s.
  const auto dovuti = static_cast<size_t>(std::floor(l->timerTempo * 100.0f / RegistrazioneFantasma::passoCentesimi)) + 1;
  while (isRegistrabile_ && registrati_.size() < dovuti) {
    const CampioneFantasma c = Attuale();
    // One sample that does not fit, or one too many, gives up the whole recording, since a ghost
    // with a gap would replay out of step. The flag stays false until the next Prepara.
    if (!RegistrazioneFantasma::IsRappresentabile(c) || registrati_.size() >= RegistrazioneFantasma::campioniMassimi) {
      Debug::LogWarning("ControllerFantasma: corsa fuori dai limiti del fantasma, non verra' registrata");
      isRegistrabile_ = false;
      registrati_.clear();
      return;
    }
    registrati_.push_back(c);
  }
}

void ControllerFantasma::MuoviFantasma() {
  if (fantasma_.empty()) return;
  // The level is not tested here because LateUpdate, the only caller, has already done so.
  const CampioneFantasma c = RegistrazioneFantasma::A(fantasma_, passoFantasma_, livello_.Get()->timerTempo);
  for (auto [t, p] : {std::pair<Transform*, Vector2>{manoFantasmaSinistra, c.sinistra}, {manoFantasmaDestra, c.destra}}) {
    if (!t) continue;
    Mostra(t, true);
    // Samples hold only x and y, so the hand keeps the depth it already has.
    t->SetPosition(Vector3(p.x, p.y, t->Position().z));
  }
}

void ControllerFantasma::Vittoria() {
  ControllerLivello* l = livello_.Get();
  if (!l || !l->IsRace()) return;
  const RisultatiRace& r = l->risultatiRace;
  // The gap is measured against the ghost loaded at the start, before a record replaces it in the
  // save.
  if (tempoFantasma_ > 0) {
    distacco_ = tempoFantasma_ - r.tempoOttenuto;
    if (scrittaDistacco) {
      scrittaDistacco->SetText(TestoDistacco(*distacco_));
      scrittaDistacco->GetGameObject()->SetActive(true);
    }
  }
  IControllerGioco* gioco = IControllerGioco::Attivo();
  // A record is stored only when the recording is whole; otherwise the save keeps the ghost it
  // had.
  if (!r.isRecord || !gioco || !isRegistrabile_ || registrati_.empty()) return;
  registrati_.push_back(Attuale());  // the winning grip closes the ghost
  SalvataggioVerticora& s = gioco->Salvataggio();
  // One slot per weekday. The list is lengthened before the reference below is taken, as resizing
  // could move its elements.
  if (s.fantasmiRace.size() < 7) s.fantasmiRace.resize(7);
  FantasmaRace& f = s.fantasmiRace[static_cast<size_t>(r.giorno)];
  f.tempo = r.tempoOttenuto;
  f.passoCentesimi = RegistrazioneFantasma::passoCentesimi;
  f.campioni = RegistrazioneFantasma::Codifica(registrati_);
  gioco->Salva(true);
}

std::string ControllerFantasma::TestoDistacco(int centesimi) {
  // The HUD clock's own form (minutes:seconds.hundredths), signed as race gaps are.
  const int v = std::abs(centesimi);
  char testo[32];
  const char* segno = centesimi > 0 ? "-" : centesimi < 0 ? "+" : "";  // a tie has none
  // For -6520 the sign is "+" and v is 6520: 6520 / 6000 = 1 minute, 65 % 60 = 5 seconds and 20
  // hundredths, giving "+1:05.20".
  std::snprintf(testo, sizeof testo, "%s%d:%02d.%02d", segno, v / 6000, v / 100 % 60, v % 100);
  return testo;
}

}  // namespace vc
