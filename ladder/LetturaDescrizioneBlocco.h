// Strict reading of a block description written by hand (the generate-block
// command, design tools). The record's own JSON reader is forgiving, as game
// data needs; this one names the first problem instead: a member of the wrong
// type, a negative or fractional count, an unknown member, or a block too long
// to generate. A count the file leaves out is derived from its share.
#pragma once

#include "core/DescrizioneBlocco.h"
#include "engine/Json.h"
#include "ladder/BloccoLivello.h"
#include "ladder/DatiPiolo.h"

#include <optional>
#include <string>
#include <vector>

namespace vc {

// The description in `json`, or nullopt with the reason in `errore`. The block
// it describes must fit GeneratoreLivelli::lunghezzaMassima and end on an int
// slot when generated at `posizioneIniziale`.
std::optional<DescrizioneBlocco> LeggiDescrizioneBloccoVerificata(const Json& json, int posizioneIniziale,
                                                                  std::string& errore);

// {"blocco": {indiceIniziale, indiceFinale}, "mappa": [DatiPiolo, ...]}, entry 0 first.
Json JsonBloccoGenerato(const BloccoLivello& blocco, const std::vector<DatiPiolo>& mappa);

}  // namespace vc
