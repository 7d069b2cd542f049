#include "play/ControllerLivello.h"

#include "bosses/Boss.h"
#include "bosses/DrowzyController.h"
#include "core/Costanti.h"
#include "core/GiornoDellaSettimana.h"
#include "core/IControllerGioco.h"
#include "engine/Analytics.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RunReport.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/TransizioneExtensionMethod.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/CheckPointArcade.h"
#include "play/ExtensionMethod.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/ControllerCamera.h"
#include "presentation/IOrologioDaPolso.h"
#include "presentation/Interfaccia.h"
#include "presentation/ManoGrafica.h"
#include "render/ui/Image.h"
#include "services/AudioManager.h"
#include "services/CanvasSharePartita.h"
#include "services/MusicManager.h"
#include "services/ShareManager.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

ManoGrafica* Grafica(Mano* mano) { return mano ? mano->manoGrafica : nullptr; }

// Rung objects standing in the ladder (those destroyed this frame no longer count).
int PioliVivi(const EditorLivelli* editor) {
  if (!editor->containerPioli) return 0;
  int n = 0;
  for (Transform* t : editor->containerPioli->Children()) n += t->GetGameObject()->IsDestroyed() ? 0 : 1;
  return n;
}

}  // namespace

// ---- queries ----

Skin ControllerLivello::PrendiSkin(TipoMano tipoMano) const {
  if (!controllerPresente || !controller) return Skin::Normale;
  return tipoMano == TipoMano::Destra ? controller->Salvataggio().manoDestraEquipaggiata
                                      : controller->Salvataggio().manoSinistraEquipaggiata;
}

const Livello* ControllerLivello::LivelloCorrente() const {
  if (controllerPresente && controller && controller->PrendiLivelloDaCaricare()) return controller->PrendiLivelloDaCaricare().get();
  EditorLivelli* editor = editorLivelli.Get();
  return editor ? editor->livelloDaCaricare.get() : nullptr;
}

float ControllerLivello::AltezzaBaricentro() const {
  Giocatore* g = giocatore.Get();
  if (!g || !g->manoDestra || !g->manoSinistra) return 0.0f;
  return g->BaricentroMani().y;
}

// ---- lifecycle ----

void ControllerLivello::Awake() {
  Application::SetSleepTimeout(Application::kNeverSleep);  // the screen stays on during play
  controller = IControllerGioco::Attivo();
  controllerPresente = controller != nullptr;
  Ref<ControllerLivello> self(this);
  RunReport::SetContributor("climb", [self](Json& sezione) {
    if (ControllerLivello* c = self.Get()) c->CompilaRapporto(sezione);
  });
}

void ControllerLivello::OnDestroy() { RunReport::RemoveContributor("climb"); }

void ControllerLivello::CompilaRapporto(Json& s) const {
  Giocatore* g = giocatore.Get();
  const bool morto = g && g->isMorto;
  const bool haVinto = vinto || (g && g->vinto);
  s["outcome"] = haVinto ? "won" : morto ? "dead" : "playing";
  if (morti > 0) s["death"] = tipoMorte == TipoMorte::Esploso ? "Esploso" : "Caduta";
  s["mode"] = IsArcade() ? "Arcade" : IsRace() ? "Race" : "Story";
  if (const Livello* l = LivelloCorrente()) s["level"] = l->nome;
  if (EditorLivelli* e = editorLivelli.Get()) s["topSlot"] = e->numeroPioli;
  s["started"] = isPartito;
  s["tutorial"] = isTutorialAttivo;  // a card is up (the game waits for its gesture)
  if (isTutorialAttivo) s["tutorialSkippable"] = isTutorialSkippabile;  // its gesture closes it now
  s["metriPercorsi"] = metriPercorsi;
  s["timerTempo"] = timerTempo;
  s["deaths"] = morti;
  s["respawns"] = isRinato ? 1 : 0;
  s["environment"] = NomeAmbientazione(ambientazione);
  if (EditorLivelli* e = editorLivelli.Get()) s["liveRungs"] = PioliVivi(e);
  if (IsStory() && vinto) s["stars"] = risultatiStory.stelleOttenute;
  if (IsRace()) {
    const int centesimi = vinto ? risultatiRace.tempoOttenuto : static_cast<int>(std::trunc(timerTempo * 100.0f));
    s["raceTime"] = centesimi;
    s["raceTimeText"] = ExtensionMethod::ConvertiInStringaRecordCorsa(centesimi);
    if (vinto) s["raceRecord"] = risultatiRace.isRecord;
  }
  if (IsArcade()) {
    s["arcadeDistance"] = metriPercorsi;
    s["arcadeDifficulty"] = difficoltaAttualeArcade;
    s["arcadeBlocks"] = 2 + (hasBloccoPrecedente ? 1 : 0);
    s["nextBlockSlot"] = prossimoCheckpoint;
    s["environmentChanges"] = cambiAmbientazione;
    if (morti > 0) s["arcadeRecord"] = risultatiArcade.recordAttuale;
  }
  if (!g) return;
  s["state"] = NomeStatoGiocatore(g->stato);
  s["combo"] = g->combo;
  s["comboCompletate"] = g->comboCompletate;
  s["comboInterrotte"] = g->comboInterrotte;
  s["rageMode"] = g->isRageMode;
  if (g->manoSinistra) s["leftHandHeight"] = g->manoSinistra->GetTransform()->Position().y;
  if (g->manoDestra) s["rightHandHeight"] = g->manoDestra->GetTransform()->Position().y;
}

void ControllerLivello::Start() { StartRoutine(InizioLivello()); }

Routine ControllerLivello::InizioLivello() {
  Giocatore* g = giocatore.Get();
  EditorLivelli* editor = editorLivelli.Get();
  Interfaccia* hud = interfaccia.Get();
  if (g) g->StartRoutine(g->Inizializza());
  if (hud) hud->ScompariGruppoCombo(true);

  if (controllerPresente) {
    modalita = controller->PrendiModalita();
    if (hud) hud->Inizializza(controller->IsResetting());
    controller->SetResetting(false);
  } else {
    MusicManager::Instance()->ImpostaVolumeMassimo(0.2f);
    if (hud) hud->Inizializza(true);
  }

  if (IsStory() || IsRace()) {
    if (editor) {
      // A scene started on its own carries no ladder: its builder's level is built here.
      if (controllerPresente) editor->livelloDaCaricare = controller->PrendiLivelloDaCaricare();
      editor->CaricaLivello();
    }
    const Livello* livello = LivelloCorrente();
    CaricaEventi(livello);
    if (livello) ambientazione = livello->ambientazione;
  }

  const Livello* livello = LivelloCorrente();
  if (IsRace()) {
    timerTempo = 0.0f;
    if (g && g->manoSinistra)
      if (ManoGrafica* grafica = Grafica(g->manoSinistra))
        grafica->AttivaOrologio(TipoMano::Sinistra, TipoOrologio::Cronometro, "0");
    if (GameObject* overlay = overlayRace.Get()) TransizioneExtensionMethod::Appari(overlay);
    if (g && livello) g->mosseConsentite = livello->mosseConsentite;
    StartRoutine(InizioRace());
  }

  if (IsArcade()) ImpostaArcade();

  if (IsStory() && livello) {
    variabili = livello->variabili;
    hasVariabili = true;
    if (controllerPresente) {
      numeroLivello = controller->GetNumeroLivello(livello, true);
      numeroLivelloParteDaUno = numeroLivello + 1;
      const auto& lista = controller->Salvataggio().listaProgressoLivelli;
      if (numeroLivello >= 0 && numeroLivello < static_cast<int>(lista.size()) &&
          lista[static_cast<size_t>(numeroLivello)].stelline == 0)
        Analytics::CustomEvent("LivelloIniziato", {{"Livello", std::to_string(numeroLivelloParteDaUno)},
                                                   {"Tentativo", lista[static_cast<size_t>(numeroLivello)].numeroMorti}});
    }
    if (variabili.isBoss) {
      if (Boss* b = boss.Get()) {
        Ref<ControllerLivello> io(this);
        Boss::Contesto contesto;
        contesto.giocatore = g;
        contesto.variabili = variabili;
        contesto.ambientazione = ambientazione;
        contesto.tutorialBreakEnergySphere = [io] {
          if (ControllerLivello* c = io.Get()) c->TutorialBreakEnergySphere();
        };
        contesto.tutorialDontTapToExplode = [io] {
          if (ControllerLivello* c = io.Get()) c->TutorialDontTapToExplode();
        };
        b->Inizializza(contesto);
        b->Entra(developmentMode ? 0.1f : 1.5f);
      }
      if (g) {
        g->EntraInModalitaLanciarazzi();
        g->SetCanTap(false);
      }
      const float durata = developmentMode ? 0.2f : 3.5f, attesa = developmentMode ? 0.0f : 0.5f;
      if (ControllerCamera* camera = controllerCamera.Get()) camera->Panoramica(520.0f, durata, nullptr, attesa);
      // The pan's end is timed here, so the fight starts whatever the camera does.
      Ref<ControllerLivello> self(this);
      OrvelTween::DelayedCall(this, [self] {
        ControllerLivello* c = self.Get();
        if (!c) return;
        if (c->variabili.tutorialBossNecessario)
          c->TutorialTapToShoot();
        else if (Giocatore* gg = c->giocatore.Get())
          gg->SetCanTap(true);
      }, durata + attesa);
    }
    if (variabili.drowzyMode)
      if (DrowzyController* drowzy = drowzyController.Get()) {
        drowzy->velocitaChiusura = variabili.velocitaChiusuraOcchi;
        drowzy->GetGameObject()->SetActive(true);
      }
    if (variabili.camera2dMode)
      if (auto* camera2d = camera2dController.Get()) camera2d->SetEnabled(true);
    if (variabili.bomba) {
      tempoBomba = variabili.timerBomba;
      timerBomba = static_cast<float>(tempoBomba);
      oldTimerBomba = tempoBomba;
      if (g) {
        for (auto [mano, tipo] : {std::pair{g->manoDestra, TipoMano::Destra}, std::pair{g->manoSinistra, TipoMano::Sinistra}})
          if (ManoGrafica* grafica = Grafica(mano))
            grafica->AttivaOrologio(tipo, TipoOrologio::Esplosivo, std::to_string(tempoBomba));
      }
    }
    if (g) g->mosseConsentite = livello->mosseConsentite;
  }

  if (GameObject* checkpoint = checkPointArcade.Get()) checkpoint->SetActive(IsArcade());
  const TracciaMusicale* traccia = nullptr;
  std::vector<TracciaMusicale> tracceAmbientazione;
  if (IsArcade()) {
    if (!tracceMusicaliArcade.empty())
      traccia = &tracceMusicaliArcade[static_cast<size_t>(Random::Range(0, static_cast<int>(tracceMusicaliArcade.size())))];
  } else if (livello && livello->sovrascriviMusica) {
    traccia = &livello->tracciaMusicale;
  } else if (editor && editor->ambientazione && !editor->ambientazione->tracceMusicali.empty()) {
    tracceAmbientazione = editor->ambientazione->tracceMusicali;
    traccia = &tracceAmbientazione[static_cast<size_t>(Random::Range(0, static_cast<int>(tracceAmbientazione.size())))];
  }
  if (!mutaMusica && traccia && !traccia->nomeBrano.empty())
    MusicManager::Instance()->CambiaTraccia("Musiche/" + traccia->nomeBrano, 1, 1, true);
  if (editor) editor->ImpostaAmbientazione(0);
  if (GameObject* checkpoint = checkPointArcade.Get())
    if (auto* c = checkpoint->GetComponent<CheckPointArcade>()) c->Inizializza();
  co_return;
}

Routine ControllerLivello::InizioRace() {
  // The first second's touches hit the overlay, so a tap meant for the menu does not start the clock.
  co_await WaitRealtime{1.0f};
  if (Image* intercettatore = overlayRaceIntercettatore.Get()) intercettatore->SetRaycastTarget(false);
}

// ---- events ----

void ControllerLivello::CaricaEventi(const Livello* livello) {
  if (!livello) return;
  eventiLivelloPiolo.clear();
  eventiLivelloUpdate.clear();
  for (const EventoLivello& e : livello->eventiPiolo) eventiLivelloPiolo.emplace_back(e);
  for (const EventoLivello& e : livello->eventiUpdate) eventiLivelloUpdate.emplace_back(e);
  hasEventiPiolo = !eventiLivelloPiolo.empty();
  hasEventiUpdate = !eventiLivelloUpdate.empty();
}

namespace {
void EseguiEventi(ControllerLivello& c, std::vector<EventoLivelloRuntime>& eventi, float altezza) {
  for (size_t i = 0; i < eventi.size(); ++i) {
    EventoLivelloRuntime& e = eventi[i];
    if (e.isConsumato) continue;
    if (altezza >= static_cast<float>(e.piolo - 1) * Costanti::distanzaPioliY) c.ChiamaEvento(e);
  }
}
}  // namespace

void ControllerLivello::EseguiEventiPiolo() {
  if (hasEventiPiolo) EseguiEventi(*this, eventiLivelloPiolo, AltezzaBaricentro());
}

void ControllerLivello::EseguiEventiUpdate() {
  if (hasEventiUpdate) EseguiEventi(*this, eventiLivelloUpdate, AltezzaBaricentro());
}

void ControllerLivello::ChiamaEvento(EventoLivelloRuntime& evento) {
  // Consumed first: an operation that runs the events again (or fails) never fires it twice.
  evento.isConsumato = true;
  InvocaPerNome(evento.nomeEvento);
}

// ---- called by the climber ----

void ControllerLivello::Partito() {
  isPartito = true;
  if (IsRace()) {
    if (GameObject* overlay = overlayRace.Get()) TransizioneExtensionMethod::Scompari(overlay);
    if (suonoInizioRace) AudioManagerExtensionMethod::Play(suonoInizioRace);
  }
  IniziaRegistrazione();
}

void ControllerLivello::FermaOstacoli(float time) {
  ostacoliFermi = true;
  if (time != 0.0f) {
    Ref<ControllerLivello> self(this);
    OrvelTween::DelayedCall(this, [self] {
      if (ControllerLivello* c = self.Get()) c->RiprendiOstacoli();
    }, time);
  }
}

void ControllerLivello::RiprendiOstacoli() { ostacoliFermi = false; }

void ControllerLivello::Muori(TipoMorte tipo) {
  tipoMorte = tipo;
  ++morti;
  if (isTutorialAttivo) TutorialCompleto(true);
  if (Interfaccia* hud = interfaccia.Get()) hud->Muori();
  MusicManager::Instance()->Pausa(2);
  if (IsStory() && controllerPresente) {
    RegistraTempoDiGioco(Modalita::Story);
    controller->AumentaMortiProgressoLivello(LivelloCorrente());
  } else if (IsRace() && controllerPresente) {
    RegistraTempoDiGioco(Modalita::Race);
  }
  if (IsArcade()) {
    FineArcade();  // the run's result, then the share screen
  } else {
    FineRegistrazione();
  }
}

void ControllerLivello::RegistraTempoDiGioco(Modalita modalitaGioco) {
  if (!controllerPresente) return;
  const float nuovo = timerTempo - tempoDiGiocoRegistrato;
  tempoDiGiocoRegistrato = timerTempo;
  if (nuovo > 0.0f) controller->AggiungiTempoDiGioco(nuovo, modalitaGioco);
}

void ControllerLivello::RiportaAchievement(EventoAchievement evento, int valore) const {
  if (controllerPresente) controller->eventiAchievement.achievement.Invoke(evento, valore);
}

Routine ControllerLivello::EntraCanvasShare(std::string punteggio) {
  co_await WaitRealtime{0.2f};
  if (IsArcade()) co_await WaitRealtime{0.5f};
  if (CanvasSharePartita* canvas = canvasShare.Get()) canvas->Appari(modalita, punteggio);
  co_await WaitRealtime{1.2f};
  FineRegistrazione();
  if (CanvasSharePartita* canvas = canvasShare.Get()) canvas->Scompari();
}

void ControllerLivello::Vinto() {
  MusicManager::Instance()->Pausa(3);
  if (IsRace())
    VintoRace();
  else if (IsStory())
    VintoStory();
  vinto = true;
  if (Interfaccia* hud = interfaccia.Get()) hud->Vinto();
}

void ControllerLivello::Rinasci() {
  if (isRinato) return;
  isRinato = true;
  MusicManager::Instance()->Riprendi(2);
  if (IsArcade()) Time::SetTimeScale(oldTimeScale);
  if (Interfaccia* hud = interfaccia.Get()) hud->Rinasci();
  if (Giocatore* g = giocatore.Get()) g->Rinasci();
  if (ControllerCamera* camera = controllerCamera.Get()) camera->Rinasci();
  IniziaRegistrazione();
}

// ---- time, leaving ----

void ControllerLivello::BloccaTempo() {
  if (Giocatore* g = giocatore.Get()) g->CancellaComandoInCoda();
  oldTimeScale = Time::TimeScale();
  Time::SetTimeScale(0.0f);
}

void ControllerLivello::SbloccaTempo() {
  if (Giocatore* g = giocatore.Get()) g->CancellaComandoInCoda();
  Time::SetTimeScale(oldTimeScale);
}

void ControllerLivello::TornaAllaHome() {
  Time::SetTimeScale(1.0f);
  if (controllerPresente) controller->CambiaScena(TipoMenu::Main);
}

void ControllerLivello::ResettaLivello() {
  Time::SetTimeScale(1.0f);
  if (!controllerPresente) return;
  if (IsRace()) {
    RegistraTempoDiGioco(Modalita::Race);
    controller->CaricaLivello(NomeGiornoDellaSettimana(Oggi()), Modalita::Race);
  } else if (IsArcade()) {
    RegistraTempoDiGioco(Modalita::Arcade);
    controller->CambiaScena(TipoMenu::Arcade);
  } else {
    RegistraTempoDiGioco(Modalita::Story);
    controller->CaricaLivello(std::to_string(controller->GetNumeroLivello(controller->PrendiLivelloDaCaricare().get())),
                              Modalita::Story);
  }
}

void ControllerLivello::ResettaScena() { SceneManager::Load(SceneManager::ActiveSceneName()); }

void ControllerLivello::Cancella() {
  if (EditorLivelli* editor = editorLivelli.Get()) editor->CancellaBloccoLivello(bloccoProva);
}

void ControllerLivello::Provaaa() { Debug::Log("OK"); }

// ---- recording, environment assets ----

void ControllerLivello::IniziaRegistrazione() {
  if (ShareManager::IsCreato()) ShareManager::Instance()->IniziaRegistrazionePartita();
}

void ControllerLivello::FineRegistrazione() {
  if (ShareManager::IsCreato()) clipRegistrata = ShareManager::Instance()->FineRegistrazionePartita();
}

void ControllerLivello::CaricaAssetAmbientazione(Ambientazione a) {
  assetAmbientazioneCaricato = CaricaAssetAmbientazioneDaRisorse(a);
}

void ControllerLivello::CaricaAssetAmbientazioneSelezionata() { CaricaAssetAmbientazione(ambientazione); }

void ControllerLivello::SvuotaAssetAmbientazione() { assetAmbientazioneCaricato.reset(); }

void ControllerLivello::OggettiTunnelImpostati() {
  EditorLivelli* editor = editorLivelli.Get();
  if (!editor) return;
  for (size_t i = 0; i < 3; ++i) oggettiTunnel[i] = editor->containerOggettiTunnel[i];
  oggettoTunnelDaSuperare = oggettiTunnel[1];
}

}  // namespace vc
