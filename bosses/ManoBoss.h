// ManoBoss: one giant hand of the boss. On its turns it shoots bursts of
// projectiles at one of the climber's hands, snaps its fingers to plug the
// climber's launcher on the opposite wrist, or rests; missiles take its lives.
#pragma once

#include "bosses/IBersaglioPerMissile.h"
#include "bosses/TipoAzioneBoss.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/Direzione.h"

#include <vector>

namespace vc {

class Boss;
class GameObject;
class Mano;
class ManoGrafica;
class Muovi;
class ParticleSystem;
class PoolSystem;
class ProiettileBoss;
class Transform;

// The boss side drives the actions, while missiles see the hand only through IBersaglioPerMissile.
// The raw pointers are borrowed: nothing in this class deletes them.
class ManoBoss : public Component, public IBersaglioPerMissile {
 public:
  // ---- configuration (scene-set) ----
  ManoGrafica* manoGrafica = nullptr;
  Muovi* scriptMovimento = nullptr;
  PoolSystem* poolProiettili = nullptr;
  Transform* posizioneSpawnProiettile = nullptr;
  ParticleSystem* particellaSparo = nullptr;
  ParticleSystem* particellaTappa = nullptr;
  AudioClipPtr suonoSparo, suonoColpita, suonoSnap, suonoTappo, suonoMorte;
  // Where missiles aim; when null, the hand's own transform is used.
  Transform* posizioneColpitoDaMissile = nullptr;

  // ---- state ----
  int vitaMassima = 1;
  int vita = 1;
  Direzione direzione = Direzione::Right;
  // May be null: timings then fall back to fixed values, and no action is chosen automatically.
  Boss* boss = nullptr;
  // What the projectiles fly at; left empty when Inizializza gets no target hand.
  Ref<Transform> bersaglioProiettili;
  // Pointers into the pool's objects, empty until the pool reports that it is ready.
  std::vector<ProiettileBoss*> listaProiettili;
  bool poolProiettiliInizializzato = false;
  // While this is set, only the missile recorded in missileCheMiBersaglia can score a hit; when it
  // is clear, any missile aimed here does.
  bool bersagliato = false;
  Missile* missileCheMiBersaglia = nullptr;
  // True for about one frame at the start of death, whereas isMorto stays set until Inizializza
  // runs again.
  bool isMorendo = false;
  bool isMorto = false;
  bool isAzioneInCorso = false;
  // Starts true on the left hand and false on the right, so the two begin out of step, and flips
  // at each automatic choice.
  bool azioneDispari = false;
  TipoAzioneBoss ultimaAzione = TipoAzioneBoss::Aspetta;
  // Counts actions that ran to their end; one replaced or cut short by death is not added.
  int azioniCompiute = 0;
  float tempoAzione = 0.0f;  // s since the action under way began

  void Update() override;

  void Inizializza(Boss* boss, Mano* manoBersaglio, Direzione direzione);
  void Entra();
  // Makes the first choice without looking at boss->CPU; that flag decides only whether further
  // choices follow.
  void IniziaCPU() { ScegliProssimaAzione(); }
  void ScegliProssimaAzione();
  // With false the hand goes idle when the action ends, and the caller must start the next one.
  void Aspetta(bool eseguiAutomaticamenteAzioneDopo = true);
  void Spara(int colpi = 1, bool eseguiAutomaticamenteAzioneDopo = true);
  void Tappa(bool eseguiAutomaticamenteAzioneDopo = true);
  void AzioneConclusa(TipoAzioneBoss azione);
  ProiettileBoss* PrendiProiettile(GameObject* oggetto) const;
  void PrendiDanno();
  void Muori();
  bool IsSinistra() const { return direzione == Direzione::Left; }

  void ColpitoDalMissile(Missile* missile) override;
  Transform* PrendiTransform() const override;
  bool Bersagliato() const override { return bersagliato; }
  void SetBersagliato(bool valore) override { bersagliato = valore; }
  Missile* MissileCheMiBersaglia() const override { return missileCheMiBersaglia; }
  void SetMissileCheMiBersaglia(Missile* missile) override { missileCheMiBersaglia = missile; }
  bool IsVivo() const override { return !isMorto; }

 private:
  void AvviaAzione(Routine routine);
  void PoolPronto();
  Routine RoutineAspetta(bool dopo);
  Routine RoutineSpara(int colpi, bool dopo);
  Routine RoutineTappa(bool dopo);
  Routine RoutineAzioneConclusa();
  Routine RoutineMuori();

  // Holds the current action or the pause after it; the death routine is kept out of it.
  RoutineHandle routineAzione_;
};

}  // namespace vc
