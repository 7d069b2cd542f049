// Interfaccia: the play screen's overlay. The climber drives the combo group
// (number, "combo" label, timer bar, shaker) and the rage label and particles;
// the level controller starts it and hands it the death, the respawn and the
// victory. A top group (the home button and its companions) comes in when the
// player has not touched the screen for sogliaTempoIdlePulsanteHome seconds
// of play, unless the combo group is up; any touch on the play area hides it
// and restarts the count.
//
// Three full-screen fades frame a run: the start fade leaves after a scene
// reload (the screen comes in from black), the death fade covers the screen
// before the level restarts (story, race) or the arcade result opens, and the
// victory fade covers it before the result screen. The waits of those
// hand-overs are real time, so they run whatever the time scale.
//
// Screens are opened through `apriMenu` (the menu router when there is one).
// With nobody listening, the play overlay simply gives way to the post-game
// overlay, which holds whatever stands in for the result screens.
#pragma once

#include "core/CausaMorte.h"
#include "engine/Math.h"

#include "core/TipoMenu.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace vc {

class ILivelloHud;
class GameObject;
class ParticleSystem;
class RectTransform;
class Shaker;
class Text;
class Transform;
class Transizione;

class Interfaccia : public Component {
 public:
  // ---- configuration (editor-set) ----
  float sogliaTempoIdlePulsanteHome = 3.0f;          // s without a touch before the top group appears
  float emissioneMassimaParticelleRageMode = 50.0f;  // particles per second at a full combo bar
  GameObject* bloccoGioco = nullptr;                 // the play overlay
  GameObject* bloccoPostGioco = nullptr;             // the post-game overlay
  // A result screen opened over the play view (the scene's `apriMenu` handler sets it): the HUD's
  // own stand-in result stays hidden, or its medal and button would show round the screen's panels.
  bool isSchermataRisultato = false;
  ILivelloHud* controllerLivello = nullptr;
  Transizione* gruppoCombo = nullptr;
  Shaker* shakerCombo = nullptr;  // shakes the combo group; its constant intensity follows the combo
  Text* scrittaCombo = nullptr;
  Transform* labelCombo = nullptr;
  Transizione* labelComboTransizione = nullptr;
  Transform* labelRage = nullptr;
  Transform* barraCombo = nullptr;  // the combo timer bar, scaled along X
  Transizione* faderMorte = nullptr;
  Transizione* faderVinto = nullptr;
  Transizione* faderIniziale = nullptr;
  ParticleSystem* particelleCombo = nullptr;
  ParticleSystem* particelleRageMode = nullptr;
  ParticleSystem* particelleEntraRageMode = nullptr;
  GameObject* gruppoInAlto = nullptr;
  // The information line at the top, clear of the climbing lane: story level and
  // progress, arcade metres and best, race time.
  Text* scrittaInfo = nullptr;          // the metres or the time, in the middle
  Text* scrittaLivello = nullptr;       // the story level's number, right of its label
  GameObject* etichettaLivello = nullptr;   // "LEVEL" (story)
  GameObject* gruppoRecord = nullptr;   // "BEST" and the best distance (arcade)
  Text* scrittaRecord = nullptr;        // the best distance
  GameObject* barraProgresso = nullptr;     // story: the ladder's length...
  Transform* riempimentoProgresso = nullptr;  // ...climbed so far, scaled along X
  Transform* marcatoreProgresso = nullptr;    // the climber's dot on it
  float larghezzaProgresso = 0.0f;            // canvas units
  // The death's cause by the hands: a badge with one word per cause (in CausaMorte's order),
  // drawn over the death fade so it stays readable until the level restarts or the result opens.
  RectTransform* gruppoCausaMorte = nullptr;
  GameObject* scritteCausaMorte[kCauseMorte] = {};
  // Opens a screen (the post-game screens); the menu router binds it.
  EventList<TipoMenu> apriMenu;

  // ---- state ----
  bool inizializzato = false;
  float timerIdle = 0.0f;  // s since the last touch
  bool isPassaggioInCorso = false;  // a death or victory hand-over is running

  // ---- lifecycle ----
  void Awake() override;
  void Update() override;

  void Inizializza(bool scenaResettata = false);
  void TouchablePremuto();
  void NascondiGruppoInAlto();
  void MostraGruppoInAlto();

  // ---- combo (the climber) ----
  void AppariGruppoCombo();
  void ScompariGruppoCombo(bool immediato = false);
  void EseguiCombo();
  void AggiornaBarraCombo(float percentuale);
  void AggiornaParticelleRageMode(float percentuale);
  void ScriviCombo(int valore);
  void EntraInRageMode();
  void InterrompiRageMode();

  // ---- run hand-overs (the level controller) ----
  void Rinasci();
  void Muori();
  void Vinto();
  // Shows the cause's word over `puntoMondo` (the hands), kept inside the safe area.
  void MostraCausaMorte(CausaMorte causa, const Vector3& puntoMondo);

 private:
  Routine RoutineMorte();
  Routine RoutineVittoria();
  void ApriMenu(TipoMenu menu);
  void PassaAlPostGioco();
  bool IsInGioco() const;  // the climber alive and the level not won
  bool IsRageMode() const;
  void AggiornaInfo();
  int infoMostrata_ = -1;    // the number last written (level, metres or hundredths)
  int recordMostrato_ = -1;  // the best distance last written
};

}  // namespace vc
