// The languages a device can report, and the reading of a locale code
// ("it-IT", "pt_BR.UTF-8", "zh-Hant-TW") into one. Unknown codes are
// Unknown, so a text lookup falls back to its first translation.
#pragma once

#include <cstdint>
#include <string_view>

namespace vc {

enum class SystemLanguage : uint8_t {
  Unknown, English, Italian, German, French, Spanish, Portuguese, Dutch, Polish, Russian, Ukrainian,
  Turkish, Greek, Swedish, Norwegian, Danish, Finnish, Czech, Hungarian, Romanian, Arabic, Hebrew,
  Hindi, Indonesian, Thai, Vietnamese, Japanese, Korean, ChineseSimplified, ChineseTraditional,
};

// A BCP 47 tag or a POSIX locale; case and '-' / '_' do not matter. "C" and
// "POSIX" (no locale set) are English.
SystemLanguage SystemLanguageFromCode(std::string_view code);
std::string_view SystemLanguageName(SystemLanguage language);  // "Italian"

}  // namespace vc
