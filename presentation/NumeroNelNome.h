// The number that follows a prefix in a resource's file name ("DatiSkin_3_Punk" → 3), or -1:
// assets named "<Tipo>_<n>_<nome>" say by their name which entry they are.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace vc {

inline int NumeroNelNome(const std::string& percorso, std::string_view prefisso) {
  const size_t inizio = percorso.rfind(prefisso);
  if (inizio == std::string::npos) return -1;
  const char* primo = percorso.data() + inizio + prefisso.size();
  const char* fine = percorso.data() + percorso.size();
  int n = -1;
  auto [p, ec] = std::from_chars(primo, fine, n);
  if (ec != std::errc() || p == primo) return -1;
  return n;
}

}  // namespace vc
