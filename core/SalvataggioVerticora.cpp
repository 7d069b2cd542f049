#include "core/SalvataggioVerticora.h"

#include <algorithm>

namespace vc {

int SalvataggioVerticora::ContaStelle(bool includiPerfect) const {
  const int massimo = includiPerfect ? 4 : 3;
  int totale = 0;
  for (const ProgressoLivello& p : listaProgressoLivelli) totale += std::clamp(p.stelline, 0, massimo);
  return totale;
}

int SalvataggioVerticora::ControllaStoriaCompletata() const {
  if (listaProgressoLivelli.empty()) return 0;
  int minimo = listaProgressoLivelli.front().stelline;
  for (const ProgressoLivello& p : listaProgressoLivelli) minimo = std::min(minimo, p.stelline);
  return std::max(minimo, 0);
}

}  // namespace vc
