// StringaTradotta: a player-facing text in several languages, as authored
// data (content/Resources/Testi/…). The text for the device's language is
// chosen each time it is asked for; a language that has no translation gets
// the first one listed (English in the game's texts). Where a record holds a
// StringaTradotta, its JSON may be the text's resource path instead of the
// text itself ("scritta": "Testi/Toast/LoginFallito").
#pragma once

#include "engine/Json.h"
#include "engine/SystemLanguage.h"
#include "services/Traduzione.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class StringaTradotta {
 public:
  bool debug = false;                             // use `lingua` instead of the device's language
  SystemLanguage lingua = SystemLanguage::English;
  std::vector<Traduzione> listaTraduzioni{Traduzione(SystemLanguage::English), Traduzione(SystemLanguage::Italian)};

  // The text for the current language; empty when there are no translations.
  std::string GetStringaTradotta() const;
  // The `resize` of the same translation; 0 when there are none.
  int GetResize() const;
  // The entry for `lingua`, else the first one; null for an empty list.
  const Traduzione* Trova(SystemLanguage lingua) const;
  SystemLanguage LinguaInUso() const;

  // A text resource ("Testi/Menu/Gioca"): the record, or none (logged) when it cannot be read.
  static std::optional<StringaTradotta> Carica(std::string_view percorso);
  static std::shared_ptr<StringaTradotta> CaricaCondivisa(std::string_view percorso);
};

// The first translation in `lista` for `lingua`, else the first one; null when empty.
const Traduzione* TrovaTraduzione(const std::vector<Traduzione>& lista, SystemLanguage lingua);

void to_json(Json& j, const StringaTradotta& s);
void from_json(const Json& j, StringaTradotta& s);

}  // namespace vc
