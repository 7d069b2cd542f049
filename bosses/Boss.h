// Boss: the two giant hands that end a boss level. It turns the level's boss
// difficulty into timings and lives, brings the hands in, runs the scripted
// boss tutorial (missile hits 1, 7 and 12), kills the climber when a
// projectile gets through and ends the fight when both hands are dead.
//
// Boss sits below the level controller: what it needs of the level (the
// climber, the level's switches, the environment, the two tutorial cards) is
// handed to Inizializza.
#pragma once

#include "bosses/ParametriDifficoltaBoss.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/Direzione.h"
#include "ladder/VariabiliLivello.h"
#include "core/Ambientazione.h"

#include <functional>

namespace vc {

class Giocatore;
class ManoBoss;
struct Template;

class Boss : public Component {
 public:
  using Azione = std::function<void()>;

  // What the level gives the fight when it starts.
  struct Contesto {
    Giocatore* giocatore = nullptr;
    VariabiliLivello variabili;
    Ambientazione ambientazione = Ambientazione::Cielo;
    Azione tutorialBreakEnergySphere;  // shows that card
    Azione tutorialDontTapToExplode;   // shows that card
  };

  // ---- configuration (scene-set) ----
  const Template* modelloMano = nullptr;  // the right hand's template; the left is an instance of it
  ParametriDifficoltaBoss parametriDifficolta;

  // ---- state ----
  bool isTutorial = false;
  bool CPU = false;
  int colpiRicevuti = 0;
  float difficolta = 0.0f;
  Ref<ManoBoss> manoDestra;
  Ref<ManoBoss> manoSinistra;
  Ref<Giocatore> giocatore;
  VariabiliLivello variabili;
  Ambientazione ambientazione = Ambientazione::Cielo;
  bool finito = false;  // both hands are dead
  // Counts for the run report.
  int proiettiliSparati = 0;
  int proiettiliArrivati = 0;
  int proiettiliRotti = 0;
  int tappi = 0;

  void Inizializza(const Contesto& contesto);
  void OnDestroy() override;
  void CompilaRapporto(Json& sezione) const;  // the run report's "boss" section
  void ImpostaDifficolta(float nuovaDifficolta);
  void AggiornaDifficolta() { ImpostaDifficolta(difficolta); }
  void Entra(float delay = 1.0f);
  void ColpisciGiocatoreConProiettile(Direzione direzione);
  void ManoColpita(ManoBoss* mano);
  void ManoMorta();
  void TutorialBreakEnergySphere();
  void TutorialDontTap();

  // The hand of a side that lives on after the hit being counted on `colpita`,
  // or the other one; none when neither does.
  ManoBoss* ManoViva(bool preferisciDestra, const ManoBoss* colpita = nullptr) const;
  static bool SopravviveAlColpo(const ManoBoss* mano, const ManoBoss* colpita);

 private:
  Routine RoutineEntra(float delay);
  Routine RoutineBreakEnergySphere();
  Routine RoutineDontTap();

  Azione tutorialBreakEnergySphere_;
  Azione tutorialDontTapToExplode_;
  Ref<ManoBoss> manoTutorial_;  // the hand that acts out the coming lesson
};

}  // namespace vc
