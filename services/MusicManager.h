// MusicManager: plays one looping music track at a time with fades. Only the
// members the level controller calls exist so far; the music and sound work
// fills them in.
#pragma once

#include "framework/Singleton.h"

#include <functional>
#include <string>

namespace vc {

class MusicManager : public SingletonIstanziabile<MusicManager> {
 public:
  float volumeMassimo = 1.0f;

  // Filled by the music and sound work.
  void CambiaTraccia(const std::string& nomeTraccia, float durataFadeOut = 0, float durataFadeIn = 0,
                     bool chiamaGarbageCollector = false, std::function<void()> callbackCompletata = {});
  void Pausa(float durataFade = 0, std::function<void()> callbackCompletata = {});
  void Riprendi(float durataFade = 0, std::function<void()> callbackCompletata = {});
  void ImpostaVolumeMassimo(float volume, float durataTransizione = 0, std::function<void()> callbackCompletata = {});
};

}  // namespace vc
