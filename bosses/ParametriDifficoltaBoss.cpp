#include "bosses/ParametriDifficoltaBoss.h"

#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace vc {

float ParametriDifficoltaBoss::ValoreScalabile::Calcola(float difficolta) const {
  return Mathf::Lerp(limiteInferiore, limiteSuperiore, difficolta);
}

std::vector<float> ParametriDifficoltaBoss::PercentualiAzioni::Calcola(float difficolta) const {
  std::vector<float> pesi;
  pesi.reserve(limitiPercentuali.size());
  for (const ValoreScalabile& v : limitiPercentuali) pesi.push_back(v.Calcola(difficolta));
  return pesi;
}

void ParametriDifficoltaBoss::CalcolaLimiti(float difficolta) {
  tempoTappo = Mathf::Lerp(limitiTempoTappo[0], limitiTempoTappo[1], difficolta);
  tempoProiettile = Mathf::Lerp(limitiTempoProiettile[0], limitiTempoProiettile[1], difficolta);
  intervalloSpariConsecutivi =
      Mathf::Lerp(limitiIntervalloSpariConsecutivi[0], limitiIntervalloSpariConsecutivi[1], difficolta);
  // Truncated toward zero, but a living hand always has a life: 0 lives would
  // make a hand that is never dead yet dies at its first hit, or one that
  // never fights when its count is read as "dead".
  const float vita = Mathf::Lerp(static_cast<float>(limitiVitaMano[0]), static_cast<float>(limitiVitaMano[1]), difficolta);
  vitaMano = std::max(1, static_cast<int>(std::trunc(vita)));
  intervalloTraAzioni = Mathf::Lerp(limitiIntervalloTraAzioni[0], limitiIntervalloTraAzioni[1], difficolta);
}

}  // namespace vc
