/*
 * Turns a locale code into a language, and a language into its English name, by searching one
 * small table. Codes are first normalised to lower case with dashes, then cut to their primary
 * part. Chinese is handled outside the table in both directions, because its primary code does not
 * tell the script.
 */
#include "engine/SystemLanguage.h"

#include <cctype>
#include <string>

namespace vc {

namespace {
struct Entry {
  const char* code;  // ISO 639-1
  SystemLanguage language;
  const char* name;
};
// Several codes may share a language, as nb, no and nn do. The name lookup returns the first
// matching row, so rows of one language need the same name.
const Entry kLanguages[] = {
    {"en", SystemLanguage::English, "English"},       {"it", SystemLanguage::Italian, "Italian"},
    {"de", SystemLanguage::German, "German"},         {"fr", SystemLanguage::French, "French"},
    {"es", SystemLanguage::Spanish, "Spanish"},       {"pt", SystemLanguage::Portuguese, "Portuguese"},
    {"nl", SystemLanguage::Dutch, "Dutch"},           {"pl", SystemLanguage::Polish, "Polish"},
    {"ru", SystemLanguage::Russian, "Russian"},       {"uk", SystemLanguage::Ukrainian, "Ukrainian"},
    {"tr", SystemLanguage::Turkish, "Turkish"},       {"el", SystemLanguage::Greek, "Greek"},
    {"sv", SystemLanguage::Swedish, "Swedish"},       {"nb", SystemLanguage::Norwegian, "Norwegian"},
    {"no", SystemLanguage::Norwegian, "Norwegian"},   {"nn", SystemLanguage::Norwegian, "Norwegian"},
    {"da", SystemLanguage::Danish, "Danish"},         {"fi", SystemLanguage::Finnish, "Finnish"},
    {"cs", SystemLanguage::Czech, "Czech"},           {"hu", SystemLanguage::Hungarian, "Hungarian"},
    {"ro", SystemLanguage::Romanian, "Romanian"},     {"ar", SystemLanguage::Arabic, "Arabic"},
    {"he", SystemLanguage::Hebrew, "Hebrew"},         {"iw", SystemLanguage::Hebrew, "Hebrew"},
    {"hi", SystemLanguage::Hindi, "Hindi"},           {"id", SystemLanguage::Indonesian, "Indonesian"},
    {"th", SystemLanguage::Thai, "Thai"},             {"vi", SystemLanguage::Vietnamese, "Vietnamese"},
    {"ja", SystemLanguage::Japanese, "Japanese"},     {"ko", SystemLanguage::Korean, "Korean"},
};
}  // namespace

// For example, "pt_BR.UTF-8" becomes "pt-br", its primary part is "pt", and the result is
// Portuguese.
SystemLanguage SystemLanguageFromCode(std::string_view code) {
  std::string c;
  for (char ch : code) {
    if (ch == '.' || ch == '@') break;  // "it_IT.UTF-8", "sr@latin"
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    c += ch == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  // The suffix is already cut, so "C.UTF-8" matches here too.
  if (c == "c" || c == "posix") return SystemLanguage::English;
  // Without a dash, find gives npos and substr keeps the whole string.
  std::string primary = c.substr(0, c.find('-'));
  if (primary == "zh") {
    // Traditional script, or the regions that write it, unless Simplified is named.
    bool hans = c.find("-hans") != std::string::npos;
    bool hant = c.find("-hant") != std::string::npos || c.find("-tw") != std::string::npos ||
                c.find("-hk") != std::string::npos || c.find("-mo") != std::string::npos;
    // "zh-TW" gives Traditional, "zh-Hans-HK" Simplified, and a bare "zh" Simplified.
    return hant && !hans ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // The whole primary part must match, so "fil" is not taken for "fi"; it ends as Unknown, as does
  // an empty code.
  for (const Entry& e : kLanguages)
    if (primary == e.code) return e.language;
  return SystemLanguage::Unknown;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Unknown: return "Unknown";
    default: break;
  }
  for (const Entry& e : kLanguages)
    if (e.language == language) return e.name;
  return "Unknown";
}

}  // namespace vc
