/*
 * Moves one hand of the climber and tracks its burning. A typical move cancels the running tween,
 * finds the nearest grid line, lets go of the rung, sets sound, climber state and animation, then
 * starts a tween whose completion calls AzioneCompletata. That call and the rung touches are
 * passed on to the ContattiMano object. The hands reach each other through Inversa, so a jump, a
 * hang or a step down can start a tween on the other hand too. Update runs beside the moves: it
 * measures the movement of the frame and advances the burn timer.
 */
#include "ladder/Mano.h"

#include "core/Costanti.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/Shaker.h"
#include "ladder/ContattiMano.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Piolo.h"
#include "presentation/ControllerCamera.h"
#include "presentation/Effetti.h"
#include "presentation/ManoGrafica.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vc {

const char* NomeTipoMano(TipoMano tipo) { return tipo == TipoMano::Destra ? "Destra" : "Sinistra"; }

Mano::Mano() : contatti_(std::make_unique<ContattiMano>(*this)) {}
// Defined here because unique_ptr needs the complete ContattiMano type to delete it, and its
// header is included above.
Mano::~Mano() = default;

bool Mano::HasPioloCorrente() const { return static_cast<bool>(pioloCorrente); }

// ---- lifecycle ----

void Mano::Awake() {
  // The moves multiply these copies, while CoordinataPioloPiuVicino snaps with the constant
  // itself. The two must stay equal, or a move of several rungs would end off the grid.
  distanzaPioliY = Costanti::distanzaPioliY;
  distanzaPioliX = Costanti::distanzaPioliX;
  oldPosizione = GetTransform()->Position();
}

void Mano::Start() {
  // Grip whatever lies at the start position (the climber places the hands first).
  SetPioloCorrente(PioloDelCollider(PrendiColliderToccato()));
  // Taken again because the hand may have been placed after Awake; otherwise the first Update
  // would count that placement as movement.
  oldPosizione = GetTransform()->Position();
}

// The completion callbacks of both tweens capture this, so neither tween may outlive the hand.
void Mano::OnDestroy() {
  CancellaTweenMovimento();
  if (tweenScala_) tweenScala_->Cancella(false);
  tweenScala_.reset();
}

void Mano::OnTriggerEnter(Collider*) {
  if (DebugLog()) Debug::Log("AIA");
}

void Mano::Update() {
  // Measured before the early return, because Appenditi reads the sign of deltaMovimento for a
  // hand that is not burning as well.
  const Vector3 posizione = GetTransform()->Position();
  deltaMovimento = posizione - oldPosizione;
  oldPosizione = posizione;

  if (!giocatore || giocatore->isMorto || !isBruciando) return;
  ImpostazioniMano* imp = GetImpostazioniMano();
  // Volume and pitch follow the timer: with a threshold of 2 seconds, 1 second gives volume 0.5
  // and pitch 1.25. The branch returns even on the frame that passes the threshold, so burning out
  // happens on the next Update. A threshold of 0 skips the branch, and with it the division.
  if (timerBruciato < imp->sogliaBruciato) {
    timerBruciato += Time::DeltaTime();
    const float rapporto = std::clamp(timerBruciato / imp->sogliaBruciato, 0.0f, 1.0f);
    if (audioSourceIncandescente) {
      audioSourceIncandescente->SetVolume(rapporto);
      audioSourceIncandescente->SetPitch(1.0f + 0.5f * rapporto);
    }
    return;
  }
  // Burnt out.
  giocatore->SetElettrizzato(false);
  giocatore->VibraHeavy();
  Suono(suonoBruciato);
  // In rage mode burning out costs the rage and two rungs; outside it the climber dies.
  if (giocatore->isRageMode) {
    giocatore->InterrompiRageMode();
    SetBruciando(false);
    giocatore->Brucia();
    // Noted before Scendi starts to move this hand, which could change the answer. With both hands
    // level it is false, so the other hand steps down as well.
    const bool piuInAlto = IsManoPiuInAlto();
    Scendi(2);
    if (!piuInAlto)
      if (Mano* altra = Inversa()) altra->Scendi(2);
  } else {
    SetBruciando(false);
    giocatore->Muori(TipoMorte::Caduta);
  }
}

// ---- helpers ----

bool Mano::IsDestra() const { return ExtensionMethodMano::IsDestra(tipoMano); }
bool Mano::IsSinistra() const { return ExtensionMethodMano::IsSinsitra(tipoMano); }

// Gives null without a climber, or when the slot for the other hand holds this same hand, so
// callers must test the result. The first hand found is kept: a later change of the climber's
// hands is not noticed.
Mano* Mano::Inversa() {
  if (!giocatore) return nullptr;
  if (!manoInversa_) manoInversa_ = giocatore->manoDestra == this ? giocatore->manoSinistra : giocatore->manoDestra;
  return manoInversa_ == this ? nullptr : manoInversa_;
}

float Mano::Altezza() const { return GetTransform()->Position().y; }

// Measures at the control point when one is set, otherwise at the hand itself. If the grid step
// were 0.5 and Snap gave 3.4999998, the quotient would round to 7 and the result would be exactly
// 3.5.
float Mano::CoordinataPioloPiuVicino(TipoSnap tipoSnap) const {
  const Transform* punto = puntoDiControlloAzioneFinita ? puntoDiControlloAzioneFinita : GetTransform();
  const float griglia = Costanti::distanzaPioliY;
  // Snap lands on a grid line up to float error; rounding makes it exact, so
  // heights built on it never drift however long the climb.
  return std::round(OrvelFramework::Snap(punto->Position().y, griglia, tipoSnap) / griglia) * griglia;
}

// False when the hands are level, as IsManoPiuInBasso is too, so neither method is the negation of
// the other.
bool Mano::IsManoPiuInAlto() {
  Mano* altra = Inversa();
  return altra && Altezza() > altra->Altezza();
}

bool Mano::IsManoPiuInBasso() {
  Mano* altra = Inversa();
  return altra && Altezza() < altra->Altezza();
}

bool Mano::IsOnPioloVietatoScambiareMani() const {
  Piolo* piolo = pioloCorrente.Get();
  return piolo && !piolo->PuoScambiareMani();
}

void Mano::SvuotaCollider() { colliderAzioneFinita_.fill(nullptr); }

void Mano::Suono(const AudioClipPtr& clip) {
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

// Can be called repeatedly: switching on again neither restarts the sound nor touches the timer,
// so the burn goes on from where it was. Only switching off sets the timer back to zero.
void Mano::SetBruciando(bool valore) {
  isBruciando = valore;
  if (valore) {
    if (audioSourceIncandescente && !audioSourceIncandescente->IsPlaying()) audioSourceIncandescente->Play();
    Effetti::Play(particelleBruciando);
    return;
  }
  if (audioSourceIncandescente) {
    audioSourceIncandescente->SetVolume(0.0f);
    audioSourceIncandescente->SetPitch(0.0f);
    audioSourceIncandescente->Stop();
  }
  Effetti::Stop(particelleBruciando);
  timerBruciato = 0.0f;
}

void Mano::Inizializza(ImpostazioniMano* impostazioni, Skin skin) {
  impostazioni_ = impostazioni;
  if (manoGrafica) manoGrafica->Inizializza(skin);
  inizializzata = true;
}

// Takes the settings from the first source available: those given to Inizializza, the climber's,
// then the hand's own, so the result is never null. The choice is kept, so a first call made
// before giocatore is set holds on to the hand's own settings until Inizializza replaces them. The
// speeds are refreshed on each call, so fetch the settings at the start of a move.
ImpostazioniMano* Mano::GetImpostazioniMano() {
  if (!impostazioni_ && giocatore) impostazioni_ = &giocatore->impostazioniMano;
  if (!impostazioni_) impostazioni_ = &impostazioniProprie_;
  impostazioni_->AggiornaVelocita();
  return impostazioni_;
}

// The history moves on only when a rung is gripped; null clears just the current one. Gripping A,
// letting go and gripping B leaves B as last and A as last but one. Gripping the same rung twice
// in a row puts it in both places.
void Mano::SetPioloCorrente(Piolo* piolo) {
  pioloCorrente.Reset(piolo);
  if (!piolo) return;
  if (ultimoPioloPreso) penultimoPioloPreso = ultimoPioloPreso;
  ultimoPioloPreso.Reset(piolo);
}

// The rung is told while pioloCorrente still points to it, and the reference is emptied
// afterwards. With no rung held, only the burning stops.
void Mano::PioloLasciato() {
  SetBruciando(false);
  if (Piolo* piolo = pioloCorrente.Get()) piolo->Lasciato(this);
  pioloCorrente.Reset();
}

void Mano::PioloPreso(bool nonContareCombo, bool canTapAttivo) {
  Effetti::Play(particellePreso);
  if (giocatore) giocatore->PioloPreso(this, nonContareCombo, canTapAttivo);
}

void Mano::PioloMancato() {
  if (!giocatore) return;
  giocatore->VibraHeavy();
  giocatore->PioloMancato();
}

void Mano::Blocca() { CancellaTweenMovimento(); }

// A tween that is no longer registered can still be held in the field, so it is reported as null
// here.
Tween* Mano::TweenMovimento() const { return tweenMovimento_ && tweenMovimento_->IsRegistrato() ? tweenMovimento_.get() : nullptr; }

bool Mano::DebugLog() const { return giocatore && giocatore->debugLog; }

void Mano::LogMossa(const char* testo) const {
  if (DebugLog()) Debug::Log(std::string(NomeTipoMano(tipoMano)) + testo);
}

void Mano::CancellaTweenMovimento() {
  // The cancel event fires; the completion never will.
  if (tweenMovimento_) tweenMovimento_->Cancella(true);
  tweenMovimento_.reset();
}

// altezza is an absolute height and tempo a duration. The old value of tweenMovimento_ is replaced
// without being cancelled, so callers run CancellaTweenMovimento first; otherwise two tweens would
// pull the same hand.
void Mano::MuoviVerso(float altezza, float tempo, const CurvaPtr& curva, float delay, TipoAzione azione,
                      bool nonContareCombo, bool canTapAttivo, bool permettiDueMani) {
  TweenPtr tween = OrvelTween::MuoviY(this, altezza, tempo);
  if (curva) tween->SetCurvaAnimazione(curva);
  if (delay > 0.0f) tween->SetDelay(delay);
  tween->SetOnComplete([this, azione, nonContareCombo, canTapAttivo, permettiDueMani] {
    AzioneCompletata(azione, nonContareCombo, canTapAttivo, permettiDueMani);
  });
  tweenMovimento_ = std::move(tween);
}

// ---- moves ----

void Mano::Sali(int pioli, bool nonContareCombo, bool canTapAttivo, bool permettiDueManiSulloStessoPiolo) {
  CancellaTweenMovimento();
  SvuotaCollider();
  LogMossa(" sale");
  ImpostazioniMano* imp = GetImpostazioniMano();
  // Counting from a grid line and not from the hand's own height lets a climb that interrupts
  // another still end on a line: with a step of 1, a nearest line of 4 and 2 rungs, the target is
  // 6.
  const float snap = CoordinataPioloPiuVicino();
  PioloLasciato();
  Suono(imp->suonoSali);
  if (giocatore) giocatore->CambiaStato(StatoGiocatore::Salendo);
  // velocitaSalita is a duration, as its use in MuoviVerso shows, so its inverse is the animation
  // speed: 0.25 seconds plays at 4 times. It must not be zero.
  if (manoGrafica) manoGrafica->SetStatoAnimazione(StatoAnimazione::IsSalendo, true, 1.0f / imp->velocitaSalita);
  MuoviVerso(snap + distanzaPioliY * pioli, imp->velocitaSalita, imp->curvaAnimazioneSalita, 0.0f, TipoAzione::Sali,
             nonContareCombo, canTapAttivo, permettiDueManiSulloStessoPiolo);
  // A climb (a tap's, a swap's) shows on the frame it starts, whatever the order of updates.
  OrvelTween::AvanzaSubito(tweenMovimento_);
}

void Mano::Vola(int pioli, float velocita, bool nonContareCombo) {
  // The hand keeps holding the rocket; the ride ends by a jump or an explosion.
  CancellaTweenMovimento();
  LogMossa(" volaaa!");
  ImpostazioniMano* imp = GetImpostazioniMano();
  const float snap = CoordinataPioloPiuVicino();
  Suono(imp->suonoVolo);
  if (giocatore) giocatore->CambiaStato(StatoGiocatore::VolandoRazzo);
  // velocita is passed as the duration, so a larger value makes the ride slower.
  MuoviVerso(snap + distanzaPioliY * pioli, velocita, imp->curvaAnimazioneVolo, 0.0f, TipoAzione::VolandoRazzo,
             nonContareCombo);
}

void Mano::Scendi(int pioli, float velocita) {
  // The lower hand first sends the upper one down two rungs, whatever pioli is. The call goes only
  // one level deep, because the upper hand fails this same test. It has to come before this hand
  // moves, since the test compares the current heights.
  if (IsManoPiuInBasso())
    if (Mano* altra = Inversa()) altra->Scendi(2, 0.0f);
  CancellaTweenMovimento();
  SvuotaCollider();
  LogMossa(" scende!");
  ImpostazioniMano* imp = GetImpostazioniMano();
  const float snap = CoordinataPioloPiuVicino();
  PioloLasciato();
  Suono(imp->suonoScendi);
  if (giocatore) giocatore->CambiaStato(StatoGiocatore::Scendendo);
  // 0 stands for the duration in the settings and must be replaced before the division below.
  if (velocita == 0.0f) velocita = imp->velocitaDiscesa;
  if (manoGrafica) manoGrafica->SetStatoAnimazione(StatoAnimazione::IsScendendo, true, 1.0f / velocita);
  MuoviVerso(snap - distanzaPioliY * pioli, velocita, imp->curvaAnimazioneDiscesa, 0.0f, TipoAzione::Scendi);
  OrvelTween::AvanzaSubito(tweenMovimento_);
}

// The current movement stops at once, but the rung stays held and a burning hand keeps burning
// until the delayed step down lets go.
void Mano::ScendiDelay(int pioli, float velocita, float delay) {
  CancellaTweenMovimento();
  LogMossa(" scende tra poco.");
  // A plain delayed call: a later move does not cancel it.
  OrvelTween::DelayedCall(this, [this, pioli, velocita] { ScendiSeVivo(pioli, velocita); }, delay);
}

void Mano::Salta(int pioli) {
  CancellaTweenMovimento();
  SvuotaCollider();
  LogMossa(" salta");
  ImpostazioniMano* imp = GetImpostazioniMano();
  const float snap = CoordinataPioloPiuVicino();
  PioloLasciato();
  Suono(imp->suonoSalta);
  if (giocatore) giocatore->CambiaStato(StatoGiocatore::Saltando);
  // The other hand starts one rung above this hand's line and rises by the same number, so the two
  // land one rung apart: with a step of 1, a line of 4 and 3 rungs, this hand ends at 7 and the
  // other at 8.
  if (Mano* altra = Inversa()) altra->SaltaSecondario(snap + distanzaPioliY, pioli);
  if (manoGrafica) {
    manoGrafica->SetStatoAnimazione(StatoAnimazione::IsSaltando, true, 1.0f / imp->velocitaSalto);
    manoGrafica->SetTriggerAnimazione(TriggerAnimazione::Salta);
  }
  MuoviVerso(snap + distanzaPioliY * pioli, imp->velocitaSalto, imp->curvaAnimazioneSalto, 0.05f, TipoAzione::Salta);
}

// Plays no sound and changes no climber state, because Salta has already done both for the pair.
// Its delay of 0.1 against 0.05 makes this hand trail the leading one.
void Mano::SaltaSecondario(float coordinataDiPartenza, int pioli) {
  CancellaTweenMovimento();
  SvuotaCollider();
  LogMossa(" segue il salto");
  ImpostazioniMano* imp = GetImpostazioniMano();
  PioloLasciato();
  if (manoGrafica) {
    manoGrafica->SetStatoAnimazione(StatoAnimazione::IsSaltando, true, 1.0f / imp->velocitaSalto);
    manoGrafica->SetTriggerAnimazione(TriggerAnimazione::Salta);
  }
  MuoviVerso(coordinataDiPartenza + distanzaPioliY * pioli, imp->velocitaSalto, imp->curvaAnimazioneSalto, 0.1f,
             TipoAzione::SaltaSecondario);
  // Fixes the starting height, so the hand joins the jump just above the leading one wherever it
  // was before.
  tweenMovimento_->SetFrom(coordinataDiPartenza);
}

void Mano::Appenditi() {
  // The rung is not let go: the hand only stops burning.
  SetBruciando(false);
  LogMossa(" si appende");
  ImpostazioniMano* imp = GetImpostazioniMano();
  Suono(imp->suonoAppendi);
  if (giocatore) giocatore->CambiaStato(StatoGiocatore::Appenditi);
  Mano* altra = Inversa();
  CancellaTweenMovimento();
  if (altra) altra->CancellaTweenMovimento();
  // The last movement picks the line: a hand going down stops at the line below, one going up or
  // standing still at the line above. With a step of 1 and a height of 4.3 that is 4 or 5. The
  // other hand then hangs one rung lower.
  const float linea = CoordinataPioloPiuVicino(deltaMovimento.y < 0.0f ? TipoSnap::Floor : TipoSnap::Ceil);
  tweenMovimento_ = OrvelTween::MuoviY(this, linea, imp->velocitaAppenditi);
  if (!altra) return;
  TweenPtr tweenAltra = OrvelTween::MuoviY(altra, linea - distanzaPioliY, imp->velocitaAppenditi);
  // Both tweens last the same time, so one callback on the other hand's tween completes the pair,
  // this hand first. Cancelling that tween therefore drops both completions.
  tweenAltra->SetOnComplete([this, altra] {
    AzioneCompletata(TipoAzione::Appenditi);
    altra->AzioneCompletata(TipoAzione::AppenditiSecondario);
  });
  // Stored in the other hand, so that its own next move cancels this tween.
  altra->tweenMovimento_ = std::move(tweenAltra);
}

void Mano::Shimmy(DirezioneShimmy direzione) {
  CancellaTweenMovimento();
  SvuotaCollider();
  LogMossa(" fa shimmy");
  ImpostazioniMano* imp = GetImpostazioniMano();
  PioloLasciato();
  if (giocatore) giocatore->CambiaStato(StatoGiocatore::Shimmy);
  if (manoGrafica) manoGrafica->SetStatoAnimazione(StatoAnimazione::IsShimmy, true, 1.0f / imp->velocitaShimmy);
  const float passo = direzione == DirezioneShimmy::Destra ? distanzaPioliX : -distanzaPioliX;
  // MuoviVerso handles only heights, so the sideways tween is built here. The target is relative
  // to the current x, with no snapping, so the hand ends on a column only if it started on one.
  TweenPtr tween = OrvelTween::MuoviX(this, GetTransform()->Position().x + passo, imp->velocitaShimmy);
  if (imp->curvaAnimazioneShimmy) tween->SetCurvaAnimazione(imp->curvaAnimazioneShimmy);
  tween->SetDelay(0.05f);
  tween->SetOnComplete([this] { AzioneCompletata(TipoAzione::Shimmy); });
  tweenMovimento_ = std::move(tween);
}

void Mano::Teletrasporta(int pioli, float /*coordinataPartenza*/) {
  CancellaTweenMovimento();
  SvuotaCollider();
  LogMossa(" teletrasporta");
  ImpostazioniMano* imp = GetImpostazioniMano();
  const float snap = CoordinataPioloPiuVicino();
  PioloLasciato();
  if (giocatore) giocatore->CambiaStato(StatoGiocatore::Teletrasportando);
  if (manoGrafica) manoGrafica->SetElettrizzato(true);
  // A second teleport cancels the scale tween of the first, whose completion would otherwise
  // switch off the electrified look in the middle of the new one.
  if (tweenScala_) tweenScala_->Cancella(true);
  // The effect lasts longer the farther the hand goes: 10 rungs give 10 * 0.05, half of the travel
  // time, and 20 rungs all of it.
  tweenScala_ = OrvelTween::Punch(this, Vector3(0.0f, 1.0f, 1.0f), pioli * 0.05f * imp->velocitaTeletrasporto,
                                  imp->curvaAnimazioneScalaTeletrasporto);
  tweenScala_->SetDelay(0.05f);
  // Tied to the scale tween and not to the movement: a new move cancels only the movement tween,
  // so the look is still switched off.
  tweenScala_->SetOnComplete([this] {
    if (manoGrafica) manoGrafica->SetElettrizzato(false);
  });
  MuoviVerso(snap + distanzaPioliY * pioli, imp->velocitaTeletrasporto, imp->curvaAnimazioneTeletrasporto, 0.05f,
             TipoAzione::Teletrasporto);
}

// Stops the burning but does not call PioloLasciato, so pioloCorrente is left as it was.
void Mano::Muori(TipoMorte tipoMorte) {
  CancellaTweenMovimento();
  SetBruciando(false);
  LogMossa(" muore");
  ImpostazioniMano* imp = GetImpostazioniMano();
  if (giocatore) giocatore->CambiaStato(StatoGiocatore::Morendo);
  SvuotaCollider();
  if (manoGrafica) {
    manoGrafica->SetAnimationSpeed(1.0f);
    manoGrafica->BloccaAnimazioni();
  }
  // An exploded hand stays where it is, with no tween and so no Morendo completion; only a fall
  // goes on to move the hand.
  if (tipoMorte == TipoMorte::Esploso) {
    if (manoGrafica) manoGrafica->SetStatoAnimazione(StatoAnimazione::IsMorendoEsploso, true);
    return;
  }
  if (manoGrafica) manoGrafica->SetStatoAnimazione(StatoAnimazione::IsMorendoCaduta, true);
  // 50 rungs down, never below the ground.
  const float fondo = std::max(0.0f, CoordinataPioloPiuVicino() - 50.0f * distanzaPioliY);
  MuoviVerso(fondo, imp->velocitaMorte, imp->curvaAnimazioneMorte, 0.05f, TipoAzione::Morendo);
}

// Sets no completion callback, so the end of this move does not reach AzioneCompletata.
void Mano::MuoviPerRinascita(float altezza, float durata) {
  CancellaTweenMovimento();
  ImpostazioniMano* imp = GetImpostazioniMano();
  TweenPtr tween = OrvelTween::MuoviY(this, altezza, durata);
  if (imp->curvaAnimazioneRinascita) tween->SetCurvaAnimazione(imp->curvaAnimazioneRinascita);
  tweenMovimento_ = std::move(tween);
}

void Mano::ScendiSeVivo(int pioli, float velocita) {
  // A death in the meantime owns the hands: a late step down would cut the
  // fall short and put a dead climber back to Idle.
  if (giocatore && giocatore->isMorto) return;
  Scendi(pioli, velocita);
}

// ---- the probe ----

Collider* Mano::PrendiColliderToccato() {
  // Emptied first so that no collider from an earlier probe remains behind the new hits. Only the
  // first hit is returned, however many are found.
  SvuotaCollider();
  const Transform* punto = puntoDiControlloAzioneFinita ? puntoDiControlloAzioneFinita : GetTransform();
  const int trovati = Physics::OverlapSphereNonAlloc(punto->Position(), raggioControlloAzioneFinita,
                                                     colliderAzioneFinita_.data(),
                                                     static_cast<int>(colliderAzioneFinita_.size()),
                                                     layerMaskControlloAzioneFinita);
  return trovati > 0 ? colliderAzioneFinita_[0] : nullptr;
}

// Searches upwards through the parents, so a collider on a child object still leads to its rung.
Piolo* Mano::PioloDelCollider(Collider* collider) {
  return collider ? collider->GetComponentInParent<Piolo>() : nullptr;
}

// ---- completion and rung contact ----

void Mano::AzioneCompletata(TipoAzione azione, bool nonContareCombo, bool canTapAttivo,
                            bool permettiDueManiSulloStessoPiolo) {
  // The tweens above call this on completion, so a cancelled move does not get here through them.
  contatti_->AzioneCompletata(azione, nonContareCombo, canTapAttivo, permettiDueManiSulloStessoPiolo);
}
// From here on the methods only forward: what a rung kind does to the hand is decided, and has to
// be changed, in ContattiMano.
void Mano::PioloToccato(Piolo* piolo) { contatti_->PioloToccato(piolo); }
void Mano::ToccaPioloElettrico(Piolo* piolo) { contatti_->ToccaPioloElettrico(piolo); }
void Mano::ToccaPioloSpezzato(Piolo* piolo) { contatti_->ToccaPioloSpezzato(piolo); }
void Mano::ToccaPioloMobile(Piolo* piolo) { contatti_->ToccaPioloMobile(piolo); }
void Mano::ToccaPioloMagnetico(Piolo* piolo) { contatti_->ToccaPioloMagnetico(piolo); }
void Mano::ToccaPioloGhiacciato(Piolo* piolo) { contatti_->ToccaPioloGhiacciato(piolo); }
void Mano::ToccaPioloIncandescente(Piolo* piolo) { contatti_->ToccaPioloIncandescente(piolo); }
void Mano::ToccaPioloSalterino(Piolo* piolo) { contatti_->ToccaPioloSalterino(piolo); }
void Mano::ToccaPioloRazzo(Piolo* piolo) { contatti_->ToccaPioloRazzo(piolo); }
void Mano::ToccaPioloTeletrasporto(Piolo* piolo) { contatti_->ToccaPioloTeletrasporto(piolo); }
void Mano::ToccaPioloInvertito(Piolo* piolo) { contatti_->ToccaPioloInvertito(piolo); }
void Mano::ToccaPioloSpinato(Piolo* piolo) { contatti_->ToccaPioloSpinato(piolo); }

}  // namespace vc
