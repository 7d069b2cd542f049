// `--environment NAME|N` for the window and its screenshots: the stand-alone
// play scene plays its story level set in that environment, so anyone can
// look at one environment's sky and scenery without authoring a level.
#include "app/Commands.h"
#include "core/Ambientazione.h"
#include "ladder/Livello.h"
#include "scenes/ScenaGioco.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>

namespace vc {

namespace {

bool Uguali(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<Ambientazione> ParseEnvironment(const std::string& text) {
  for (int i = 0; i < numeroAmbientazioni; ++i) {
    const auto a = static_cast<Ambientazione>(i);
    if (Uguali(text, NomeAmbientazione(a)) || text == std::to_string(i)) return a;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> TakeEnvironmentOption(Args& args) {
  auto it = std::find(args.begin(), args.end(), "--environment");
  if (it == args.end()) return std::nullopt;
  std::optional<Ambientazione> scelta = it + 1 != args.end() ? ParseEnvironment(*(it + 1)) : std::nullopt;
  if (!scelta) {
    std::string nomi;
    for (int i = 0; i < numeroAmbientazioni; ++i) nomi += (i ? ", " : "") + NomeAmbientazione(static_cast<Ambientazione>(i));
    std::fprintf(stderr, "verticora: --environment needs one of %s (or its number 0-9)\n", nomi.c_str());
    return 2;
  }
  args.erase(it, it + 2);
  // A fresh copy of the scene's level: only its environment changes.
  std::shared_ptr<Livello> livello = CaricaLivelloDaRisorse("Livelli/Livello_1");
  if (!livello) livello = std::make_shared<Livello>();
  livello->ambientazione = *scelta;
  ScenaGioco::SetLivello(livello);
  PlayRequested() = true;
  return std::nullopt;
}

}  // namespace vc
