#include "tools/bot/BotScalatore.h"

#include "core/Ambientazione.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "play/CheckPointArcade.h"
#include "play/ControllerLivello.h"
#include "play/Tutorial.h"
#include "framework/Bottone.h"
#include "render/Screen.h"
#include "render/ui/RectTransform.h"
#include "tools/bot/PrevisioneOstacoli.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr float kY = 10.0f;  // world units per slot

float Altezza(const Mano* mano) { return mano->GetTransform()->Position().y; }

// The slot a hand hanging on now closes on: the grid line above while it rises, below while it falls.
int SlotAppeso(float altezza, float movimento) {
  const float s = altezza / kY;
  const float vicino = std::round(s);
  if (std::fabs(s - vicino) < 1e-3f) return static_cast<int>(vicino);
  return static_cast<int>(movimento < 0.0f ? std::floor(s) : std::ceil(s));
}

}  // namespace

BotScalatore::BotScalatore(const Opzioni& opzioni) : opzioni_(opzioni), dito_(opzioni.via) {}

const char* BotScalatore::NomeEsito(Esito esito) {
  switch (esito) {
    case Esito::InCorso: return "playing";
    case Esito::Vinto: return "won";
    case Esito::Morto: return "dead";
    case Esito::Bloccato: return "stuck";
  }
  return "?";
}

bool BotScalatore::TrovaScena() {
  if (!controller_.Get()) controller_.Reset(GameObject::FindObjectOfType<ControllerLivello>());
  ControllerLivello* c = controller_.Get();
  if (!c) return false;
  giocatore_ = c->giocatore;
  editor_ = c->editorLivelli;
  Giocatore* g = giocatore_.Get();
  if (!g || !editor_.Get() || !g->ManiInizializzate()) return false;
  dito_.SetGiocatore(g);
  return true;
}

void BotScalatore::Traccia(const std::string& testo) const {
  if (opzioni_.traccia) Debug::Log("BOT: " + testo);
}

void BotScalatore::Termina(Esito esito, const std::string& motivo) {
  OsservaArcade();
  rapporto_.esito = esito;
  rapporto_.motivo = motivo;
  if (ControllerLivello* c = controller_.Get()) {
    rapporto_.tempo = c->timerTempo;
    if (esito == Esito::Vinto && c->IsStory()) rapporto_.stelle = c->risultatiStory.stelleOttenute;
    if (esito == Esito::Vinto && c->IsRace()) rapporto_.tempoRace = c->risultatiRace.tempoOttenuto;
  }
  if (Giocatore* g = giocatore_.Get()) {
    rapporto_.comboCompletate = g->comboCompletate;
    rapporto_.comboInterrotte = g->comboInterrotte;
  }
}

// ---- decisions ----

void BotScalatore::Passo(float dt) {
  // The rungs and hands move on game time, which Arcade speeds up with the height.
  dt_ = Time::TimeScale() > 0.0f ? dt * Time::TimeScale() : dt;
  if (Finito()) return;
  if (!TrovaScena()) {
    dito_.Passo(dt);
    return;
  }
  ControllerLivello* c = controller_.Get();
  Giocatore* g = giocatore_.Get();
  if (c->vinto) {
    Termina(Esito::Vinto, "");
    return;
  }
  if (g->isMorto) {
    // The controller counts the death at the end of the fall (an explosion lasts a second):
    // the run stops once it has, so the report holds it.
    attesaMorte_ += dt_;
    if (c->morti <= mortiViste_ && attesaMorte_ < 3.0f) return;
    mortiViste_ = c->morti;
    attesaMorte_ = 0.0f;
    const char* come = c->tipoMorte == TipoMorte::Esploso ? "esploso" : "caduto";
    if (opzioni_.traccia) {
      // What the hands held and what lay just above: the first thing to read when the bot falls.
      std::string t = "morto, mani " + std::to_string(Slot(g->manoSinistra)) + "/" + std::to_string(Slot(g->manoDestra)) +
                      (g->manoSinistra->isBruciando || g->manoDestra->isBruciando ? " (bruciando)" : "") + ":";
      const int base = std::min(Slot(g->manoSinistra), Slot(g->manoDestra));
      for (int slot = base - 1; slot <= base + 4; ++slot)
        if (const Piolo* p = PioloA(slot))
          t += " " + std::to_string(slot) + "=" + NomeTipoPiolo(p->dati.tipo) +
               (p->dati.lato == DatiPiolo::Lato::Destra ? "/D" : "/S");
      Traccia(t);
    }
    Termina(Esito::Morto, std::string(come) + " sopra il piolo " + std::to_string(rapporto_.pioloMassimo));
    return;
  }
  OsservaArcade();
  LeggiScala();
  const StatoGiocatore stato = g->stato;
  if (opzioni_.traccia) {
    std::string t = "frame " + std::to_string(Time::FrameCount()) + " stato " + std::to_string((int)stato) + " touches";
    for (int i = 0; i < Input::TouchCount(); ++i) t += " " + std::to_string(Input::GetTouch(i).fingerId) + ":" + std::to_string((int)Input::GetTouch(i).phase);
    Traccia(t);
  }
  if (stato == StatoGiocatore::Idle && g->canTap && ManiFerme())
    rapporto_.pioloMassimo = std::max(rapporto_.pioloMassimo, Stato().alto);

  // How long a tap takes to move a hand, measured on the taps that climbed.
  if (attesaGesto_ >= 0.0f) {
    attesaGesto_ += dt_;
    if (stato != StatoGiocatore::Idle) {
      latenza_ = std::clamp(attesaGesto_, dt_, 0.2f);
      attesaGesto_ = -1.0f;
    } else if (attesaGesto_ > 0.5f) {
      attesaGesto_ = -1.0f;
    }
  }
  if (stato != StatoGiocatore::Saltando) inVolo_ = false;
  if (stato != StatoGiocatore::VolandoRazzo && stato != StatoGiocatore::Saltando) razzo_ = -1;

  const int gestiPrima = dito_.Gesti();
  if (attesaEffetto_ > 0.0f && !dito_.Occupato()) {
    const bool visto = static_cast<int>(stato) != statoAlGesto_ || c->isTutorialAttivo != tutorialAlGesto_;
    attesaEffetto_ = visto ? 0.0f : attesaEffetto_ - dt;
  }
  if (!g->vinto && !dito_.Occupato() && attesaEffetto_ <= 0.0f) {
    if (c->isTutorialAttivo) {
      RispondiTutorial();
    } else if (g->modalitaLanciaRazzi) {
      botBoss_.Passo(g, dito_, dt_);  // a boss fight: taps fire, they do not climb
    } else if (stato == StatoGiocatore::Idle) {
      if (g->canTap && ManiFerme()) DecidiSulPiolo(dt);
    } else if (stato == StatoGiocatore::Saltando) {
      tempoInVolo_ += dt_;
      DecidiInVolo();
    } else if (stato == StatoGiocatore::VolandoRazzo) {
      DecidiSulRazzo();
    }
  }
  // Nothing to do for a long time (no move at all, or a card that never lets go): give up.
  if (dito_.Gesti() != gestiPrima) GestoFatto();
  if (dito_.Gesti() != gestiPrima || g->vinto || stato != StatoGiocatore::Idle)
    senzaMosse_ = 0.0f;
  else
    senzaMosse_ += dt;
  if (senzaMosse_ > opzioni_.secondiMassimiSenzaMosse)
    Termina(Esito::Bloccato, "nessuna mossa possibile sopra il piolo " + std::to_string(rapporto_.pioloMassimo));
  ultimoStatoGiocatore_ = static_cast<int>(stato);
  dito_.Passo(dt);
}

void BotScalatore::GestoFatto() {
  attesaEffetto_ = 0.2f;
  statoAlGesto_ = static_cast<int>(giocatore_.Get()->stato);
  tutorialAlGesto_ = controller_.Get()->isTutorialAttivo;
}

void BotScalatore::DecidiSulPiolo(float dt) {
  const StatoMani s = Stato();
  CostruisciPiano(s.alto - 1, s.alto + opzioni_.pioliVisibili);
  const AzioneBot migliore = piano_.Migliore(s);
  if (migliore == AzioneBot::Nessuna) return;
  const bool urgente = Urgente();
  const bool saliOra = SaliSicuro(urgente), scambioOra = ScambioSicuro(urgente);
  AzioneBot azione = AzioneBot::Nessuna;
  if (migliore == AzioneBot::Sali && saliOra) azione = AzioneBot::Sali;
  if (migliore == AzioneBot::Scambia && scambioOra) azione = AzioneBot::Scambia;
  if (azione == AzioneBot::Nessuna) {
    // The best move must wait for a timed rung; the other one will do if it gets as far.
    const ValorePiano sali = piano_.DopoSali(s), scambio = piano_.DopoScambio(s);
    const ValorePiano& meglio = migliore == AzioneBot::Sali ? sali : scambio;
    const ValorePiano& altro = migliore == AzioneBot::Sali ? scambio : sali;
    const bool altroOra = migliore == AzioneBot::Sali ? scambioOra : saliOra;
    // With a hand about to burn through, waiting is a fall: any move that can be made now will do.
    if (altroOra && altro.raggiunto >= 0 &&
        (urgente || (altro.raggiunto >= meglio.raggiunto && altro.secondi <= meglio.secondi + 0.6f)))
      azione = migliore == AzioneBot::Sali ? AzioneBot::Scambia : AzioneBot::Sali;
  }
  Traccia("mani " + std::to_string(s.alto - 1) + "/" + std::to_string(s.alto) +
          (s.manoAlta == TipoMano::Destra ? " (destra in alto)" : " (sinistra in alto)") + " piano " +
          (migliore == AzioneBot::Sali ? "sali" : "scambia") + " -> " +
          (azione == AzioneBot::Sali ? "sali" : azione == AzioneBot::Scambia ? "scambia" : "attendi") +
          " raggiunge " + std::to_string(piano_.Valore(s).raggiunto));
  if (azione == AzioneBot::Sali) {
    dito_.Tap(PuntoTap());
    ++rapporto_.salite;
    attesaGesto_ = 0.0f;
  } else if (azione == AzioneBot::Scambia) {
    dito_.Swipe(true);
    ++rapporto_.scambi;
  } else {
    rapporto_.secondiAttesa += dt;
  }
}

void BotScalatore::DecidiInVolo() {
  Giocatore* g = giocatore_.Get();
  if (!inVolo_) {
    inVolo_ = true;
    tempoInVolo_ = 0.0f;
    saltoDalRazzo_ = ultimoStatoGiocatore_ == static_cast<int>(StatoGiocatore::VolandoRazzo);
    // The lower hand jumps; off a rocket both are level and the left one counts as lower.
    Mano* saltatrice = saltoDalRazzo_ ? g->manoSinistra : g->PrendiManoPiuInBasso(true);
    manoSaltatrice_ = saltatrice->tipoMano;
    atterraggio_ = Slot(saltatrice) + (saltoDalRazzo_ ? 18 : 12);
  }
  if (!g->canTap || !g->mosseConsentite.appendiAttivo) return;
  const ImpostazioniMano& im = g->impostazioniMano;
  const TipoMano altra = Altra(manoSaltatrice_);
  Mano* alta = g->PrendiManoPiuInAlto(false);
  Mano* bassa = alta == g->manoDestra ? g->manoSinistra : g->manoDestra;
  CostruisciPiano(Slot(g->PrendiManoPiuInBasso(true)) - 1, atterraggio_ + 1 + opzioni_.pioliVisibili);

  const float restante = std::max(0.0f, im.velocitaSalto + 0.1f - tempoInVolo_);
  Mano* manoSalta = manoSaltatrice_ == TipoMano::Destra ? g->manoDestra : g->manoSinistra;
  Mano* manoAltra = manoSalta == g->manoDestra ? g->manoSinistra : g->manoDestra;
  const bool naturale = AtterraggioPossibile(manoSalta, atterraggio_, restante) &&
                        AtterraggioPossibile(manoAltra, atterraggio_ + 1, restante) &&
                        !piano_.At(atterraggio_).dati.IsUnsafe() && !piano_.At(atterraggio_ + 1).dati.IsUnsafe();

  // Hanging on now: the hand that is higher closes on the grid line it is heading for, the other one below.
  const float y = Altezza(alta), dy = alta->deltaMovimento.y;
  const int c1 = SlotAppeso(y + dy, dy), c2 = SlotAppeso(y + 2.0f * dy, dy);
  if (c1 != c2) return;  // too close to a line to tell which one it would be
  const float attesa = latenza_ + im.velocitaAppenditi + 2 * dt_;
  if (!AtterraggioPossibile(alta, c1, attesa) || !AtterraggioPossibile(bassa, c1 - 1, attesa)) return;
  if (piano_.At(c1).dati.IsUnsafe() || piano_.At(c1 - 1).dati.IsUnsafe()) return;

  bool appendi = !naturale;
  if (!appendi && opzioni_.appendiPerCombo && g->isCombo) {
    // The jump lands after the combo window closes: hang on at the last moment that still keeps it,
    // unless hanging here loses the way ahead.
    const float soglia = g->sogliaTempoCombo - 0.1f;
    const bool scade = g->timerCombo + restante > soglia;
    const bool ultimoMomento = g->timerCombo + attesa + 3 * dt_ >= soglia && g->timerCombo + attesa < soglia;
    appendi = scade && ultimoMomento &&
              piano_.ValoreAtterraggio(c1, alta->tipoMano).raggiunto >= piano_.ValoreAtterraggio(atterraggio_ + 1, altra).raggiunto;
  }
  if (appendi) {
    // Held past a tap's time, so the lift is no tap (which would queue a climb).
    dito_.Premi(PuntoTap(), 0.32f);
    ++rapporto_.appesi;
  }
}

void BotScalatore::DecidiSulRazzo() {
  Giocatore* g = giocatore_.Get();
  Mano* sinistra = g->manoSinistra;
  if (razzo_ < 0) razzo_ = Slot(sinistra);
  if (!g->canTap) return;
  // Where the left hand will be when the jump starts.
  const float anticipo = latenza_ + 2 * dt_;
  const float dy = sinistra->deltaMovimento.y;
  const float y = Altezza(sinistra) + (dt_ > 0.0f ? dy / dt_ * anticipo : 0.0f);
  const int s = static_cast<int>(std::lround(y / kY));
  CostruisciPiano(Slot(sinistra) - 1, s + 19 + opzioni_.pioliVisibili);
  float restante = 1e9f;
  if (Piolo* r = sinistra->pioloCorrente.Get(); r && r->moduloRazzo && r->moduloRazzo->isCountdownAttivo)
    restante = r->moduloRazzo->lifeTime - r->moduloRazzo->timerVita;
  const float salto = g->impostazioniMano.velocitaSalto + 0.1f;
  const bool valido = AtterraggioPossibile(g->manoSinistra, s + 18, anticipo + salto) &&
                      AtterraggioPossibile(g->manoDestra, s + 19, anticipo + salto) &&
                      !piano_.At(s + 18).dati.IsUnsafe() && !piano_.At(s + 19).dati.IsUnsafe();
  const int obiettivo = piano_.MigliorSaltoDalRazzo(razzo_, s);
  const bool tempoFinito = restante < 0.35f;
  if ((valido && (s >= obiettivo || tempoFinito)) || (!valido && restante < 0.2f)) {
    dito_.Tap(PuntoTap());
    ++rapporto_.saltiDalRazzo;
  }
}

void BotScalatore::RispondiTutorial() {
  ControllerLivello* c = controller_.Get();
  if (!c->isTutorialSkippabile) return;
  if (c->comandoNecessarioTutorial.empty()) {
    // A card that waits for its button (the plugged launcher's warning, a rung kind's card): the button is tapped.
    Tutorial* card = c->tutorialAperto.Get() ? c->tutorialAperto.Get() : c->tutorial.Get();
    if (!card || !card->bottoneSkipTutorial || Screen::Width() <= 0 || Screen::Height() <= 0) return;
    Vector3 angoli[4];
    RectTransform::Of(card->bottoneSkipTutorial->GetGameObject())->GetWorldCorners(angoli);
    const Vector3 centro = (angoli[0] + angoli[2]) * 0.5f;
    dito_.Tap(Vector2(centro.x / static_cast<float>(Screen::Width()), centro.y / static_cast<float>(Screen::Height())));
    ++rapporto_.tutorial;
    return;
  }
  for (TipoComandoInput comando : c->comandoNecessarioTutorial) {
    switch (comando) {
      case TipoComandoInput::Tap: dito_.Tap(PuntoTap()); break;
      case TipoComandoInput::SwipeRight:
      case TipoComandoInput::SwipeLeft: dito_.Swipe(comando == TipoComandoInput::SwipeRight); break;
      case TipoComandoInput::TapLeft: dito_.Tap(Vector2(0.25f, 0.3f)); break;
      case TipoComandoInput::TapRight: dito_.Tap(Vector2(0.75f, 0.3f)); break;
      case TipoComandoInput::LongPress: dito_.Premi(PuntoTap(), 0.6f); break;
      default: continue;  // a command no gesture of the play area makes
    }
    ++rapporto_.tutorial;
    return;
  }
}

void BotScalatore::CompilaRapporto(Json& s) const {
  s["outcome"] = NomeEsito(rapporto_.esito);
  if (!rapporto_.motivo.empty()) s["reason"] = rapporto_.motivo;
  s["input"] = dito_.GetVia() == DitoVirtuale::Via::Tocchi ? "touches" : "handlers";
  s["time"] = rapporto_.tempo;
  if (rapporto_.stelle > 0) s["stars"] = rapporto_.stelle;
  if (rapporto_.tempoRace > 0) s["raceHundredths"] = rapporto_.tempoRace;
  s["highestRung"] = rapporto_.pioloMassimo;
  s["climbs"] = rapporto_.salite;
  s["swaps"] = rapporto_.scambi;
  s["hangs"] = rapporto_.appesi;
  s["rocketJumps"] = rapporto_.saltiDalRazzo;
  s["tutorialAnswers"] = rapporto_.tutorial;
  s["secondsWaiting"] = rapporto_.secondiAttesa;
  s["combosCompleted"] = rapporto_.comboCompletate;
  s["combosInterrupted"] = rapporto_.comboInterrotte;
  if (botBoss_.Spari() > 0) s["shots"] = botBoss_.Spari();
  if (!rapporto_.arcade) return;
  s["alive"] = rapporto_.esito == Esito::InCorso;
  s["distance"] = rapporto_.metri;
  s["checkpoints"] = rapporto_.checkpoint;
  s["environmentChanges"] = rapporto_.cambiAmbientazione;
  s["environments"] = rapporto_.ambientazioni;
  s["difficulty"] = rapporto_.difficolta;
}

}  // namespace vc
