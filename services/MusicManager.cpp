/*
 * Moves one audio source between playing, paused and stopped by means of coroutines. The playback
 * operations build a routine and hand it to AvviaPlayback, whose single slot keeps two of them
 * from driving the source together. ImpostaVolumeMassimo runs in routineVolume instead and leaves
 * the source alone while isAzioneInCorso is set. A track change chains the stop and play routines.
 * The clip on the source tells whether there is a track; Awake has to create that source before an
 * operation can make sound.
 */
#include "services/MusicManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/OrvelTween.h"

#include <algorithm>
#include <cmath>

namespace vc {

void MusicManager::Awake() {
  audioSource = GetGameObject()->AddComponent<AudioSource>();
  audioSource->SetLoop(true);
  audioSource->SetPlayOnAwake(false);
  audioSource->SetVolume(0);
}

void MusicManager::AvviaPlayback(Routine routine) {
  FermaRoutinePlayback();
  // The stopped routine's fade would keep moving the volume under the new one.
  if (audioSource) OrvelTween::Cancella(audioSource, Tween::TipoTween::Audio);
  routinePlayback = StartRoutine(std::move(routine));
}

// Clearing the handle makes a second call do nothing. The stopped routine goes no further, so the
// callback it was given is not called.
void MusicManager::FermaRoutinePlayback() {
  if (routinePlayback) StopRoutine(routinePlayback);
  routinePlayback = {};
}

// Starts the fade and returns at once. A routine that must act when the fade ends waits for the
// same duration itself, so the two lengths have to stay equal.
void MusicManager::Dissolvi(float volume, float durata) {
  if (!audioSource) return;
  OrvelTween::Audio(audioSource, volume, durata)->SetIgnoreTimeScale(true)->SetCancellaTweenSimili(true);
}

void MusicManager::Play(const std::string& nomeTraccia, float durataFadeIn, Callback callbackCompletata) {
  AvviaPlayback(RoutinePlay(nomeTraccia, durataFadeIn, std::move(callbackCompletata)));
}

void MusicManager::Stop(float durataFadeOut, bool chiamaGarbageCollector, Callback callbackCompletata) {
  AvviaPlayback(RoutineStop(durataFadeOut, chiamaGarbageCollector, std::move(callbackCompletata)));
}

void MusicManager::Pausa(float durataFade, Callback callbackCompletata) {
  AvviaPlayback(RoutinePausa(durataFade, std::move(callbackCompletata)));
}

void MusicManager::Riprendi(float durataFade, Callback callbackCompletata) {
  AvviaPlayback(RoutineRiprendi(durataFade, std::move(callbackCompletata)));
}

// RoutineStop sets isPaused too, so a toggle after a stop takes the resume branch.
void MusicManager::TogglePausa(float durataFade, Callback callbackCompletata) {
  if (isPaused) Riprendi(durataFade, std::move(callbackCompletata));
  else Pausa(durataFade, std::move(callbackCompletata));
}

void MusicManager::CambiaTraccia(const std::string& nomeTraccia, float durataFadeOut, float durataFadeIn,
                                 bool chiamaGarbageCollector, Callback callbackCompletata) {
  AvviaPlayback(RoutineCambiaTraccia(nomeTraccia, durataFadeOut, durataFadeIn, chiamaGarbageCollector,
                                     std::move(callbackCompletata)));
}

void MusicManager::ImpostaVolumeMassimo(float volume, float durataTransizione, Callback callbackCompletata) {
  // NaN is tested first because std::clamp would hand it back unchanged; 1.4 becomes 1. The value
  // is stored before the routine starts, so a play still loading its clip will rise to the new
  // maximum.
  volumeMassimo = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (routineVolume) StopRoutine(routineVolume);
  routineVolume = StartRoutine(RoutineVolume(durataTransizione, std::move(callbackCompletata)));
}

// This setter and the next write both flags as opposites. Both are false only until one of them is
// first called.
void MusicManager::SetIsPaused(bool valore) {
  isPaused = valore;
  isPlaying = !valore;
}

void MusicManager::SetIsPlaying(bool valore) {
  isPlaying = valore;
  isPaused = !valore;
}

// The name is taken by value because the coroutine outlives the call that made it; a reference
// could dangle after the first wait.
Routine MusicManager::RoutinePlay(std::string nomeTraccia, float durataFadeIn, Callback callback) {
  isAzioneInCorso = true;
  richiestaCaricamentoRisorsa = AudioClips::LoadAsync(nomeTraccia);
  while (!richiestaCaricamentoRisorsa->IsDone()) co_await NextFrame{};
  AudioClipPtr clip = richiestaCaricamentoRisorsa->Clip();
  // A missing track leaves the source and the flags as they were.
  if (!clip) {
    vc::Debug::LogWarning("MUSIC MANAGER: Traccia non trovata: " + nomeTraccia);
  } else if (audioSource) {
    SetIsPlaying(true);
    audioSource->SetClip(clip);
    audioSource->Play();
    if (durataFadeIn == 0) {
      audioSource->SetVolume(volumeMassimo);
    } else {
      // The fade starts from the source's present volume. With a maximum of 0.5 and a duration of
      // 2, it reaches 0.5 after two real seconds, and then the callback runs.
      Dissolvi(volumeMassimo, durataFadeIn);
      co_await WaitRealtime{durataFadeIn};
    }
  }
  // Runs after a failed load as well, so a caller waiting for it is not left hanging.
  // isAzioneInCorso is still true inside it.
  if (callback) callback();
  isAzioneInCorso = false;
}

Routine MusicManager::RoutineStop(float durataFadeOut, bool chiamaGarbageCollector, Callback callback) {
  isAzioneInCorso = true;
  // The fade has to finish before the source stops, or the music would be cut off.
  if (durataFadeOut != 0) {
    Dissolvi(0, durataFadeOut);
    co_await WaitRealtime{durataFadeOut};
  }
  if (audioSource) {
    audioSource->Stop();
    // RoutineVolume and RoutineCambiaTraccia take an empty clip to mean that no track is present.
    audioSource->SetClip(nullptr);
  }
  // During a track change this releases the old track's request; the new one is held by the
  // caller's own pointer.
  if (chiamaGarbageCollector) richiestaCaricamentoRisorsa.reset();
  SetIsPaused(true);
  if (callback) callback();
  isAzioneInCorso = false;
}

Routine MusicManager::RoutinePausa(float durataFade, Callback callback) {
  isAzioneInCorso = true;
  if (durataFade != 0) {
    Dissolvi(0, durataFade);
    co_await WaitRealtime{durataFade};
  }
  // Unlike a stop, this keeps the clip on the source for RoutineRiprendi.
  if (audioSource) audioSource->Pause();
  SetIsPaused(true);
  if (callback) callback();
  isAzioneInCorso = false;
}

Routine MusicManager::RoutineRiprendi(float durataFade, Callback callback) {
  isAzioneInCorso = true;
  // Resumes before the fade, so that the rise in volume can be heard.
  if (audioSource) audioSource->UnPause();
  SetIsPlaying(true);
  if (durataFade != 0) {
    Dissolvi(volumeMassimo, durataFade);
    co_await WaitRealtime{durataFade};
  }
  if (callback) callback();
  isAzioneInCorso = false;
}

Routine MusicManager::RoutineCambiaTraccia(std::string nomeTraccia, float durataFadeOut, float durataFadeIn,
                                           bool chiamaGarbageCollector, Callback callback) {
  isAzioneInCorso = true;
  // The new track starts loading now, so it is (mostly) made while the old one
  // fades out; the play below joins this load instead of starting its own.
  std::shared_ptr<AudioClipRequest> anticipo = AudioClips::LoadAsync(nomeTraccia);
  // With no clip there is nothing to fade, so the fade-out wait is skipped. The inner routines get
  // empty callbacks, which leaves the caller's to run once, after the new track's fade-in.
  if (audioSource && audioSource->Clip()) co_await RoutineStop(durataFadeOut, chiamaGarbageCollector, {});
  co_await RoutinePlay(std::move(nomeTraccia), durataFadeIn, {});
  if (callback) callback();
  isAzioneInCorso = false;
}

Routine MusicManager::RoutineVolume(float durata, Callback callback) {
  // A running playback action keeps control of the volume, and a paused or stopped source is not
  // touched; the stored maximum serves the next play.
  if (!isAzioneInCorso && isPlaying && !isPaused && audioSource && audioSource->Clip()) {
    // A fade still running would overwrite the volume set directly below.
    OrvelTween::Cancella(audioSource, Tween::TipoTween::Audio);
    if (durata == 0) {
      audioSource->SetVolume(volumeMassimo);
    } else {
      Dissolvi(volumeMassimo, durata);
      co_await WaitRealtime{durata};
    }
  }
  if (callback) callback();
  co_return;
}

void MusicManager::DebugPlay() { Play(debug.nomeTraccia); }
void MusicManager::DebugStop() { Stop(0, true); }
void MusicManager::DebugPausa() { Pausa(); }
void MusicManager::DebugRiprendi() { Riprendi(); }
void MusicManager::DebugImpostaVolume() { ImpostaVolumeMassimo(debug.volumeDaImpostare); }
void MusicManager::DebugCambiaTraccia() {
  // One duration serves both fades: with 2, a change from a playing track takes at least four
  // seconds.
  CambiaTraccia(debug.nomeTracciaSuccessiva, debug.durataTransizione, debug.durataTransizione, true);
}

}  // namespace vc
