// BotScalatore: a player that climbs a level by itself, for the content
// checks and `verticora --headless --bot`. It plays through the same input
// as a person — taps, swipes and presses on the screen (DitoVirtuale) — and
// obeys the same rules, because the game applies them.
//
// Before every frame it looks at the play scene as a player looks at the
// screen: the climber's hands and their state, the rungs ahead (kind, side,
// and the live state of the timed ones: electric on or off, where the spikes
// are, whether a rung is moving) and an open tutorial card. From the rungs it
// can see it plans which hand must close on which rung (PianoScalata) and
// takes the first step of the best plan when that step is safe now: it waits
// for an electric rung to go dark or the spikes to move to the other side,
// it swaps hands ahead of a one-sided rung, hangs on during a jump whose
// landing is bad (or, near the end of the combo window, to keep the combo),
// and jumps off a rocket where it will come down on rungs. A tutorial card is
// answered with the gesture it shows.
//
// It knows what a player who has seen the level once knows: a ghost rung's
// piece shows only when the climber is next to it, too late to choose a hand,
// so the bot reads the piece from the rung itself.
#pragma once

#include "core/TipoMano.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tools/bot/BotBoss.h"
#include "tools/bot/DitoVirtuale.h"
#include "tools/bot/PianoScalata.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace vc {

class ControllerLivello;
class EditorLivelli;
class Giocatore;
class Mano;
class Piolo;

class BotScalatore {
 public:
  struct Opzioni {
    // Slots above the higher hand the bot reads (about one screen): a teleport from the rung over
    // the higher hand lands both hands up to 21 slots above it, in view.
    int pioliVisibili = 22;
    DitoVirtuale::Via via = DitoVirtuale::Via::Tocchi;
    bool appendiPerCombo = true;         // hang on near the end of the combo window during a long jump
    float secondiMassimiSenzaMosse = 20;  // real seconds with no possible move before giving up
    bool traccia = false;                  // log every decision ("BOT: …")
  };

  enum class Esito { InCorso, Vinto, Morto, Bloccato };

  struct Rapporto {
    Esito esito = Esito::InCorso;
    std::string motivo;     // why it stopped, when it did not win
    float tempo = 0.0f;     // the level clock, s
    int stelle = 0;         // Story: 1 … 4 once won
    int tempoRace = 0;      // Race: hundredths once won
    int pioloMassimo = 0;   // the highest slot a hand held
    int salite = 0, scambi = 0, appesi = 0, saltiDalRazzo = 0, tutorial = 0;
    float secondiAttesa = 0.0f;  // s spent waiting for a timed rung
    int comboCompletate = 0, comboInterrotte = 0;
    // Arcade: the run has no top, so it is told by how far it got.
    bool arcade = false;
    int metri = 0;              // rungs climbed (the run's distance)
    int checkpoint = 0;         // balloons popped
    int cambiAmbientazione = 0; // environment changes seen
    std::vector<std::string> ambientazioni;  // the environments met, in order, the first included
    float difficolta = 0.0f;    // the difficulty reached, 0 … 1
  };

  BotScalatore() : BotScalatore(Opzioni{}) {}
  explicit BotScalatore(const Opzioni& opzioni);

  // One look and one decision; call before each engine frame with its step (s).
  void Passo(float dt);
  bool Finito() const { return rapporto_.esito != Esito::InCorso; }
  const Rapporto& GetRapporto() const { return rapporto_; }
  void CompilaRapporto(Json& sezione) const;
  // Reads the run's last state (distance, game time) once the loop is over: the
  // frames after the bot stopped still count, as the report's climb section does.
  void Concludi() { OsservaArcade(); }
  static const char* NomeEsito(Esito esito);

 private:
  bool TrovaScena();
  void LeggiScala();
  void CostruisciPiano(int da, int orizzonte);
  void DecidiSulPiolo(float dt);
  void DecidiInVolo();
  void DecidiSulRazzo();
  void RispondiTutorial();
  void Termina(Esito esito, const std::string& motivo);
  void Traccia(const std::string& testo) const;
  void GestoFatto();
  void OsservaArcade();

  bool SaliSicuro(bool urgente) const;
  bool ScambioSicuro(bool urgente) const;
  bool AtterraggioPossibile(Mano* mano, int slot, float traSecondi) const;
  bool ManiFerme() const;
  bool Urgente() const;  // a hand has burnt for almost as long as it may
  int Slot(const Mano* mano) const;
  StatoMani Stato() const;
  Vector3 VelocitaPiolo(const Piolo* piolo) const;
  Piolo* PioloA(int slot) const;
  float TempoSalita() const;    // s from a tap to the hand closing on its rung
  float DurataScambio() const;  // s from a swipe to both hands holding again
  Vector2 PuntoTap();

  Opzioni opzioni_;
  DitoVirtuale dito_;
  Rapporto rapporto_;
  Ref<ControllerLivello> controller_;
  Ref<Giocatore> giocatore_;
  Ref<EditorLivelli> editor_;

  PianoScalata piano_;
  BotBoss botBoss_;
  std::vector<Casella> caselle_;
  std::vector<Piolo*> pioli_;  // by slot, from basePioli_
  int basePioli_ = 0;          // the slot of caselle_[0] and pioli_[0]
  struct Visto {
    Piolo* piolo;
    int slot;
  };
  std::vector<Visto> visti_;  // this frame's rungs, in the container's order
  std::unordered_map<const Piolo*, Vector3> posizioni_;  // positions of the moving rungs seen this frame
  std::unordered_map<const Piolo*, Vector3> posizioniPrima_;  // … and last frame
  std::unordered_map<const Piolo*, Vector3> velocita_;
  float dt_ = 1.0f / 60.0f;
  int mortiViste_ = 0;        // the controller's deaths already seen when the climber last fell
  float attesaMorte_ = 0.0f;  // game seconds waited for the controller to count this fall
  float latenza_ = 0.05f;        // s from a gesture's first event to the climber's move
  float attesaGesto_ = -1.0f;    // s since the last climbing tap, while its move has not started
  float tempoInVolo_ = 0.0f;     // s since the jump under way began
  float senzaMosse_ = 0.0f;      // real s with no possible move
  // After a gesture the bot waits until it sees its effect (the climber leaves
  // the state it was in, or a card closes), at most this many seconds: input
  // reaches the game a frame or two after the finger lifts.
  float attesaEffetto_ = 0.0f;
  int statoAlGesto_ = -1;
  bool tutorialAlGesto_ = false;
  int puntoTap_ = 0;

  // The jump under way: who jumped from where, and the natural landing.
  bool inVolo_ = false;
  bool saltoDalRazzo_ = false;
  TipoMano manoSaltatrice_ = TipoMano::Sinistra;
  int atterraggio_ = 0;  // slot of the jumping hand's natural landing; the other lands one above
  int razzo_ = -1;       // the rocket's slot during a ride
  StatoMani ultimoStato_;
  int ultimoStatoGiocatore_ = 0;
  bool palloncinoInPop_ = false;  // Arcade: the balloon was popping at the last look
};

}  // namespace vc
