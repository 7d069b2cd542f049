/*
 * Runs a story level from a copy of its variables placed in the controller: Inizia makes the copy
 * and switches on what it asks for, and the later steps read the copy, not the level. A boss level
 * also goes through IniziaBoss, which holds back taps until the camera pan should be over. Each
 * frame Aggiorna runs the events and then the bomb, until Vinto puts out the fuse and turns combos
 * and time into stars.
 */
#include "play/RegoleStory.h"

#include "bosses/Boss.h"
#include "bosses/DrowzyController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/OrvelTween.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "play/ControllerLivello.h"
#include "play/RegistroRisultati.h"
#include "presentation/ControllerCamera.h"
#include "core/IControllerGioco.h"

#include <string>

namespace vc {

void RegoleStory::Inizia(const Livello* livello) {
  ControllerLivello& c = livello_;
  // Without a level hasVariabili is not set here; Aggiorna and Vinto test it before they touch the
  // bomb.
  if (!livello) return;
  c.variabili = livello->variabili;
  c.hasVariabili = true;
  if (IControllerGioco* gioco = c.Registro().Gioco()) {
    c.numeroLivello = gioco->GetNumeroLivello(livello, true);
    // The index counts from 0 and this one from 1: index 4 is shown as "5" on the share screen.
    c.numeroLivelloParteDaUno = c.numeroLivello + 1;
    c.Registro().InizioStory(c.numeroLivello);
  }
  const VariabiliLivello& v = c.variabili;
  // Must follow the copy above, since the boss receives c.variabili in its context.
  if (v.isBoss) IniziaBoss();
  if (v.drowzyMode)
    if (DrowzyController* drowzy = c.drowzyController.Get()) {
      drowzy->velocitaChiusura = v.velocitaChiusuraOcchi;
      drowzy->GetGameObject()->SetActive(true);
    }
  if (v.camera2dMode)
    if (auto* camera2d = c.camera2dController.Get()) camera2d->SetEnabled(true);
  if (v.bomba) bomba_.Inizia(v.timerBomba);
  if (Giocatore* g = c.giocatore.Get()) g->mosseConsentite = livello->mosseConsentite;
}

void RegoleStory::IniziaBoss() {
  ControllerLivello& c = livello_;
  if (Boss* b = c.boss.Get()) {
    // The boss keeps callbacks that may run much later, so they hold a Ref and do nothing once the
    // controller is gone.
    Ref<ControllerLivello> io(&c);
    Boss::Contesto contesto;
    contesto.giocatore = c.giocatore.Get();
    contesto.variabili = c.variabili;
    contesto.ambientazione = c.ambientazione;
    contesto.tutorialBreakEnergySphere = [io] {
      if (ControllerLivello* cl = io.Get()) cl->TutorialBreakEnergySphere();
    };
    contesto.tutorialDontTapToExplode = [io] {
      if (ControllerLivello* cl = io.Get()) cl->TutorialDontTapToExplode();
    };
    b->Inizializza(contesto);
    b->Entra(c.developmentMode ? 0.1f : 1.5f);
  }
  if (Giocatore* g = c.giocatore.Get()) {
    g->EntraInModalitaLanciarazzi();
    g->SetCanTap(false);
  }
  // The wait and the pan add up to the delay of the call below: 0.5 + 3.5 = 4 s normally, 0.2 s in
  // development mode.
  const float durata = c.developmentMode ? 0.2f : 3.5f, attesa = c.developmentMode ? 0.0f : 0.5f;
  if (ControllerCamera* camera = c.controllerCamera.Get()) camera->Panoramica(520.0f, durata, nullptr, attesa);
  // The pan's end is timed here, so the fight starts whatever the camera does.
  Ref<ControllerLivello> self(&c);
  OrvelTween::DelayedCall(&c, [self] {
    ControllerLivello* cl = self.Get();
    if (!cl) return;
    if (cl->variabili.tutorialBossNecessario)
      cl->TutorialTapToShoot();
    else if (Giocatore* g = cl->giocatore.Get())
      g->SetCanTap(true);
  }, durata + attesa);
}

void RegoleStory::Aggiorna() {
  ControllerLivello& c = livello_;
  c.EseguiEventiUpdate();
  // vinto is read after the events have run, so if one of them wins the level the bomb no longer
  // ticks in that frame.
  if (!c.vinto && c.hasVariabili && c.variabili.bomba) bomba_.Aggiorna();
}

void RegoleStory::Muori() {
  livello_.Registro().MorteStory(livello_.LivelloCorrente());
  livello_.FineRegistrazione();
}

void RegoleStory::Vinto() {
  ControllerLivello& c = livello_;
  c.risultatiStory = RisultatiStory();
  if (c.Registro().Attivo())
    c.StartRoutine(c.EntraCanvasShare(std::to_string(c.numeroLivelloParteDaUno)));
  else
    Debug::Log("Livello completato in " + std::to_string(c.timerTempo));

  if (c.hasVariabili && c.variabili.bomba) bomba_.SpegniMiccia();

  const Livello* livello = c.LivelloCorrente();
  const Giocatore* g = c.giocatore.Get();
  const float riferimento = livello ? livello->GetTempoLivello() : 0.0f;
  // With a reference of 40 s and no broken combo, one combo gives 4 stars; two give 3 below 42 s
  // and 2 from there on. Three completed and two broken make 5, so 1 star.
  c.risultatiStory.stelleOttenute =
      RisultatiStory::CalcolaStelle(c.hasVariabili && c.variabili.isBoss, g ? g->comboCompletate : 0,
                                    g ? g->comboInterrotte : 0, c.timerTempo, riferimento);
  c.Registro().VittoriaStory(livello, c.risultatiStory);
}

void RegoleStory::ResettaLivello() {
  IControllerGioco* gioco = livello_.Registro().Gioco();
  if (!gioco) return;
  livello_.Registro().TempoDiGioco(Modalita::Story);
  // The game is asked which level to load, and the answer travels as a number in text, where a
  // race passes the weekday's name.
  gioco->CaricaLivello(std::to_string(gioco->GetNumeroLivello(gioco->PrendiLivelloDaCaricare().get())), Modalita::Story);
}

void RegoleStory::CompilaRapporto(Json& s) const {
  if (livello_.vinto) s["stars"] = livello_.risultatiStory.stelleOttenute;
}

}  // namespace vc
