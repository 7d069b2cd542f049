/*
 * Runs the climber, a pair of hands on a ladder, and turns input into hand moves. Inizializza sets
 * up both hands, and until it succeeds Update returns at once. After that, each frame derives
 * position and velocity from the midpoint of the hands, then advances input commands, climbing
 * rhythm, combo, particles, burn shake and the highlighted hand. Touch and key handlers lead to
 * moves gated by the level's mosseConsentite flags, by stato and often by canTap, and the moves
 * themselves are carried out by the upper or lower hand. Hands report grips and misses back here,
 * while input, combo and life logic live in three helpers that work on this object.
 */
#include "ladder/Giocatore.h"

#include "core/Costanti.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "framework/Shaker.h"
#include "framework/Tocco.h"
#include "framework/Touchable.h"
#include "framework/VolumeShaker.h"
#include "ladder/ComandiGiocatore.h"
#include "ladder/ComboGiocatore.h"
#include "ladder/IControllerLivello.h"
#include "ladder/ILanciaRazzi.h"
#include "ladder/Mano.h"
#include "ladder/VitaGiocatore.h"
#include "presentation/ControllerCamera.h"
#include "presentation/Effetti.h"
#include "presentation/IOrologioDaPolso.h"
#include "presentation/Interfaccia.h"
#include "presentation/ManoGrafica.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"
#include "core/IControllerGioco.h"

#include <algorithm>
#include <cmath>

namespace vc {

Giocatore::Giocatore()
    : comandi_(std::make_unique<ComandiGiocatore>(*this)),
      combo_(std::make_unique<ComboGiocatore>(*this)),
      vita_(std::make_unique<VitaGiocatore>(*this)) {}
// Destroying the unique_ptr helpers needs their complete types, which the includes above provide.
Giocatore::~Giocatore() = default;

// ---- lifecycle ----

void Giocatore::Awake() { vibrationManager_ = VibrationManager::Instance(); }

// Both hands are looked up before anything is stored, so a failed lookup logs, ends the routine
// and leaves manoDestra and manoSinistra as they were. The left hand is an instance of modelloMano
// placed under this object, not a copy of the right hand object.
Routine Giocatore::Inizializza() {
  Mano* destra = oggettoManoDestra ? oggettoManoDestra->GetComponent<Mano>() : nullptr;
  if (!destra) {
    Debug::LogError("GIOCATORE: manca la mano destra da cui clonare la sinistra!");
    co_return;
  }
  GameObject* oggettoSinistra = Instantiate(modelloMano, GetTransform());
  Mano* sinistra = oggettoSinistra ? oggettoSinistra->GetComponent<Mano>() : nullptr;
  if (!sinistra) {
    Debug::LogError("GIOCATORE: il modello della mano non ha una Mano!");
    co_return;
  }
  Transform* t = oggettoSinistra->GetTransform();
  t->SetParent(GetTransform(), false);
  t->SetLocalPosition(Vector3(-5.0f, 0.0f, 0.0f));
  t->SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));  // mirrored
  oggettoSinistra->SetName(oggettoManoDestra->Name() + " Sinistra");
  sinistra->tipoMano = TipoMano::Sinistra;
  destra->tipoMano = TipoMano::Destra;
  sinistra->giocatore = this;
  destra->giocatore = this;
  manoSinistra = sinistra;
  manoDestra = destra;

  // Skins come from the level controller only when it has a game controller behind it; otherwise
  // the skins set on this object are used.
  const bool conController = controllerLivello && controllerLivello->IsControllerPresente();
  const Skin skinD = conController ? controllerLivello->PrendiSkin(TipoMano::Destra) : skinDestra;
  const Skin skinS = conController ? controllerLivello->PrendiSkin(TipoMano::Sinistra) : skinSinistra;
  // Both hands receive a pointer to the same settings, so the speed modifier written in Update
  // reaches both, and this object must outlive their use of it.
  manoDestra->Inizializza(&impostazioniMano, skinD);
  manoSinistra->Inizializza(&impostazioniMano, skinS);
  if (controllerCamera) controllerCamera->Inizializza();
  Effetti::SetEmissione(particelleSalita, 0.0f);
  Effetti::SetEmissione(particelleCaduta, 0.0f);
  // Both positions start equal so that the first velocity is measured from the hands' real height.
  // With the previous position left at 0 and the hands at height 50, the first frame would read as
  // a climb of 50 units.
  posizioneAttuale = posizioneFramePrecedente = BaricentroMani();
  co_await NextFrame{};
  Effetti::Play(particelleSalita);
  Effetti::Play(particelleCaduta);
}

// Stricter than the null tests elsewhere: the hands must exist and each must also have set its own
// inizializzata flag.
bool Giocatore::ManiInizializzate() const {
  return manoDestra && manoSinistra && manoDestra->inizializzata && manoSinistra->inizializzata;
}

void Giocatore::Update() {
  if (!manoDestra || !manoSinistra) return;
  const float dt = Time::DeltaTime();
  posizioneAttuale = BaricentroMani();
  if (centro) centro->SetPosition(posizioneAttuale);
  // This is a displacement per frame, not per second: moving from 10.0 to 10.4 gives 0.4 whatever
  // dt is. The particle mappings and velocitaMassima are compared with it in that unit. The
  // previous position may only be overwritten after this line.
  velocita = posizioneAttuale.y - posizioneFramePrecedente.y;
  posizioneFramePrecedente = posizioneAttuale;

  comandi_->Aggiorna(dt);

  // The rhythm stays between 0 and 1: a jump adds 0.5, a counted grip adds 0.1, and here it drains
  // linearly. At a drain of 0.5 per second, a rhythm of 0.6 is gone after 1.2 seconds.
  ritmoRaw = std::max(0.0f, ritmoRaw - velocitaAzzeramentoRitmo * dt);
  impostazioniMano.SetModificatoreVelocita(ritmoRaw);

  combo_->Aggiorna(dt);
  AggiornaParticelle();

  if (volumeShakerIncandescente) {
    const float soglia = impostazioniMano.sogliaBruciato;
    // Stays 0 when no hand is burning, which silences the shaker again. A burning hand scales up
    // to 0.25 as its timer nears the threshold, so half way gives 0.125; if both burn, the right
    // hand decides.
    float intensita = 0.0f;
    if (manoDestra->isBruciando)
      intensita = 0.25f * manoDestra->timerBruciato / soglia;
    else if (manoSinistra->isBruciando)
      intensita = 0.25f * manoSinistra->timerBruciato / soglia;
    volumeShakerIncandescente->intensitaAlCentro = intensita;
  }
  AggiornaManoEvidenziata();
}

void Giocatore::AggiornaParticelle() {
  // mapping.x is the speed that gives the full rate and mapping.y is that rate. With (0.5, 40), a
  // speed of 0.25 gives 20 particles per second and anything from 0.5 up gives 40. A non-positive
  // x yields 0 and avoids the division.
  auto mappa = [this](const Vector2& mapping) {
    if (mapping.x <= 0.0f) return 0.0f;
    return std::clamp(std::fabs(velocita) / mapping.x, 0.0f, 1.0f) * mapping.y;
  };
  // One system gets a rate and the other is set to 0, otherwise it would keep emitting after the
  // direction changes. Standing still takes this branch with a rate of 0.
  if (velocita >= 0.0f) {
    Effetti::SetEmissione(particelleSalita, mappa(particelleSalitaMappingVelocita));
    Effetti::SetEmissione(particelleCaduta, 0.0f);
  } else {
    Effetti::SetEmissione(particelleCaduta, mappa(particelleCadutaMappingVelocita));
    Effetti::SetEmissione(particelleSalita, 0.0f);
  }
}

void Giocatore::AggiornaManoEvidenziata() {
  // 1 marks the right hand as the next to move, -1 the left, 0 neither. At equal heights the right
  // hand counts as the higher, so the result is -1.
  float valore = 0.0f;
  if (canTap && stato == StatoGiocatore::Idle && !modalitaLanciaRazzi)
    valore = PrendiManoPiuInBasso() == manoDestra ? 1.0f : -1.0f;
  manoEvidenziata = valore;
  // The graphics are touched only when the value changes, not every frame.
  if (manoEvidenziata == manoEvidenziataPrecedente) return;
  manoEvidenziataPrecedente = manoEvidenziata;
  // Hands of one skin share their materials, so one call shows on both.
  if (manoSinistra->manoGrafica) manoSinistra->manoGrafica->EvidenziaMano(valore);
  const bool skinDiverse = manoSinistra->manoGrafica && manoDestra->manoGrafica &&
                           manoSinistra->manoGrafica->skin != manoDestra->manoGrafica->skin;
  if (skinDiverse) manoDestra->manoGrafica->EvidenziaMano(valore);
}

// ---- touch handlers ----

void Giocatore::OnTap(Tocco& tocco) { comandi_->OnTap(tocco); }

void Giocatore::OnPress(Tocco& tocco) {
  // Outside a jump a press does nothing. During one, the receiver's earlier touches are cancelled
  // even if canTap is false and no grab was tried.
  if (stato != StatoGiocatore::Saltando) return;
  if (canTap) Appenditi();
  // The pressing touch is not in its receiver's list yet, so it survives and can still end in a tap.
  if (Touchable* touchable = tocco.GetTouchable()) touchable->CancellaTuttiTocchi();
}

void Giocatore::OnLongPress(Tocco&) { AggiungiComandoInCoda(TipoComandoInput::LongPress); }

void Giocatore::OnSwipe(Tocco& tocco) { comandi_->OnSwipe(tocco); }

// ---- key entry points ----

void Giocatore::Tap() { AggiungiComandoInCoda(TipoComandoInput::Tap); }
void Giocatore::TapLeft() {
  if (canTap) SparaRazzo(Direzione::Left);
}
void Giocatore::TapRight() {
  if (canTap) SparaRazzo(Direzione::Right);
}
void Giocatore::Press() {
  if (canTap) Appenditi();
}
void Giocatore::LongPress() {}
// The swipe keys do not look at canTap; Salta and ScambiaMani apply their own flag and state
// checks. Passing true also makes the swap respect rungs that forbid it.
void Giocatore::SwipeUp() { Salta(); }
void Giocatore::SwipeDown() { ScambiaMani(true); }
void Giocatore::SwipeLeft() { ScambiaMani(true); }
void Giocatore::SwipeRight() { ScambiaMani(true); }

// ---- moves ----

void Giocatore::Sali() {
  if (!mosseConsentite.saliAttivo || stato != StatoGiocatore::Idle) return;
  Log("Salgo");
  ApriOcchi(1.0f);
  // The lower hand passes the other one: hands on rungs 4 and 5 end on 6 and 5, so they stay one
  // rung apart.
  PrendiManoPiuInBasso()->Sali(2);
  Effetti::Play(particelleSalita);
}

// Three cases share this method. A bouncy rung launches from any state except Saltando, a rocket
// ride is left with its own distance, and the player's own jump needs Idle. The bouncy test comes
// first, so it also wins during a rocket ride.
void Giocatore::Salta(bool pioloSalterino, bool eseguiPostSalto) {
  // The level's jump flag gates the player's own jump only. A bouncy rung and
  // the jump off a rocket happen whatever the level allows: refusing the first
  // would leave the hand on the rung with taps blocked for good, refusing the
  // second would make every rocket ride end in an explosion.
  if (!pioloSalterino && stato != StatoGiocatore::VolandoRazzo && !mosseConsentite.saltaAttivo) return;
  if (!manoDestra || !manoSinistra) return;
  ApriOcchi(2.0f);
  if (pioloSalterino) {
    if (stato == StatoGiocatore::Saltando) return;
  } else if (stato == StatoGiocatore::VolandoRazzo) {
    timerComboBloccato = false;
    Log("Salta dal razzo!");
    // Both hands are blocked before the lower one is launched. This path returns early, so a jump
    // off a rocket adds nothing to the rhythm.
    manoDestra->Blocca();
    manoSinistra->Blocca();
    PrendiManoPiuInBasso()->Salta(Costanti::distanzaSaltoRazzo);
    if (eseguiPostSalto) PostSalto();
    return;
  } else if (stato != StatoGiocatore::Idle) {
    return;
  }
  // Capped at 1, so a rhythm of 0.7 becomes 1.0 rather than 1.2.
  ritmoRaw = std::min(1.0f, ritmoRaw + 0.5f);
  Log("Salta");
  PrendiManoPiuInBasso()->Salta(pioloSalterino ? Costanti::distanzaPioloSalterino : Costanti::distanzaSalto);
  if (eseguiPostSalto) PostSalto();
}

void Giocatore::PostSalto() {
  if (vinto) return;
  // A running lock is stopped first, or its end would unlock taps too early. With a lock of 0.5
  // seconds and a second jump at 0.3, taps return at 0.8 and not at 0.5.
  if (routinePostSalto_) StopRoutine(routinePostSalto_);
  routinePostSalto_ = StartRoutine(RoutinePostSalto());
}

Routine Giocatore::RoutinePostSalto() {
  canTap = false;
  co_await WaitSeconds{tempoCantTapDopoUnSalto};
  canTap = true;
  // Clearing the handle keeps PostSalto from stopping a routine that has already ended.
  routinePostSalto_ = {};
}

void Giocatore::Appenditi() {
  if (!mosseConsentite.appendiAttivo || stato != StatoGiocatore::Saltando) return;
  Log("Appenditi");
  // In mid-air the real heights are compared, not the nearest rungs, hence the false. Commands
  // still queued are then dropped so they do not run after the grab.
  PrendiManoPiuInAlto(false)->Appenditi();
  CancellaComandoInCoda();
}

void Giocatore::ScambiaMani(bool controllaSePossibile) {
  if (!mosseConsentite.scambiaManiAttivo || stato != StatoGiocatore::Idle) return;
  if (!manoDestra || !manoSinistra) return;
  // Passing false skips only this rung check; the level flag and the Idle state are still
  // required.
  if (controllaSePossibile &&
      (manoDestra->IsOnPioloVietatoScambiareMani() || manoSinistra->IsOnPioloVietatoScambiareMani()))
    return;
  Log("Scambia mani");
  canTap = false;
  // Both hands are picked before either moves, because the choice depends on their current
  // heights. From rungs 5 and 4 the upper goes down one and the lower goes up one, which exchanges
  // them.
  Mano* alta = PrendiManoPiuInAlto();
  Mano* bassa = PrendiManoPiuInBasso();
  alta->Suono(impostazioniMano.suonoScambiaMani);
  alta->Scendi(1);
  bassa->Sali(1, true, true);
  if (routineScambiaMani_) StopRoutine(routineScambiaMani_);
  routineScambiaMani_ = StartRoutine(RoutineScambiaMani());
}

// Ends the tap lock set by ScambiaMani; a new swap stops this routine and starts the 0.3 seconds
// again.
Routine Giocatore::RoutineScambiaMani() {
  co_await WaitSeconds{0.3f};
  canTap = true;
  routineScambiaMani_ = {};
}

void Giocatore::Scendi() {
  if (!mosseConsentite.scendiAttivo || stato != StatoGiocatore::Idle) return;
  Log("Scendo!");
  // The reverse of Sali: the upper hand moves past the lower, so hands on 5 and 4 end on 3 and 4.
  PrendiManoPiuInAlto()->Scendi(2);
}

void Giocatore::Shimmy(int direzione) {
  if (!mosseConsentite.shimmyAttivo || stato != StatoGiocatore::Idle) return;
  Log("Shimmy");
  // The number is cast without a range check, so callers must pass a value of DirezioneShimmy.
  const auto d = static_cast<DirezioneShimmy>(direzione);
  manoDestra->Shimmy(d);
  manoSinistra->Shimmy(d);
}

void Giocatore::SparaRazzo(Direzione lato) {
  if (lato == Direzione::Left && !mosseConsentite.sparaSinistra) return;
  if (lato == Direzione::Right && !mosseConsentite.sparaDestra) return;
  if (lato != Direzione::Left && lato != Direzione::Right) return;
  // The camera shakes only if the launcher reports that it fired.
  if (controllerLanciaRazzi && controllerLanciaRazzi->Spara(lato)) ShakeOneShot(0.2f, 0.15f);
}

// ---- grips and misses ----

void Giocatore::PioloPreso(Mano* /*mano*/, bool nonContareCombo, bool canTapAttivo) {
  if (vinto || isMorto) return;
  // The rung decides whether taps work after the grip, replacing whatever an earlier move had set.
  canTap = canTapAttivo;
  if (!nonContareCombo) {
    ritmoRaw = std::min(1.0f, ritmoRaw + 0.1f);
    AumentaCombo();
  }
  // Counted even when nonContareCombo is true; that flag holds back only rhythm and combo. The
  // saved total is raised first, so the achievement receives the new value.
  if (IControllerGioco* controller = ControllerDiGioco())
    RiportaAchievement(EventoAchievement::PioloScalato, ++controller->Salvataggio().pioliScalati);
  if (controllerLivello) controllerLivello->EseguiEventiPiolo();
}

void Giocatore::PioloMancato() {
  if (controllerLivello) controllerLivello->FermaOstacoli(1.0f);
  // Both results are stored before the test so that both interruptions run; joining the calls with
  // && could skip the second. The plain miss sound plays only when neither a combo nor rage mode
  // was broken.
  const bool comboInterrotta = InterrompiCombo();
  const bool rageInterrotta = InterrompiRageMode();
  if (!comboInterrotta && !rageInterrotta) SuonoUnaVolta(suonoComboInterrotta);
  CameraShake();
}

void Giocatore::Brucia() { CameraShake(); }

void Giocatore::Blocca() {
  if (manoDestra) manoDestra->Blocca();
  if (manoSinistra) manoSinistra->Blocca();
}

// ---- combo, rage mode ----

void Giocatore::AumentaCombo() { combo_->Aumenta(); }
void Giocatore::CompletaCombo(bool suono, bool immediato, bool fineLivello) { combo_->Completa(suono, immediato, fineLivello); }
bool Giocatore::InterrompiCombo() { return combo_->Interrompi(); }
int Giocatore::ComboCompletateEInterrotte() const { return comboCompletate + comboInterrotte; }
void Giocatore::EntraInRageMode() { combo_->EntraInRageMode(); }
bool Giocatore::InterrompiRageMode() { return combo_->InterrompiRageMode(); }

// ---- death, respawn, victory ----

void Giocatore::Muori(TipoMorte tipoMorte) { vita_->Muori(tipoMorte); }
// Only Esploso maps to the exploding death; every other cause becomes a fall, with the exact cause
// passed along.
void Giocatore::MuoriPer(CausaMorte causa) { vita_->Muori(causa == CausaMorte::Esploso ? TipoMorte::Esploso : TipoMorte::Caduta, causa); }
void Giocatore::Esplodi(bool usaParticelleGiocatore, bool togliOrologio, bool suono) {
  vita_->Esplodi(usaParticelleGiocatore, togliOrologio, suono);
}
void Giocatore::Rinasci() { vita_->Rinasci(); }
void Giocatore::Vittoria() { vita_->Vittoria(); }

// ---- electrocution ----

void Giocatore::SetElettrizzato(bool valore) {
  // After death the call is ignored for false as well as true, so the hands' graphics stay as they
  // are.
  if (isMorto) return;
  if (valore) {
    if (IControllerGioco* controller = ControllerDiGioco())
      RiportaAchievement(EventoAchievement::Elettrizzato, ++controller->Salvataggio().elettrizzazioni);
    ApriOcchi(2.0f);
  }
  for (Mano* mano : {manoDestra, manoSinistra})
    if (mano && mano->manoGrafica) mano->manoGrafica->SetElettrizzato(valore);
}

// ---- launcher mode ----

void Giocatore::EntraInModalitaLanciarazzi() {
  modalitaLanciaRazzi = true;
  for (Mano* mano : {manoDestra, manoSinistra})
    if (mano && mano->manoGrafica) mano->manoGrafica->AttivaOrologio(mano->tipoMano, TipoOrologio::Lanciarazzi);
  if (controllerLanciaRazzi) controllerLanciaRazzi->Inizializza(this);
  // With hands on 4 and 5, the lower one joins the other on 5. The null test matters because the
  // lower hand is null unless both exist.
  if (Mano* bassa = PrendiManoPiuInBasso()) bassa->Sali(1, true, false, true);  // both hands on one rung
}

void Giocatore::EsciDaModalitaLanciarazzi() {
  modalitaLanciaRazzi = false;
  // Only these four moves are switched on again, whatever they were before the mode; the descend,
  // shimmy and firing flags keep their values.
  mosseConsentite.saliAttivo = true;
  mosseConsentite.scambiaManiAttivo = true;
  mosseConsentite.saltaAttivo = true;
  mosseConsentite.appendiAttivo = true;
  // Separates the hands sharing a rung: both on 5 become right on 6 and left on 5.
  if (manoDestra) manoDestra->Sali(1);
}

// ---- queries ----

Mano* Giocatore::PrendiManoPiuInAlto(bool snap) const {
  // With one hand missing the other is returned, and with both missing the result is null.
  if (!manoSinistra) return manoDestra;
  if (!manoDestra) return manoSinistra;
  const float s = snap ? manoSinistra->CoordinataPioloPiuVicino() : manoSinistra->GetTransform()->Position().y;
  const float d = snap ? manoDestra->CoordinataPioloPiuVicino() : manoDestra->GetTransform()->Position().y;
  return s > d ? manoSinistra : manoDestra;  // on a tie the right hand is the higher
}

Mano* Giocatore::PrendiManoPiuInBasso(bool snap) const {
  Mano* alta = PrendiManoPiuInAlto(snap);
  // The lower hand is simply the one not chosen as upper, so the two queries never name the same
  // hand for equal arguments and positions.
  return alta == manoDestra ? manoSinistra : manoDestra;
}

Vector3 Giocatore::BaricentroMani() const {
  // Before the hands exist, this object's own position stands in for their midpoint.
  if (!manoDestra || !manoSinistra) return GetTransform()->Position();
  return (manoDestra->GetTransform()->Position() + manoSinistra->GetTransform()->Position()) * 0.5f;
}

// Unlike BaricentroMani, this and the next query have no fallback and need their hand to be set.
Vector3 Giocatore::PosizioneManoSinistra() const { return manoSinistra->GetTransform()->Position(); }
Vector3 Giocatore::PosizioneManoDestra() const { return manoDestra->GetTransform()->Position(); }

float Giocatore::FrazioneVelocita() const {
  // With a positive maximum, falling gives 0 and speeds above the maximum give 1; a maximum of 0
  // gives 0 instead of dividing.
  return velocitaMassima != 0.0f ? Mathf::Clamp01(velocita / velocitaMassima) : 0.0f;
}

float Giocatore::InclinazioneMani() const {
  if (!manoDestra || !manoSinistra) return 0.0f;
  const float differenza = manoDestra->GetTransform()->Position().y - manoSinistra->GetTransform()->Position().y;
  // Positive when the right hand is higher. A difference of 5 units gives 0.5, and 10 or more
  // gives the full 1.
  return std::clamp(differenza / 10.0f, -1.0f, 1.0f);
}

// ---- small shared helpers ----

void Giocatore::Log(const char* testo) const {
  if (debugLog) Debug::Log(testo);
}

void Giocatore::SuonoUnaVolta(const AudioClipPtr& clip, float volume, float pitch) {
  // The audio call takes pitch before volume, the opposite of this helper's parameters.
  if (clip) AudioManagerExtensionMethod::Play(clip, pitch, 0.0f, volume);
}

void Giocatore::ShakeOneShot(float intensita, float tempo) {
  if (controllerCamera && controllerCamera->shaker) controllerCamera->shaker->OneShot(intensita, tempo);
}

void Giocatore::CameraShake() {
  if (controllerCamera) controllerCamera->Shake();
}

Interfaccia* Giocatore::Hud() const { return controllerLivello ? controllerLivello->PrendiInterfaccia() : nullptr; }

IControllerGioco* Giocatore::ControllerDiGioco() const {
  // Null covers both a missing level controller and a level without a game controller, so callers
  // need a single test.
  return controllerLivello && controllerLivello->IsControllerPresente() ? controllerLivello->ControllerGioco() : nullptr;
}

void Giocatore::RiportaAchievement(EventoAchievement evento, int valore) const {
  if (IControllerGioco* controller = ControllerDiGioco()) controller->eventiAchievement.achievement.Invoke(evento, valore);
}

bool Giocatore::IsDrowzyMode() const {
  // The order matters: the level variables are read only after the controller is known to exist
  // and to be in story mode.
  return controllerLivello && controllerLivello->IsStory() && controllerLivello->PrendiVariabili().drowzyMode;
}

void Giocatore::ApriOcchi(float quanto) {
  if (!IsDrowzyMode()) return;
  // IsDrowzyMode has already established that controllerLivello is not null.
  controllerLivello->ApriGliOcchi(quanto);
}

void Giocatore::VibraHeavy() {
  if (vibrationManager_) vibrationManager_->VibraHeavy();
}

void Giocatore::VibraMedium() {
  if (vibrationManager_) vibrationManager_->VibraMedium();
}

void Giocatore::SetCanTap(bool valore) { canTap = valore; }

// Sets the state without checking the transition, so the caller must make sure it is valid.
void Giocatore::CambiaStato(StatoGiocatore nuovoStato) { stato = nuovoStato; }

void Giocatore::CancellaComandoInCoda() { comandi_->Cancella(); }

void Giocatore::AggiungiComandoInCoda(TipoComandoInput comando) { comandi_->Aggiungi(comando); }

}  // namespace vc
