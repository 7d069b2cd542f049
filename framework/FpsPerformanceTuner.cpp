/*
 * Averages the frame rate over windows of real time and runs a threshold's event when the average
 * changes band. Start sorts the thresholds and, with onStart, schedules Attiva, whose routine
 * feeds Misura frame by frame until ChiudiFinestra classifies the window with FasciaDi. Attiva and
 * Disattiva leave the band alone, so a restart compares with the last one measured. Thresholds
 * changed later need OrdinaEventi again.
 */
#include "framework/FpsPerformanceTuner.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace vc {

void FpsPerformanceTuner::Awake() {
  OrdinaEventi();
  fasciaAttuale = fasciaPrecedente = static_cast<int32_t>(listaEventi.size());
}

void FpsPerformanceTuner::Start() {
  // The entries may have been configured after Awake: sort them again and start at the top band.
  OrdinaEventi();
  fasciaAttuale = fasciaPrecedente = static_cast<int32_t>(listaEventi.size());
  if (onStart) StartRoutine(AvvioRitardato());
}

Routine FpsPerformanceTuner::AvvioRitardato() {
  co_await WaitRealtime{delayOnStart};
  Attiva();
}

void FpsPerformanceTuner::Attiva() {
  // Stopping the old routine first keeps two of them from counting the same frames.
  if (routine_) StopRoutine(routine_);
  timer_ = 0;
  frames_ = 0;
  routine_ = StartRoutine(Misurazione());
  isAttivo = true;
}

void FpsPerformanceTuner::Disattiva() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
  isAttivo = false;
}

void FpsPerformanceTuner::OrdinaEventi() {
  std::stable_sort(listaEventi.begin(), listaEventi.end(),
                   [](const EventoFPS& a, const EventoFPS& b) { return a.sogliaFPS < b.sogliaFPS; });
}

void FpsPerformanceTuner::AggiungiEvento() { listaEventi.emplace_back(); }

void FpsPerformanceTuner::ValidaEventi() {
  for (auto& e : listaEventi) e.erroreDuplicato = false;
  for (size_t i = 0; i < listaEventi.size(); ++i)
    for (size_t j = i + 1; j < listaEventi.size(); ++j)
      if (listaEventi[i].sogliaFPS == listaEventi[j].sogliaFPS) {
        listaEventi[i].erroreDuplicato = listaEventi[j].erroreDuplicato = true;
        return;
      }
}

// Picks the first threshold above the rate, hence the sorted order. With 30 and 60, a rate of 25
// gives 0, 45 gives 1 and 60 gives 2.
int32_t FpsPerformanceTuner::FasciaDi(float media) const {
  for (size_t i = 0; i < listaEventi.size(); ++i)
    if (media < static_cast<float>(listaEventi[i].sogliaFPS)) return static_cast<int32_t>(i);
  return static_cast<int32_t>(listaEventi.size());
}

Routine FpsPerformanceTuner::Misurazione() {
  for (;;) {
    co_await NextFrame{};
    Misura(static_cast<float>(Time::UnscaledDeltaTime()));
  }
}

void FpsPerformanceTuner::Misura(float dt) {
  // A negative or non-finite dt counts as a frame but adds no time, so timer_ stays finite.
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  ++frames_;
  timer_ += dt;
  // A window ends once it has lasted its time (and at least a moment, so its rate is defined).
  const double finestra = std::max(0.05, static_cast<double>(frequenzaInvocazioneEventi));
  if (timer_ > finestra) ChiudiFinestra();
}

void FpsPerformanceTuner::ChiudiFinestra() {
  const float media = static_cast<float>(frames_ / timer_);
  ultimaMedia = media;
  fasciaPrecedente = fasciaAttuale;
  fasciaAttuale = FasciaDi(media);
  // Dropping from band 2 to 0 runs entry 0's below event; climbing from 0 to 2 runs entry 1's
  // above event.
  if (fasciaAttuale < fasciaPrecedente) {
    listaEventi[static_cast<size_t>(fasciaAttuale)].ChiamaEventoSotto();
  } else if (fasciaAttuale > fasciaPrecedente) {
    listaEventi[static_cast<size_t>(fasciaAttuale - 1)].ChiamaEventoSopra();
  }
  timer_ = 0;
  frames_ = 0;
  eventoMisura.Invoke(media, fasciaAttuale);
}

}  // namespace vc
