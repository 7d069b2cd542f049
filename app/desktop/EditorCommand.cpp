// verticora --editor [LEVEL] [--save FILE] [--block FILE]... [--keys K,K,...] [--seed N]
//                    [--size WxH] [--render-scale S] [--screenshot FILE --frames N]
// The level editor in a window: LEVEL is a number ("3" is Livelli/Livello_3),
// a level name under Livelli/, or a level JSON file (a missing file is a new
// level saved there); without one the ladder starts empty. --save sends every
// save to FILE instead of the level's own file; --block adds a block
// description file to the ones the generate key cycles through; --keys
// presses keys once the editor is open ("shift+up,tab,space,i"), which with
// --screenshot pictures a given state. The window options are the game
// window's; the editor's window is landscape, 1280×720, by default.
#include "app/Commands.h"

#include "engine/Random.h"
#include "tools/editor/ScenaEditor.h"
#include "tools/editor/TastiIniziali.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

namespace vc {

namespace {

int Errore(const std::string& messaggio) {
  std::fprintf(stderr,
               "verticora --editor: %s\nusage: verticora --editor [LEVEL] [--save FILE] [--block FILE]... "
               "[--keys K,K,...] [--seed N] [--size WxH] [--render-scale S] [--screenshot FILE --frames N]\n",
               messaggio.c_str());
  return 2;
}

}  // namespace

std::optional<int> DescribeEditor(const Args& args, AppDescription& app) {
  OpzioniEditor opzioni;
  Args finestra = {"--scene", ScenaEditor::nome};
  bool haDimensione = false;
  std::optional<uint32_t> seme;
  bool haLivello = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool haValore = i + 1 < args.size();
    if (a == "--editor") continue;  // main() hands over the whole command line
    if (a == "--save" || a == "--block" || a == "--keys" || a == "--seed" || a == "--size" || a == "--render-scale" ||
        a == "--screenshot" || a == "--frames") {
      if (!haValore) return Errore(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--save") {
        opzioni.salvaIn = v;
      } else if (a == "--block") {
        opzioni.descrizioni.push_back(v);
      } else if (a == "--keys") {
        std::string errato;
        if (!TastiIniziali::Leggi(v, opzioni.tasti, opzioni.tastiConShift, errato)) return Errore("unknown key \"" + errato + "\" in --keys");
      } else if (a == "--seed") {
        uint32_t s = 0;
        auto [fine, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
        if (ec != std::errc() || fine != v.data() + v.size())
          return Errore("--seed must be a whole number from 0 to 4294967295, got \"" + v + "\"");
        seme = s;
      } else {
        haDimensione = haDimensione || a == "--size";
        finestra.push_back(a);
        finestra.push_back(v);
      }
    } else if (a.size() > 1 && a[0] == '-') {
      return Errore("unknown option \"" + a + "\"");
    } else if (haLivello) {
      return Errore("only one level, got \"" + opzioni.livello + "\" and \"" + a + "\"");
    } else {
      opzioni.livello = a;
      haLivello = true;
    }
  }
  if (!haDimensione) finestra.insert(finestra.end(), {"--size", "1280x720"});
  Random::Seed(seme ? *seme : std::random_device{}());
  ScenaEditor::Registra(opzioni);
  return DescribeWindow(finestra, app);
}

}  // namespace vc
