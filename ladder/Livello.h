// Livello: the level asset. A story or race level is an environment, a few
// switches, the moves it allows, optional music, scripted events and the map
// of its ladder (entry 0 is the lowest rung; an empty slot is a Nessuno
// record). Levels are JSON files under content/Resources/Livelli/, named
// "Livello_" + number.
//
// Reading is forgiving, as content must be: a malformed file, a rung of an
// unknown kind or side, or an empty map gives a clear log line and the level
// runs without the bad part (see LeggiLivello).
#pragma once

#include "core/Ambientazione.h"
#include "engine/Json.h"
#include "ladder/DatiMosseConsentite.h"
#include "ladder/DatiPiolo.h"
#include "ladder/EventoLivello.h"
#include "ladder/VariabiliLivello.h"
#include "services/TracciaMusicale.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class Livello {
 public:
  Ambientazione ambientazione = Ambientazione::Cielo;
  VariabiliLivello variabili;
  DatiMosseConsentite mosseConsentite;
  bool sovrascriviMusica = false;  // play tracciaMusicale instead of an environment track
  TracciaMusicale tracciaMusicale;
  std::vector<EventoLivello> eventiPiolo;
  std::vector<EventoLivello> eventiUpdate;
  std::vector<DatiPiolo> mappa;

  // The longest map a level file may hold; the rest is dropped (logged).
  static constexpr int lunghezzaMassimaMappa = 10000;

  // The resource name the level was loaded from ("Livelli/Livello_3"), for log lines.
  std::string nome;

  Livello() = default;
  explicit Livello(std::vector<DatiPiolo> mappaLivello) : mappa(std::move(mappaLivello)) {}

  // The reference time of the level, seconds: 3 for every rocket rung and
  // 0.3 for every other rung of the map (empty slots count nothing).
  float GetTempoLivello() const;
};

void to_json(Json& j, const Livello& livello);
// Forgiving: see LeggiLivello for the checks; this reader applies them too
// (its warnings name livello.nome).
void from_json(const Json& j, Livello& livello);
// The checks of LeggiLivello on a map already read; true when nothing was wrong.
bool CorreggiMappa(std::vector<DatiPiolo>& mappa, const std::string& nome);

// Reads a level from JSON text. A syntax error, or a document that is not an
// object, logs an error naming `nome` and gives nullopt. Map entries of an
// unknown kind become Nessuno, unknown sides or pistons fall back to the first
// value, phases outside [0, 1] (or not numbers) are clamped — each with a
// warning naming the level and the entry. A map longer than
// lunghezzaMassimaMappa is cut there; an empty map is logged. (An event with
// no name stays: the level controller warns when it fires.)
std::optional<Livello> LeggiLivello(std::string_view testo, const std::string& nome);

// A level resource by path ("Livelli/Livello_3"), or a level JSON file by
// file path; null (logged) when it cannot be read.
std::shared_ptr<Livello> CaricaLivelloDaRisorse(const std::string& percorsoRisorsa);
std::shared_ptr<Livello> CaricaLivelloDaFile(const std::string& percorsoFile);

}  // namespace vc
