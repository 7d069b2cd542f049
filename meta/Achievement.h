// Achievement: one authored achievement (content/Resources/Achievement/…):
// the game services' name, the play event and threshold that complete it, and
// the texts the achievements screen shows.
#pragma once

#include "core/EventoAchievement.h"
#include "engine/Json.h"
#include "services/StringaTradotta.h"

#include <string>

namespace vc {

class Achievement {
 public:
  std::string idAchievement;  // the name in the game services' configuration
  EventoAchievement condizioneRealizzazione = EventoAchievement::PioloScalato;
  int32_t valoreRealizzazione = 0;  // completed by a reported value at least this
  StringaTradotta titolo;
  StringaTradotta descrizione;
};

VC_RECORD(Achievement, idAchievement, condizioneRealizzazione, valoreRealizzazione, titolo, descrizione)

}  // namespace vc
