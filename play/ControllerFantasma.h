// ControllerFantasma: the ghost of the player's best race. In a Race it
// samples the climber's hands every RegistrazioneFantasma::passoCentesimi of
// the race clock; a victory that sets the weekday's record stores those
// samples as that weekday's ghost in the save record. When the save holds a
// ghost for today's race, two translucent hands replay it beside the
// climber's on the same clock, and at the finish the HUD line tells how far
// ahead of the ghost (or behind it) the run ended.
//
// It plugs into the run through ControllerLivello::eventiPartita: the level
// controller knows nothing of it.
#pragma once

#include "engine/Component.h"
#include "play/RegistrazioneFantasma.h"

#include <optional>
#include <string>
#include <vector>

namespace vc {

class ControllerLivello;
class Text;
class Transform;

class ControllerFantasma : public Component {
 public:
  // ---- configuration (the scene builder's) ----
  Transform* manoFantasmaSinistra = nullptr;  // the ghost's hands (hidden without a ghost)
  Transform* manoFantasmaDestra = nullptr;
  Text* scrittaDistacco = nullptr;            // the HUD line at the finish

  // Subscribes to the run's events (the scene builder calls it once).
  void Inizializza(ControllerLivello* controller);
  // At the level's start: a race loads today's ghost and samples afresh.
  void Prepara();
  void LateUpdate() override;  // after the clock and the hands have moved this frame

  // The ghost loaded for this race (empty: none).
  const std::vector<CampioneFantasma>& Fantasma() const { return fantasma_; }
  int TempoFantasma() const { return tempoFantasma_; }  // hundredths; 0 without a ghost
  // What this run has sampled so far.
  const std::vector<CampioneFantasma>& Registrati() const { return registrati_; }
  // At the finish against a ghost: the ghost's time minus this run's, in
  // hundredths (positive: ahead of it); none before the finish or without one.
  std::optional<int> DistaccoCentesimi() const { return distacco_; }
  // The HUD's text of a gap: "-0:00.45" ahead by 0.45 s, "+1:05.20" behind by 65.2 s.
  static std::string TestoDistacco(int centesimi);

  // The race's day's ghost from the save record (at the run's start).
  void CaricaFantasma();

 private:
  void Campiona();
  void MuoviFantasma();
  void Vittoria();
  CampioneFantasma Attuale() const;

  Ref<ControllerLivello> livello_;
  std::vector<CampioneFantasma> fantasma_;
  int passoFantasma_ = RegistrazioneFantasma::passoCentesimi;
  int tempoFantasma_ = 0;
  std::vector<CampioneFantasma> registrati_;
  bool isRegistrabile_ = true;  // false once a sample fell outside the stored form
  std::optional<int> distacco_;
};

}  // namespace vc
