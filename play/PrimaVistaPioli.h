// PrimaVistaPioli: the first sight of a rung kind. In a story level, the
// first rung of each kind the player has not met yet (the save record's
// pioliVisti) gets a card before it comes within reach: when it is
// `anticipo` slots or fewer above the higher hand, the game freezes and the
// rung card (a second Tutorial card, with SuggerimentoPiolo's ring on the
// rung, the kind's glyph, name and a line of advice) comes up through the
// level controller's tutorial bookkeeping, so it freezes the game like the
// first level's card and, after its first second, a tap anywhere closes it
// (a card that waits for its button, the whole veil being the button): the
// tap is not also a move. The kind is marked seen in the record and the
// record saved when the card closes, so a player meets each card once (and
// again only if the run was left while it was up); a record from before the cards counts the kinds of the
// story levels it has stars for as met. A run without a game controller (no
// record) shows none. Normale (taught by the first level's card) and
// Nessuno have no card.
#pragma once

#include "core/TipoPiolo.h"
#include "ladder/DatiPiolo.h"
#include "play/DatiTutorial.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

class ControllerLivello;

// A rung to introduce: its kind and its slot.
struct PioloNuovo {
  TipoPiolo tipo = TipoPiolo::Nessuno;
  int slot = 0;
  friend bool operator==(const PioloNuovo&, const PioloNuovo&) = default;
};

class PrimaVistaPioli {
 public:
  explicit PrimaVistaPioli(ControllerLivello& livello) : livello_(livello) {}

  static constexpr int anticipo = 4;  // slots above the higher hand at which the card comes up

  // Whether the kind has a card (every kind that is a rung with something to learn).
  static bool HaScheda(TipoPiolo tipo);
  // The first rung of each kind with a card that `visti` (bit k: TipoPiolo k) does not hold, lowest
  // slot first; map entry i stands at slot posizioneIniziale + i + 1.
  static std::vector<PioloNuovo> PrimiNuovi(const std::vector<DatiPiolo>& mappa, int32_t visti, int posizioneIniziale = 0);

  // At the level's start: the rungs this run will introduce (none outside the story or without a record).
  void Prepara();
  // Every frame: opens the next card when its rung comes near, saves when a card has closed.
  void Aggiorna();

  const std::vector<PioloNuovo>& Piano() const { return piano_; }
  int Mostrate() const { return mostrate_; }
  TipoPiolo UltimoTipo() const { return ultimo_.tipo; }
  bool IsAperta() const { return aperta_; }

 private:
  void Apri(const PioloNuovo& piolo);

  ControllerLivello& livello_;
  std::vector<PioloNuovo> piano_;
  DatiTutorial dati_;  // the open card's content (the tutorial card keeps no copy)
  PioloNuovo ultimo_;
  int mostrate_ = 0;
  bool aperta_ = false;
};

}  // namespace vc
