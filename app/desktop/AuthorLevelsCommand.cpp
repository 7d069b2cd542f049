// verticora --author-levels PLAN [--out DIR] [--only NAME,...] [--attempts N]
// Writes the level files of a level plan (tools/levels/PianoLivelli.h), each
// checked by the bot first (tools/levels/AutoreLivelli.h); N attempts
// (default 20) for a level with generated blocks. Files go to DIR (default
// the content's Livelli folder).
// Prints one line per level; exit status 0 when every level was written, 1
// when one failed its check, 2 on bad usage or a bad plan.
#include "app/Commands.h"

#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tools/levels/AutoreLivelli.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace vc {

namespace {

int Errore(const std::string& messaggio) {
  std::fprintf(stderr, "verticora --author-levels: %s\n", messaggio.c_str());
  std::fprintf(stderr, "usage: verticora --author-levels PLAN [--out DIR] [--only NAME,...] [--attempts N]\n");
  return 2;
}

}  // namespace

int RunAuthorLevels(const Args& args) {
  std::string piano, cartella = Resources::ResourcesDir() + "/Livelli";
  std::set<std::string> solo;
  int tentativi = 20;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool haValore = i + 1 < args.size();
    if (a == "--author-levels") {
      if (haValore && args[i + 1].rfind("--", 0) != 0) piano = args[++i];
    } else if (a == "--out" && haValore) {
      cartella = args[++i];
    } else if (a == "--only" && haValore) {
      std::stringstream nomi(args[++i]);
      for (std::string n; std::getline(nomi, n, ',');)
        if (!n.empty()) solo.insert(n);
    } else if (a == "--attempts" && haValore) {
      try {
        tentativi = std::stoi(args[++i]);
      } catch (...) {
        tentativi = 0;
      }
      if (tentativi < 1) return Errore("--attempts needs a whole number of at least 1");
    } else {
      return Errore("unknown option " + a);
    }
  }
  if (piano.empty()) return Errore("no plan file given");
  std::optional<std::string> testo = FileSystem::ReadText(piano);
  if (!testo) return Errore("cannot read " + piano);
  std::optional<Json> json = ParseJson(*testo, piano);
  if (!json) return Errore(piano + " is not valid JSON");
  std::string errore;
  std::optional<std::vector<VoceLivello>> voci = PianoLivelli::Leggi(*json, errore);
  if (!voci) return Errore(piano + ": " + errore);
  if (!FileSystem::DirectoryExists(cartella)) return Errore("no folder " + cartella);

  Debug::SetConsoleEnabled(false);
  int falliti = 0;
  AutoreLivelli::Scrivi(*voci, cartella, solo, tentativi, [&](const AutoreLivelli::Esito& e) {
    std::printf("%s\n", e.riga.c_str());
    std::fflush(stdout);
    falliti += e.scritto ? 0 : 1;
  });
  Debug::SetConsoleEnabled(true);
  return falliti == 0 ? 0 : 1;
}

}  // namespace vc
