// DescrizioneBlocco: what a generated block of ladder should hold — its wanted
// length and, for each of the thirteen special kinds, a share in percent and
// the count derived from it. Designers author the shares; the generator reads
// only the counts and the length, so the counts must be recomputed
// (CalcolaNumeroPioli) whenever a share, the density or the length changes.
#pragma once

#include "core/TipoPiolo.h"
#include "engine/Json.h"

#include <array>

namespace vc {

class DescrizioneBlocco {
 public:
  int lunghezzaDesiderata = 100;  // rungs of ordinary slots (long obstacles' stretches come on top)
  float densita = 1.0f;           // multiplier of every share

  float percentualePioliMezzo = 0.0f;
  int numeroPioliMezzo = 0;
  float percentualePioliMobili = 0.0f;
  int numeroPioliMobili = 0;
  float percentualePioliSalterini = 0.0f;
  int numeroPioliSalterini = 0;
  float percentualePioliElettrizzati = 0.0f;
  int numeroPioliElettrizzati = 0;
  float percentualePioliGhost = 0.0f;
  int numeroPioliGhost = 0;
  float percentualePioliSpezzati = 0.0f;
  int numeroPioliSpezzati = 0;
  float percentualePioliGhiacciati = 0.0f;
  int numeroPioliGhiacciati = 0;
  float percentualePioliIncandescenti = 0.0f;
  int numeroPioliIncandescenti = 0;
  float percentualePioliMagnetici = 0.0f;
  int numeroPioliMagnetici = 0;
  float percentualePioliInvertiti = 0.0f;
  int numeroPioliInvertiti = 0;
  float percentualePioliSpinati = 0.0f;
  int numeroPioliSpinati = 0;
  float percentualePioliRazzo = 0.0f;
  int numeroPioliRazzo = 0;
  float percentualePioliTeletrasporto = 0.0f;
  int numeroPioliTeletrasporto = 0;

  DescrizioneBlocco() = default;
  // Blend of two descriptions at `percentualeFusione` (clamped to [0, 1]):
  // density and shares are interpolated, the length stays at its default and
  // the counts are computed.
  DescrizioneBlocco(const DescrizioneBlocco& uno, const DescrizioneBlocco& due,
                    float percentualeFusione);

  // Each count = trunc(densita × ((percentuale × 0.01) × lunghezzaDesiderata)),
  // in float arithmetic; a result beyond the int range saturates.
  void CalcolaNumeroPioli();
  // Every share and count to 0; length and density unchanged.
  void Resetta();

  // One (share, count) pair of the table, in stored order.
  struct Quota {
    TipoPiolo tipo;
    float DescrizioneBlocco::*percentuale;
    int DescrizioneBlocco::*numero;
    const char* nomePercentuale;  // the JSON member names
    const char* nomeNumero;
  };
  static const std::array<Quota, 13>& Quote();

  // The count of `tipo`; 0 for the kinds a description does not hold (Nessuno, Normale).
  int NumeroPioli(TipoPiolo tipo) const;

  // One count of CalcolaNumeroPioli.
  static int CalcolaNumero(float densita, float percentuale, int lunghezzaDesiderata);
};

VC_RECORD(DescrizioneBlocco, lunghezzaDesiderata, densita,
          percentualePioliMezzo, numeroPioliMezzo,
          percentualePioliMobili, numeroPioliMobili,
          percentualePioliSalterini, numeroPioliSalterini,
          percentualePioliElettrizzati, numeroPioliElettrizzati,
          percentualePioliGhost, numeroPioliGhost,
          percentualePioliSpezzati, numeroPioliSpezzati,
          percentualePioliGhiacciati, numeroPioliGhiacciati,
          percentualePioliIncandescenti, numeroPioliIncandescenti,
          percentualePioliMagnetici, numeroPioliMagnetici,
          percentualePioliInvertiti, numeroPioliInvertiti,
          percentualePioliSpinati, numeroPioliSpinati,
          percentualePioliRazzo, numeroPioliRazzo,
          percentualePioliTeletrasporto, numeroPioliTeletrasporto)

}  // namespace vc
