/*
 * Checks a hand-written block description in passes over the same JSON object and stops at the
 * first problem. Member names come first, then the type and range of the values, and only after
 * that the conversion to a record. Counts missing from the JSON are then derived, and the finished
 * record is measured against the length limits. The two value readers accept an absent member and
 * report a bad one through the shared error string. The last function works the other way and
 * packs a generated block with its map into one JSON object.
 */
#include "ladder/LetturaDescrizioneBlocco.h"

#include "ladder/GeneratoreLivelli.h"

#include <cmath>
#include <limits>

namespace vc {

namespace {

// The JSON type of a member, for messages: its value is never printed (it can
// be a huge or deeply nested one).
std::string Tipo(const Json& v) {
  if (v.is_number_integer() || v.is_number_unsigned()) return "a whole number";
  if (v.is_number_float()) return "a fractional or out-of-range number";
  if (v.is_array()) return "an array";
  if (v.is_object()) return "an object";
  return std::string("a ") + v.type_name();
}

bool LeggiIntero(const Json& json, const char* nome, std::string& errore) {
  auto it = json.find(nome);
  if (it == json.end()) return true;
  // A float without a fractional part counts as whole: 12.0 passes, 12.5 does not. Infinity equals
  // its own floor, so the isfinite test is what keeps it out.
  const bool intero = it->is_number_integer() || it->is_number_unsigned() ||
                      (it->is_number_float() && std::isfinite(it->get<double>()) &&
                       std::floor(it->get<double>()) == it->get<double>());
  if (!intero) {
    errore = std::string(nome) + " must be a whole number, got " + Tipo(*it);
    return false;
  }
  // Compared as a double, which holds each int exactly, so 3000000000 is refused here instead of
  // wrapping in a later conversion.
  const double valore = it->get<double>();
  if (valore < 0 || valore > std::numeric_limits<int>::max()) {
    errore = std::string(nome) + " must be between 0 and " +
             std::to_string(std::numeric_limits<int>::max()) + ", got one out of that range";
    return false;
  }
  return true;
}

bool LeggiReale(const Json& json, const char* nome, std::string& errore) {
  auto it = json.find(nome);
  if (it == json.end()) return true;
  if (!it->is_number()) {
    errore = std::string(nome) + " must be a number, got " + Tipo(*it);
    return false;
  }
  const double valore = it->get<double>();
  // The value is narrowed to float before the test: 1e39 is finite as a double but not as a float,
  // so it is refused.
  if (!std::isfinite(static_cast<float>(valore)) || valore < 0) {
    errore = std::string(nome) + " must be a finite number of at least 0, got one out of that range";
    return false;
  }
  return true;
}

// The share and count names come from the same Quote() table that drives the reading loops, so an
// entry added there is accepted and checked with no change here.
bool IsMembroNoto(const std::string& nome) {
  if (nome == "lunghezzaDesiderata" || nome == "densita") return true;
  for (const auto& q : DescrizioneBlocco::Quote()) {
    if (nome == q.nomePercentuale || nome == q.nomeNumero) return true;
  }
  return false;
}

}  // namespace

// errore is written only on failure, so success is judged by the returned optional and not by the
// string.
std::optional<DescrizioneBlocco> LeggiDescrizioneBloccoVerificata(const Json& json, int posizioneIniziale,
                                                                  std::string& errore) {
  if (!json.is_object()) {
    errore = "the block description must be a JSON object";
    return std::nullopt;
  }
  // Names go first because the readers below take a missing member as fine: a misspelt one would
  // otherwise pass as absent.
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!IsMembroNoto(it.key())) {
      // A long name is cut: the message stays one readable line whatever the file holds.
      std::string nome = it.key().substr(0, 40);
      if (it.key().size() > 40) nome += "...";
      errore = "unknown member \"" + nome + "\" in the block description";
      return std::nullopt;
    }
  }
  if (!LeggiIntero(json, "lunghezzaDesiderata", errore) || !LeggiReale(json, "densita", errore)) {
    return std::nullopt;
  }
  for (const auto& q : DescrizioneBlocco::Quote()) {
    if (!LeggiReale(json, q.nomePercentuale, errore) || !LeggiIntero(json, q.nomeNumero, errore)) {
      return std::nullopt;
    }
  }

  DescrizioneBlocco descrizione = json.get<DescrizioneBlocco>();
  for (const auto& q : DescrizioneBlocco::Quote()) {
    // Presence decides, not value: a count written as 0 stays 0, and only an absent one is
    // computed.
    if (!json.contains(q.nomeNumero)) {
      descrizione.*q.numero = DescrizioneBlocco::CalcolaNumero(
          descrizione.densita, descrizione.*q.percentuale, descrizione.lunghezzaDesiderata);
    }
  }

  const int64_t lunghezza = GeneratoreLivelli::LunghezzaBlocco(descrizione);
  if (lunghezza > GeneratoreLivelli::lunghezzaMassima) {
    errore = "the block would be " + std::to_string(lunghezza) + " slots long; at most " +
             std::to_string(GeneratoreLivelli::lunghezzaMassima) + " are generated";
    return std::nullopt;
  }
  // Added in 64 bits: a start of 2147483647 plus a length of 1 gives 2147483648 and is refused,
  // where an int sum would overflow.
  if (int64_t{posizioneIniziale} + lunghezza > std::numeric_limits<int>::max()) {
    errore = "a block of " + std::to_string(lunghezza) + " slots starting at " +
             std::to_string(posizioneIniziale) + " would end past the last slot";
    return std::nullopt;
  }
  return descrizione;
}

Json JsonBloccoGenerato(const BloccoLivello& blocco, const std::vector<DatiPiolo>& mappa) {
  Json json = Json::object();
  json["blocco"] = blocco;
  json["mappa"] = mappa;
  return json;
}

}  // namespace vc
