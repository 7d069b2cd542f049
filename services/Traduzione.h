// Traduzione: one translation of a player-facing text. In the text files
// (content/Resources/Testi) the language is written by name ("Italian") or
// by code ("it", "pt-BR"); a number is read as the language's value too.
#pragma once

#include "engine/Json.h"
#include "engine/SystemLanguage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vc {

class Traduzione {
 public:
  Traduzione() = default;
  explicit Traduzione(SystemLanguage lingua) : lingua(lingua) {}

  SystemLanguage lingua = SystemLanguage::English;
  std::string testo;
  int32_t resize = 0;  // font size for this translation; 0 keeps the widget's size

  // "Italian", "it", "it-IT" (case does not matter); none for anything else.
  static std::optional<SystemLanguage> LinguaDaNome(std::string_view nome);
};

void to_json(Json& j, const Traduzione& t);
void from_json(const Json& j, Traduzione& t);

}  // namespace vc
