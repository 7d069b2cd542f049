/*
 * Writes a level as JSON with one rung per line, by dumping the settings with a placeholder for
 * the map and then putting the separately built rows in its place.
 */
#include "tools/levels/TestoLivello.h"

#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "ladder/Livello.h"

namespace vc {

std::string TestoLivello(const Livello& livello) {
  Json j = livello;
  Json mappa = Json::array();
  mappa.swap(j["mappa"]);
  const std::string segnaposto = "@@MAPPA@@";
  j["mappa"] = segnaposto;
  std::string testo = DumpJson(j);
  std::string righe = "[";
  for (size_t i = 0; i < mappa.size(); ++i) {
    righe += i == 0 ? "\n    " : ",\n    ";
    righe += DumpJson(mappa[i], false);
  }
  righe += mappa.empty() ? "]" : "\n  ]";
  // The quotes around the placeholder go too, 9 + 2 = 11 characters, so the map ends up as an
  // array and not a string.
  testo.replace(testo.find("\"" + segnaposto + "\""), segnaposto.size() + 2, righe);
  return testo + "\n";
}

bool SalvaLivello(const Livello& livello, const std::string& percorso) {
  if (!FileSystem::WriteText(percorso, TestoLivello(livello))) {
    Debug::LogError("LIVELLO: impossibile scrivere " + percorso);
    return false;
  }
  return true;
}

}  // namespace vc
