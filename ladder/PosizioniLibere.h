// The generator's ordered list of map positions still free for a special
// rung. Picking "entry k of the list" and removing it must behave exactly like
// an ordered list (the random index selects by rank), so the list is a Fenwick
// tree over the map's positions: rank look-up and removal in O(log L), which
// keeps a block of a million slots as cheap per rung as a block of a hundred.
#pragma once

#include <cstdint>
#include <vector>

namespace vc {

class PosizioniLibere {
 public:
  // Starts the list with every position i in [0, liberi.size()) where liberi[i] is set.
  void Inizializza(const std::vector<uint8_t>& liberi);

  int Conteggio() const { return conteggio_; }
  // The map position of entry `k` (0 ≤ k < Conteggio()), in increasing order of position.
  int Posizione(int k) const;
  // Removes the entry that holds map position `posizione` (which must be in the list).
  void Rimuovi(int posizione);

 private:
  std::vector<int> albero_;  // 1-based Fenwick tree of 0/1 presence
  int conteggio_ = 0;
  int passoMassimo_ = 0;     // the largest power of two ≤ size, for the rank search
};

}  // namespace vc
