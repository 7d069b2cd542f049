// PianoLivelli: the designer's plan of a set of levels, from which the level
// files are written. Each entry names a level and gives its environment, the
// moves it allows, its music, its events and its ladder as a list of
// stretches: hand-laid text (SchemaPioli), repeated text, or a block the
// ladder generator makes from a description with a seed. For example
//
//   {"nome": "7", "ambientazione": "Spooky", "mosse": ["sali", "scambia", "appendi"],
//    "eventiUpdate": [{"piolo": 25, "evento": "TutorialTapToHang"}],
//    "mappa": ["----- -----", {"ripeti": "-S--", "volte": 5},
//              {"blocco": {"lunghezzaDesiderata": 40, "percentualePioliSpinati": 8}, "seme": 3}]}
//
// "mosse" lists the moves that are on (sali, scendi, scambia, salta, shimmy,
// appendi, sparaDestra, sparaSinistra; without the member the level keeps the
// record's defaults); "musica" names a track that replaces the environment's.
// A generated block's seed is the entry's "seme" plus the attempt number, so
// the author can try again with other blocks when a level fails its check.
#pragma once

#include "core/Modalita.h"
#include "engine/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace vc {

class Livello;

struct VoceLivello {
  std::string nome;  // the file is "Livello_" + nome
  Modalita modalita = Modalita::Story;  // the mode it is played and checked in
  Json voce;         // the plan entry as written
  bool haBlocchi = false;  // holds generated blocks, which another attempt can change
};

class PianoLivelli {
 public:
  PianoLivelli() = delete;

  // The entries of a plan ({"livelli": [...]}), or none with the reason.
  static std::optional<std::vector<VoceLivello>> Leggi(const Json& piano, std::string& errore);
  // The level of one entry, its generated blocks drawn with seed + `tentativo`.
  static std::optional<Livello> Costruisci(const VoceLivello& voce, int tentativo, std::string& errore);
};

}  // namespace vc
