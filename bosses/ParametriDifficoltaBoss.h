// ParametriDifficoltaBoss: the boss's timings, lives and action weights, each
// given as a pair (at difficulty 0, at difficulty 1); CalcolaLimiti turns a
// difficulty into the current values.
#pragma once

#include "engine/Json.h"

#include <array>
#include <string>
#include <vector>

namespace vc {

class ParametriDifficoltaBoss {
 public:
  struct ValoreScalabile {
    std::string nome;  // an editor label only
    float limiteInferiore = 0.0f;
    float limiteSuperiore = 0.0f;
    float Calcola(float difficolta) const;
  };
  struct PercentualiAzioni {
    std::vector<ValoreScalabile> limitiPercentuali;
    std::vector<float> Calcola(float difficolta) const;
  };

  float tempoTappo = 4.0f;
  std::array<float, 2> limitiTempoTappo{4.0f, 4.0f};
  float tempoProiettile = 3.0f;
  std::array<float, 2> limitiTempoProiettile{3.0f, 3.0f};
  float intervalloSpariConsecutivi = 0.2f;
  std::array<float, 2> limitiIntervalloSpariConsecutivi{0.2f, 0.2f};
  int vitaMano = 1;
  std::array<int, 2> limitiVitaMano{1, 1};
  float intervalloTraAzioni = 3.0f;
  std::array<float, 2> limitiIntervalloTraAzioni{3.0f, 3.0f};
  PercentualiAzioni percentualiAzioniDaCompiere;           // Aspetta, Spara, Tappa
  PercentualiAzioni percentualiNumeroProiettiliDaSparare;  // bursts of 1, 2, 3, 4

  void CalcolaLimiti(float difficolta);
};

VC_RECORD(ParametriDifficoltaBoss::ValoreScalabile, nome, limiteInferiore, limiteSuperiore)
VC_RECORD(ParametriDifficoltaBoss::PercentualiAzioni, limitiPercentuali)
VC_RECORD(ParametriDifficoltaBoss, tempoTappo, limitiTempoTappo, tempoProiettile, limitiTempoProiettile,
          intervalloSpariConsecutivi, limitiIntervalloSpariConsecutivi, vitaMano, limitiVitaMano, intervalloTraAzioni,
          limitiIntervalloTraAzioni, percentualiAzioniDaCompiere, percentualiNumeroProiettiliDaSparare)

}  // namespace vc
