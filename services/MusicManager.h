// MusicManager: plays one looping music track at a time on its own audio
// source (looping, silent until a track fades in), with fades for play,
// stop, pause, resume and track change, under the maximum volume the music
// option sets. Tracks load by name through the clip registry ("Musiche/…",
// rendered from their descriptions across frames), one request at a time.
//
// Every playback operation stops the playback routine under way and any fade
// it had started, then runs its own: the newest request wins, from whatever
// volume the source has reached. The maximum volume has a routine slot of its
// own. Fades are volume tweens that ignore the time scale, followed by a
// real-time wait of the same length, so a paused game (time scale 0) still
// fades its music.
#pragma once

#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/Routine.h"
#include "framework/Singleton.h"

#include <functional>
#include <memory>
#include <string>

namespace vc {

class MusicManager : public SingletonIstanziabile<MusicManager> {
 public:
  using Callback = std::function<void()>;

  // Values the debugging operations use.
  struct Debug {
    std::string nomeTraccia;
    std::string nomeTracciaSuccessiva;
    float durataTransizione = 2;    // seconds
    float volumeDaImpostare = 0.5f;
  };

  AudioSource* audioSource = nullptr;  // on this manager's object
  float volumeMassimo = 1;             // 0..1, the level plays and fade-ins reach
  bool isPaused = false;
  bool isPlaying = false;
  bool isAzioneInCorso = false;        // a play, stop, pause, resume or track change is running
  std::shared_ptr<AudioClipRequest> richiestaCaricamentoRisorsa;
  RoutineHandle routinePlayback;
  RoutineHandle routineVolume;
  Debug debug;

  void Awake() override;

  // Durations are seconds of real time; 0 is at once.
  void Play(const std::string& nomeTraccia, float durataFadeIn = 0, Callback callbackCompletata = {});
  // Fades out and stops, dropping the clip; with `chiamaGarbageCollector` the
  // finished load request lets go of it too, so the track's memory is freed now.
  void Stop(float durataFadeOut = 0, bool chiamaGarbageCollector = false, Callback callbackCompletata = {});
  void Pausa(float durataFade = 0, Callback callbackCompletata = {});
  void Riprendi(float durataFade = 0, Callback callbackCompletata = {});
  void TogglePausa(float durataFade = 0, Callback callbackCompletata = {});
  void CambiaTraccia(const std::string& nomeTraccia, float durataFadeOut = 0, float durataFadeIn = 0,
                     bool chiamaGarbageCollector = false, Callback callbackCompletata = {});
  void ImpostaVolumeMassimo(float volume, float durataTransizione = 0, Callback callbackCompletata = {});
  void SetIsPaused(bool valore);
  void SetIsPlaying(bool valore);
  // Stops the running playback routine only (its fade stops where it is).
  void FermaRoutinePlayback();

  // Editor tooling: the operations above with the `debug` values.
  void DebugPlay();
  void DebugStop();
  void DebugPausa();
  void DebugRiprendi();
  void DebugImpostaVolume();
  void DebugCambiaTraccia();

 private:
  void AvviaPlayback(Routine routine);
  void Dissolvi(float volume, float durata);
  Routine RoutinePlay(std::string nomeTraccia, float durataFadeIn, Callback callback);
  Routine RoutineStop(float durataFadeOut, bool chiamaGarbageCollector, Callback callback);
  Routine RoutinePausa(float durataFade, Callback callback);
  Routine RoutineRiprendi(float durataFade, Callback callback);
  Routine RoutineCambiaTraccia(std::string nomeTraccia, float durataFadeOut, float durataFadeIn,
                               bool chiamaGarbageCollector, Callback callback);
  Routine RoutineVolume(float durata, Callback callback);
};

}  // namespace vc
