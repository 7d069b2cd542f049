/*
 * Loads the option records, brings stored values into range, saves them and hands them to the
 * engine. Start runs a routine that loads after 0.1 s and applies after another 0.1 s. Loading
 * only fills the records: nothing reaches the engine until ApplicaImpostazioni runs.
 */
#include "shell/OpzioniManager.h"

#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/Log.h"
#include "framework/Accessibilita.h"
#include "render/Renderer.h"
#include "shell/Controller.h"
#include "shell/SaveManager.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
// The finite test comes first because clamping lets NaN through. 1.7 gives 1, -0.2 gives 0 and NaN
// gives 1.
float Volume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

void OpzioniManager::SetFpsMassimi(float fps) {
  // Clamped before the cast, since converting a float too large for int is undefined; the cast
  // truncates, so 59.9 gives 59.
  opzioniGrafiche.fpsMassimi = std::isfinite(fps) ? static_cast<int>(std::clamp(fps, -1.0f, 1000.0f)) : 60;
}

void OpzioniManager::Start() { StartRoutine(RoutineAvvio()); }

Routine OpzioniManager::RoutineAvvio() {
  co_await WaitRealtime{0.1f};
  AssicuraCaricate();
  co_await WaitRealtime{0.1f};
  ApplicaImpostazioni();
}

void OpzioniManager::AssicuraCaricate() {
  // Lets a caller have the options before the start-up routine gets here; whichever comes second
  // does not read the files again.
  if (!isCaricate) CaricaImpostazioni();
}

void OpzioniManager::CaricaImpostazioni() {
  // Set before the early return, so with saving disabled the defaults count as loaded too.
  isCaricate = true;
  if (Controller::salvataggioDisattivato) return;  // the defaults; the player's files stay untouched
  auto grafiche = SaveManager::Carica<OpzioniGrafiche>(OpzioniGrafiche::chiave, false, false);
  // A missing record keeps the pipeline's present anti-aliasing and render scale.
  OpzioniGrafiche predefinite;
  predefinite.renderScale = Renderer::RenderScale();
  opzioniGrafiche = grafiche.valore.value_or(predefinite);
  opzioniAudio = SaveManager::Carica<OpzioniAudio>(OpzioniAudio::chiave, false, false).valore.value_or(OpzioniAudio());
  opzioniVarie = SaveManager::Carica<OpzioniVarie>(OpzioniVarie::chiave, false, false).valore.value_or(OpzioniVarie());
  opzioniAccessibilita = SaveManager::Carica<OpzioniAccessibilita>(OpzioniAccessibilita::chiave, false, false)
                             .valore.value_or(OpzioniAccessibilita());
  // Stored values can be anything; the engine gets values in range.
  OpzioniGrafiche& g = opzioniGrafiche;
  if (g.fpsMassimi < 1 || g.fpsMassimi > 1000) g.fpsMassimi = 60;
  if (!std::isfinite(g.renderScale) || g.renderScale < 0.1f || g.renderScale > 2.0f) g.renderScale = 1.0f;
  opzioniAudio.volume = Volume(opzioniAudio.volume);
  opzioniAudio.volumeMusica = Volume(opzioniAudio.volumeMusica);
  opzioniAudio.volumeSFX = Volume(opzioniAudio.volumeSFX);
}

void OpzioniManager::SalvaImpostazioni() {
  if (Controller::salvataggioDisattivato) return;
  SaveManager::Salva(OpzioniGrafiche::chiave, opzioniGrafiche, false, false);
  SaveManager::Salva(OpzioniAudio::chiave, opzioniAudio, false, false);
  SaveManager::Salva(OpzioniVarie::chiave, opzioniVarie, false, false);
  SaveManager::Salva(OpzioniAccessibilita::chiave, opzioniAccessibilita, false, false);
}

void OpzioniManager::ApplicaImpostazioni() {
  Application::SetTargetFrameRate(opzioniGrafiche.fpsMassimi);
  Renderer::SetRenderScale(opzioniGrafiche.renderScale);
  AudioListener::SetVolume(opzioniAudio.volume);
  Accessibilita::movimentoRidotto = opzioniAccessibilita.movimentoRidotto;
  Accessibilita::pioliDaltonici = opzioniAccessibilita.pioliDaltonici;
  Accessibilita::testoGrande = opzioniAccessibilita.testoGrande;
  // Raised last, so listeners find the engine values and the accessibility flags already updated.
  eventoApplicaImpostazioni.Invoke();
}

}  // namespace vc
