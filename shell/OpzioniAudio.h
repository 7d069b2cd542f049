// OpzioniAudio: master, music and effects volume ("OpzioniAudio"), each 0 … 1.
#pragma once

#include "engine/Json.h"
#include "shell/Opzioni.h"

namespace vc {

class OpzioniAudio : public Opzioni {
 public:
  static constexpr const char* chiave = "OpzioniAudio";
  static constexpr float volumeMusicaNuovoGiocatore = 0.3f;  // a new save record's music volume

  float volume = 1.0f;        // the global listener volume
  float volumeMusica = 1.0f;  // the music manager's maximum volume
  float volumeSFX = 1.0f;     // stored; nothing reads it
};

VC_RECORD(OpzioniAudio, volume, volumeMusica, volumeSFX)

}  // namespace vc
