// The spiked rung: its spikes switch side every sogliaCambiaSpine seconds of
// level time (the record's fase sets the start of the cycle); the first touch
// retracts them for good, and a hand on the side that was out is hurt.
#pragma once

#include "framework/CurvaAnimazione.h"
#include "ladder/Modulo.h"

#include <cstdint>
#include <vector>

namespace vc {

class AudioSource;
class GameObject;
class ParticleSystem;
class Rotazione;

class ModuloSpinato : public Modulo {
 public:
  enum class Lato : int32_t { Sinistra = 0, Destra = 1 };

  float sogliaCambiaSpine = 2.0f;   // seconds between side changes
  float velocitaAnimazione = 0.4f;  // seconds of a spike's scale tween
  AudioSource* suonoSpine = nullptr;
  Rotazione* rotazione = nullptr;
  ParticleSystem* particelle = nullptr;
  CurvaPtr curvaAnimazioneEntrata;
  CurvaPtr curvaAnimazioneUscita;
  std::vector<GameObject*> spineDestra;
  std::vector<GameObject*> spineSinistra;
  bool toccato = false;
  float timer = 0.0f;               // seconds into the current side
  Lato latoSpinato = Lato::Sinistra;  // the side whose spikes are out

  // timer = fase × sogliaCambiaSpine.
  void Inizializza(Piolo* piolo) override;
  // The side cycle; still once touched or while obstacles are paused.
  void Aggiorna() override;
  // Records the touch: rotation stops, both sides retract, latoSpinato kept.
  void Toccato();
  bool IsDestra() const { return latoSpinato == Lato::Destra; }
  bool IsSinistra() const { return latoSpinato == Lato::Sinistra; }

 private:
  void Ritrai(Lato lato);
  void Estrai(Lato lato);
};

}  // namespace vc
