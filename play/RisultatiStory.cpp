#include "play/RisultatiStory.h"

namespace vc {

int RisultatiStory::CalcolaStelle(bool isBoss, int comboCompletate, int comboInterrotte, float tempo,
                                  float tempoRiferimento) {
  if (isBoss) return 4;
  const int c = comboCompletate, i = comboInterrotte;
  if (c <= 1 && i == 0) return 4;  // one unbroken combo from the start to the top
  if (i == 0 && c <= 2 && tempo < tempoRiferimento + 2.0f) return 3;
  if (c + i <= 4) return 2;
  return 1;
}

}  // namespace vc
