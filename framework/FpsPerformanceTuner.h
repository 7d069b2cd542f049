// FpsPerformanceTuner: measures the frame rate over windows of a few seconds
// of real time and, when the measured rate moves to another band of its
// thresholds, runs that boundary's event (below-event moving down, above-event
// moving up; one event per change, however many bands were crossed). Band i
// of n sorted thresholds means below threshold i and not below threshold
// i − 1; band n means at or above every threshold. The window's rate is its
// frames over its real time (a true average: no added frame, and zero-length
// frames cannot divide by zero).
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace vc {

class FpsPerformanceTuner : public Component {
 public:
  struct EventoFPS {
    int32_t sogliaFPS = 30;
    EventList<> eventoSottoFPS;
    EventList<> eventoSopraFPS;
    bool erroreDuplicato = false;
    void ChiamaEventoSotto() { eventoSottoFPS.Invoke(); }
    void ChiamaEventoSopra() { eventoSopraFPS.Invoke(); }
  };

  bool onStart = true;
  float delayOnStart = 1;
  float frequenzaInvocazioneEventi = 3;
  int32_t fasciaAttuale = 0;
  std::vector<EventoFPS> listaEventi;
  bool isAttivo = false;

  // Told after each window: the measured average and the band it falls in.
  EventList<float, int32_t> eventoMisura;
  float ultimaMedia = 0;

  void Awake() override;
  void Start() override;
  void Attiva();
  void Disattiva();
  void OrdinaEventi();
  void AggiungiEvento();
  // Editor validation: marks both entries of the first pair with equal thresholds.
  void ValidaEventi();
  // The band of a rate for the current (sorted) thresholds.
  int32_t FasciaDi(float media) const;
  // One frame of real time `dt` (the measuring routine calls it; tests may too).
  void Misura(float dt);

 private:
  Routine AvvioRitardato();
  Routine Misurazione();
  void ChiudiFinestra();

  int32_t fasciaPrecedente = 0;
  RoutineHandle routine_{};
  double timer_ = 0;
  int64_t frames_ = 0;
};

}  // namespace vc
