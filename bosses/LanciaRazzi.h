// LanciaRazzi: the rocket launcher on one wrist watch. Every missile adds
// heat; at the threshold the launcher overheats and stays blocked until the
// heat has decayed to 0. A boss hand's snap plugs it for a while; firing a
// plugged launcher clogs it and makes it burst.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/AudioClip.h"
#include "core/Ambientazione.h"

#include <functional>
#include <memory>
#include <vector>

namespace vc {

class AudioSource;
class CurvaBezier;
class GameObject;
class IBersaglioPerMissile;
class Material;
class Missile;
class ParticleSystem;
class PoolSystem;
class SquashAndStretch;

class LanciaRazzi : public Component {
 public:
  using Azione = std::function<void()>;

  // ---- configuration (editor-set) ----
  float tempoCaricamento = 0.2f;
  float aumentoRiscaldamentoPerColpo = 0.3f;
  float sogliaRiscaldamento = 1.0f;
  float velocitaRaffreddamento = 1.0f;
  float velocitaRaffreddamentoSurriscaldato = 1.0f;
  Color coloreNormale = Color::Rgb(90, 96, 110);
  Color coloreSurriscaldato = Color::Rgb(255, 60, 30);
  GameObject* tappo = nullptr;
  ParticleSystem* particelleTappo = nullptr;
  ParticleSystem* particelleTappoScomparso = nullptr;
  Transform* cannone = nullptr;
  std::shared_ptr<Material> materialeCannone;  // the cannon's own copy, tinted by heat
  SquashAndStretch* squashCannone = nullptr;
  AudioClipPtr suonoEsplosione, suonoStappo, suonoScarico, suonoCaricaIngorgo;
  AudioSource* suonoAllarme = nullptr;
  ParticleSystem* particellaEsplosione = nullptr;
  ParticleSystem* particelleFumoRicarica = nullptr;
  Transform* puntoInizialeTraiettoria = nullptr;
  Transform* manigliaInizialeTraiettoria = nullptr;
  Transform* manigliaFinaleTraiettoria = nullptr;
  Transform* manigliaFinaleTraiettoriaSottacqua = nullptr;

  // ---- state ----
  float riscaldamento = 0.0f;
  bool isSurriscaldato = false;
  bool isLanciando = false;
  bool isTappato = false;
  PoolSystem* poolRazzi = nullptr;
  std::shared_ptr<CurvaBezier> curvaTraiettoria;
  std::vector<Missile*> listaMissili;
  int missiliLanciati = 0;
  float piccoRiscaldamento = 0.0f;  // the highest heat reached (run report)

  void Inizializza(PoolSystem* pool, Ambientazione ambientazione, std::vector<Missile*> missili);
  bool Lancia(IBersaglioPerMissile* bersaglio);
  void Tappa(float tempo);
  void Stappa();
  void Ingorga(Azione callback);
  void FermaTappo();  // the plug stays on: its routine is stopped
  Missile* PrendiRazzoDaPool(GameObject* oggetto) const;
  bool IsTappando() const { return isTappando_; }
  void Update() override;

 private:
  Routine RoutineLancia(IBersaglioPerMissile* bersaglio);
  Routine RoutineTappa(float tempo);
  Routine RoutineStappa();
  Routine RoutineIngorga(Azione callback);
  void ColoraCannone();

  bool isTappando_ = false;
  Transform* manigliaFinale_ = nullptr;
  RoutineHandle routineTappo_;
};

}  // namespace vc
