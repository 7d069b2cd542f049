// What the bot sees: the level, the hands, the rungs ahead and their live state.
#include "tools/bot/BotScalatore.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Log.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "play/CheckPointArcade.h"
#include "play/ControllerLivello.h"
#include "core/Ambientazione.h"
#include "tools/bot/PrevisioneOstacoli.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr float kY = 10.0f;  // world units per slot

TipoMano LatoMano(DatiPiolo::Lato lato) { return lato == DatiPiolo::Lato::Destra ? TipoMano::Destra : TipoMano::Sinistra; }

}  // namespace

// ---- what the bot sees ----

// An Arcade run never ends in a win: what it shows is how far it got — the
// distance, the balloons popped, the environments it went through and how
// hard the blocks had become.
void BotScalatore::OsservaArcade() {
  ControllerLivello* c = controller_.Get();
  if (!c || !c->IsArcade()) return;
  rapporto_.arcade = true;
  rapporto_.tempo = c->timerTempo;
  rapporto_.metri = c->metriPercorsi;
  rapporto_.difficolta = std::max(rapporto_.difficolta, c->difficoltaAttualeArcade);
  if (Giocatore* g = giocatore_.Get()) {
    rapporto_.comboCompletate = g->comboCompletate;
    rapporto_.comboInterrotte = g->comboInterrotte;
  }
  const std::string ambiente = NomeAmbientazione(c->ambientazione);
  if (rapporto_.ambientazioni.empty() || rapporto_.ambientazioni.back() != ambiente)
    rapporto_.ambientazioni.push_back(ambiente);
  rapporto_.cambiAmbientazione = static_cast<int>(rapporto_.ambientazioni.size()) - 1;
  // A pop lasts a few frames of real time: its first frame counts one balloon.
  const GameObject* go = c->checkPointArcade.Get();
  const CheckPointArcade* palloncino = go ? go->GetComponent<CheckPointArcade>() : nullptr;
  const bool inPop = palloncino && palloncino->isStappando;
  if (inPop && !palloncinoInPop_) ++rapporto_.checkpoint;
  palloncinoInPop_ = inPop;
}

int BotScalatore::Slot(const Mano* mano) const {
  return static_cast<int>(std::lround(mano->CoordinataPioloPiuVicino() / kY));
}

StatoMani BotScalatore::Stato() const {
  Mano* alta = giocatore_.Get()->PrendiManoPiuInAlto(true);
  return {Slot(alta), alta->tipoMano};
}

Piolo* BotScalatore::PioloA(int slot) const {
  const int i = slot - basePioli_;
  return i >= 0 && i < static_cast<int>(pioli_.size()) ? pioli_[static_cast<size_t>(i)] : nullptr;
}

Vector3 BotScalatore::VelocitaPiolo(const Piolo* piolo) const {
  auto it = velocita_.find(piolo);
  return it == velocita_.end() ? Vector3(0.0f) : it->second;
}

// The rungs standing now, by slot, from the lowest of them to the top: below the
// lowest every slot is empty, so the arrays cost the rungs in the scene, not
// the height of the climb.
void BotScalatore::LeggiScala() {
  EditorLivelli* editor = editor_.Get();
  Giocatore* g = giocatore_.Get();
  const int cima = std::max(0, editor->numeroPioli);
  const int vista = std::max(Slot(g->manoSinistra), Slot(g->manoDestra)) + opzioni_.pioliVisibili;
  visti_.clear();
  basePioli_ = cima + 1;
  if (editor->containerPioli) {
    for (Transform* figlio : editor->containerPioli->Children()) {
      GameObject* go = figlio->GetGameObject();
      if (go->IsDestroyed()) continue;
      Piolo* p = go->GetComponent<Piolo>();
      if (!p) continue;
      if (p->moduloRazzo && p->moduloRazzo->isPartito) continue;  // a rocket under way is no rung any more
      const int slot = static_cast<int>(std::lround(figlio->Position().y / kY));
      if (slot < 1 || slot > cima) continue;
      visti_.push_back({p, slot});
      basePioli_ = std::min(basePioli_, slot);
    }
  }
  caselle_.assign(static_cast<size_t>(cima + 1 - basePioli_), Casella{});
  pioli_.assign(caselle_.size(), nullptr);
  // Only the rungs seen this frame keep their last position: a rung removed with
  // its block leaves, and a new rung never inherits the speed of an old one.
  posizioniPrima_.swap(posizioni_);
  posizioni_.clear();
  velocita_.clear();
  for (const auto& [p, slot] : visti_) {
    const auto i = static_cast<size_t>(slot - basePioli_);
    if (pioli_[i]) continue;
    pioli_[i] = p;
    Casella& c = caselle_[i];
    c.presente = true;
    c.dati = p->dati;
    c.usato = p->moduloInvertito && p->moduloInvertito->usato;
    c.rotto = p->moduloSpezzato && p->moduloSpezzato->spezzato;
    c.conosciuta = slot <= vista;
    if (p->IsMagnetico() || p->IsMobile()) {
      // Rungs that move: how fast they go, from where they were last frame.
      const Vector3 pos = p->GetTransform()->Position();
      auto it = posizioniPrima_.find(p);
      velocita_[p] = it == posizioniPrima_.end() || dt_ <= 0.0f ? Vector3(0.0f) : (pos - it->second) / dt_;
      posizioni_[p] = pos;
    }
  }
}

void BotScalatore::CostruisciPiano(int da, int orizzonte) {
  Giocatore* g = giocatore_.Get();
  const ImpostazioniMano& im = g->impostazioniMano;
  PianoScalata::Costi costi;
  costi.salita = TempoSalita();
  costi.scambio = DurataScambio();
  costi.salto = im.velocitaSalto + 0.3f;
  costi.teletrasporto = im.velocitaTeletrasporto + 0.15f;
  costi.razzoVolo = im.velocitaVolo;
  piano_.Imposta(caselle_, basePioli_, static_cast<int>(caselle_.size()) - 1 + basePioli_, g->mosseConsentite.scambiaManiAttivo, costi,
                 g->mosseConsentite.appendiAttivo);
  piano_.Calcola(std::max(1, da), orizzonte);
}

float BotScalatore::TempoSalita() const {
  return latenza_ + giocatore_.Get()->impostazioniMano.velocitaSalita + 2 * dt_;
}

float BotScalatore::DurataScambio() const {
  const ImpostazioniMano& im = giocatore_.Get()->impostazioniMano;
  return latenza_ + 4 * dt_ + std::max(im.velocitaDiscesa, im.velocitaSalita);
}

bool BotScalatore::ManiFerme() const {
  Giocatore* g = giocatore_.Get();
  return !g->manoSinistra->TweenMovimento() && !g->manoDestra->TweenMovimento();
}

bool BotScalatore::Urgente() const {
  Giocatore* g = giocatore_.Get();
  // The burn runs on game time, a gesture on real time: sped up, the margin must grow with the time scale.
  const float soglia = g->impostazioniMano.sogliaBruciato - 0.7f * std::max(1.0f, Time::TimeScale());
  return (g->manoSinistra->isBruciando && g->manoSinistra->timerBruciato > soglia) ||
         (g->manoDestra->isBruciando && g->manoDestra->timerBruciato > soglia);
}

Vector2 BotScalatore::PuntoTap() {
  // Six spots a little apart, so quick taps never read as a double tap (the
  // same spot comes back after about half a second).
  puntoTap_ = (puntoTap_ + 1) % 6;
  return Vector2(0.35f + 0.06f * static_cast<float>(puntoTap_), 0.3f);
}

// Would `mano`, closing on `slot` in `tra` seconds, hold on there safely?
bool BotScalatore::AtterraggioPossibile(Mano* mano, int slot, float tra) const {
  Transform* palmo = mano->puntoDiControlloAzioneFinita ? mano->puntoDiControlloAzioneFinita : mano->GetTransform();
  Vector3 punto = palmo->Position();
  punto.y = kY * static_cast<float>(slot);
  Piolo* atteso = PioloA(slot);
  if (atteso && atteso->IsMobile() && !(atteso->moduloMobile && atteso->moduloMobile->bloccato)) {
    // A half a piston draws in and out: it must be out under the palm when the hand closes, with a
    // little room either side of that moment.
    Casella c;
    c.presente = true;
    c.dati = atteso->dati;
    return PianoScalata::PuoPrendere(mano->tipoMano, c) &&
           PrevisioneOstacoli::MobileSottoTra(*atteso, punto.x, mano->raggioControlloAzioneFinita, 0.6f,
                                              std::max(0.0f, tra - 0.1f), tra + 0.12f);
  }
  // A rung that moves as a whole: test where the hand will be relative to where the rung will be.
  if (atteso) punto -= VelocitaPiolo(atteso) * tra;
  Collider* trovati[1] = {nullptr};
  if (Physics::OverlapSphereNonAlloc(punto, mano->raggioControlloAzioneFinita, trovati, 1,
                                     mano->layerMaskControlloAzioneFinita) == 0)
    return false;
  Piolo* p = Mano::PioloDelCollider(trovati[0]);
  if (!p) return true;  // something without a rung on it still holds a hand
  Casella c;
  c.presente = true;
  c.dati = p->dati;
  c.rotto = p->moduloSpezzato && p->moduloSpezzato->spezzato;
  if (!PianoScalata::PuoPrendere(mano->tipoMano, c)) return false;
  const PrevisioneOstacoli::Spine spine = PrevisioneOstacoli::SpineTra(*p, tra);
  if (!spine.innocue && (LatoMano(spine.lato) == mano->tipoMano || spine.margine < 0.12f)) return false;
  return true;
}

bool BotScalatore::SaliSicuro(bool urgente) const {
  Giocatore* g = giocatore_.Get();
  Mano* bassa = g->PrendiManoPiuInBasso(true);
  Mano* alta = g->PrendiManoPiuInAlto(true);
  const int t = Slot(bassa) + 2;
  const float arrivo = TempoSalita();
  if (!AtterraggioPossibile(bassa, t, arrivo)) return false;
  if (urgente) return true;  // a shock costs less than a burnt hand
  // The new rung must stay dark until this hand moves on (two taps later);
  // the other hand's rung until it moves (the next tap).
  const float tenuta = 2.0f * arrivo + 0.3f;
  if (Piolo* p = PioloA(t); p && !PrevisioneOstacoli::ElettricoSpentoTra(*p, arrivo - 0.05f, arrivo + tenuta))
    return false;
  if (Piolo* p = alta->pioloCorrente.Get(); p && !PrevisioneOstacoli::ElettricoSpentoTra(*p, 0.0f, 2.0f * arrivo + 0.1f))
    return false;
  return true;
}

bool BotScalatore::ScambioSicuro(bool urgente) const {
  Giocatore* g = giocatore_.Get();
  Mano* alta = g->PrendiManoPiuInAlto(true);
  Mano* bassa = g->PrendiManoPiuInBasso(true);
  const int h = Slot(alta);
  const float durata = DurataScambio();
  if (!AtterraggioPossibile(alta, h - 1, durata) || !AtterraggioPossibile(bassa, h, durata)) return false;
  if (urgente) return true;
  for (int slot : {h - 1, h})
    if (Piolo* p = PioloA(slot); p && !PrevisioneOstacoli::ElettricoSpentoTra(*p, 0.0f, durata + TempoSalita() + 0.2f))
      return false;
  return true;
}

}  // namespace vc
