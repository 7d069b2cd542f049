// The level half of the resource loader: levels are the ladder floor's
// records, so their look-ups are built with the ladder (a floor above the
// environments and skins of presentation/Risorse.cpp).
#include "presentation/Risorse.h"

#include "engine/Resources.h"
#include "ladder/Livello.h"

#include <string>
#include <vector>

namespace vc {

std::shared_ptr<Livello> Risorse::PrendiLivello(int numero) {
  return CaricaLivelloDaRisorse("Livelli/Livello_" + std::to_string(numero));
}

std::vector<std::shared_ptr<Livello>> Risorse::PrendiTuttiLivelli(bool usaOrdineCorretto) {
  std::vector<std::shared_ptr<Livello>> livelli;
  if (usaOrdineCorretto) {
    for (int n = 1; Resources::Exists("Livelli/Livello_" + std::to_string(n)); ++n) {
      auto l = PrendiLivello(n);
      if (!l) break;
      livelli.push_back(std::move(l));
    }
    return livelli;
  }
  for (const std::string& percorso : Resources::List("Livelli"))
    if (auto l = CaricaLivelloDaRisorse(percorso)) livelli.push_back(std::move(l));
  return livelli;
}

}  // namespace vc
