// RiproduttoreSuoni: the framework's road to the game's sound-effect player.
// Transitions and buttons play their sounds through it; the player itself
// (the effect channels) lives above the framework, in the game's services,
// and is plugged in at start-up. With nothing plugged in, or while the player
// reports that it does not exist, sounds are skipped silently.
#pragma once

#include "engine/AudioClip.h"

#include <functional>
#include <span>

namespace vc {

class RiproduttoreSuoni {
 public:
  RiproduttoreSuoni() = delete;

  using Esiste = std::function<bool()>;
  // Plays one clip on channel 0, without waiting, on an empty channel.
  using Suona = std::function<void(const AudioClipPtr& clip, float pitch, float randomPitch, float volume)>;

  static void Imposta(Esiste esiste, Suona suona);
  static void Rimuovi();
  static bool IsDisponibile();

  // Null clips are skipped.
  static void Play(const AudioClipPtr& clip, float pitch = 1.0f, float randomPitch = 0.0f, float volume = 1.0f);
  // One clip of the array, picked at random; an empty array plays nothing.
  static void Play(std::span<const AudioClipPtr> clips, float pitch = 1.0f, float randomPitch = 0.0f,
                   float volume = 1.0f);
};

}  // namespace vc
