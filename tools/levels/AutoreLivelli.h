// AutoreLivelli: writes the level files of a plan (PianoLivelli), each one
// first played by the bot: a level is written only when the bot climbs it and
// beats its reference time. A level with generated blocks that fails is
// generated again with the next seeds, up to `tentativi` times.
#pragma once

#include "tools/levels/PianoLivelli.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vc {

class AutoreLivelli {
 public:
  struct Esito {
    std::string nome;
    bool scritto = false;
    int tentativi = 0;
    std::string riga;  // one line for people: length, reference, bot time, stars, outcome
  };

  AutoreLivelli() = delete;

  // `solo` empty: every entry. `riga` hears each level's line as soon as it is known.
  static std::vector<Esito> Scrivi(const std::vector<VoceLivello>& voci, const std::string& cartella,
                                   const std::set<std::string>& solo, int tentativi,
                                   const std::function<void(const Esito&)>& riga = {});
};

}  // namespace vc
