/*
 * Reads and writes a single translation as JSON and turns language names into enum values.
 * from_json passes text to LinguaDaNome and checks numbers against kLingue itself; a language it
 * cannot accept leaves the previous one in place.
 */
#include "services/Traduzione.h"

#include "engine/Log.h"

#include <cctype>

namespace vc {

namespace {
// One past the highest value accepted. A language added after ChineseTraditional would need this
// bound moved, or its full name and number would not be recognised.
constexpr int kLingue = static_cast<int>(SystemLanguage::ChineseTraditional) + 1;

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The cast matters because std::tolower is undefined for negative values, which bytes of
  // accented letters can be.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

std::optional<SystemLanguage> Traduzione::LinguaDaNome(std::string_view nome) {
  // Full names are tried first, then codes.
  for (int i = 0; i < kLingue; ++i) {
    auto l = static_cast<SystemLanguage>(i);
    if (UgualiSenzaMaiuscole(nome, SystemLanguageName(l))) return l;
  }
  SystemLanguage l = SystemLanguageFromCode(nome);
  if (l != SystemLanguage::Unknown) return l;
  return std::nullopt;
}

void to_json(Json& j, const Traduzione& t) {
  j = Json::object();
  j["lingua"] = std::string(SystemLanguageName(t.lingua));
  j["testo"] = t.testo;
  j["resize"] = t.resize;
}

void from_json(const Json& j, Traduzione& t) {
  if (!j.is_object()) return;
  if (auto it = j.find("lingua"); it != j.end()) {
    if (it->is_string()) {
      if (auto l = Traduzione::LinguaDaNome(it->get<std::string>())) t.lingua = *l;
      else Debug::LogWarning("Traduzione: lingua sconosciuta \"" + it->get<std::string>() + "\"");
    } else if (it->is_number_integer()) {
      int v = it->get<int>();
      // Checked before the cast so that no value outside the enum gets stored; others are ignored
      // without a warning.
      if (v >= 0 && v < kLingue) t.lingua = static_cast<SystemLanguage>(v);
    }
  }
  detail::ReadField(j, "testo", t.testo);
  detail::ReadField(j, "resize", t.resize);
}

}  // namespace vc
