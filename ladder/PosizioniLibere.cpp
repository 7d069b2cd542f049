#include "ladder/PosizioniLibere.h"

#include <cstddef>

namespace vc {

void PosizioniLibere::Inizializza(const std::vector<uint8_t>& liberi) {
  const int n = static_cast<int>(liberi.size());
  albero_.assign(static_cast<std::size_t>(n) + 1, 0);
  conteggio_ = 0;
  for (int i = 1; i <= n; ++i) {
    if (liberi[i - 1]) {
      albero_[i] += 1;
      ++conteggio_;
    }
    const int padre = i + (i & -i);
    if (padre <= n) albero_[padre] += albero_[i];
  }
  passoMassimo_ = 1;
  while (passoMassimo_ * 2 <= n) passoMassimo_ *= 2;
  if (n == 0) passoMassimo_ = 0;
}

int PosizioniLibere::Posizione(int k) const {
  // Descend by powers of two to the largest prefix holding at most k entries;
  // the entry of rank k sits right after it.
  const int n = static_cast<int>(albero_.size()) - 1;
  int indice = 0;
  int resto = k;
  for (int passo = passoMassimo_; passo > 0; passo /= 2) {
    const int prossimo = indice + passo;
    if (prossimo <= n && albero_[prossimo] <= resto) {
      indice = prossimo;
      resto -= albero_[prossimo];
    }
  }
  return indice;  // 1-based (indice + 1) minus one
}

void PosizioniLibere::Rimuovi(int posizione) {
  const int n = static_cast<int>(albero_.size()) - 1;
  for (int i = posizione + 1; i <= n; i += i & -i) albero_[i] -= 1;
  --conteggio_;
}

}  // namespace vc
