/*
 * Turns the authored shares of a ladder block into whole rung counts. One table of member
 * pointers, Quote, drives the blending, the counting, the reset and the lookup by kind, so all of
 * them cover the same kinds in the same order.
 */
#include "core/DescrizioneBlocco.h"

#include <cmath>
#include <limits>

namespace vc {

// Two arguments are needed because the enumerator and the member suffix can differ (Mobile,
// Mobili). The quoted names are built from the same suffix as the members.
#define VC_QUOTA(tipo, nome) \
  Quota { TipoPiolo::tipo, &DescrizioneBlocco::percentualePioli##nome, &DescrizioneBlocco::numeroPioli##nome, \
          "percentualePioli" #nome, "numeroPioli" #nome }

const std::array<DescrizioneBlocco::Quota, 13>& DescrizioneBlocco::Quote() {
  static const std::array<Quota, 13> kQuote = {
      VC_QUOTA(Mezzo, Mezzo),
      VC_QUOTA(Mobile, Mobili),
      VC_QUOTA(Salterino, Salterini),
      VC_QUOTA(Elettrico, Elettrizzati),
      VC_QUOTA(Ghost, Ghost),
      VC_QUOTA(Spezzato, Spezzati),
      VC_QUOTA(Ghiacciato, Ghiacciati),
      VC_QUOTA(Incandescente, Incandescenti),
      VC_QUOTA(Magnetico, Magnetici),
      VC_QUOTA(Invertito, Invertiti),
      VC_QUOTA(Spinato, Spinati),
      VC_QUOTA(Razzo, Razzo),
      VC_QUOTA(Teletrasporto, Teletrasporto),
  };
  return kQuote;
}

#undef VC_QUOTA

DescrizioneBlocco::DescrizioneBlocco(const DescrizioneBlocco& uno, const DescrizioneBlocco& due,
                                     float percentualeFusione) {
  float t = percentualeFusione;
  if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
  if (t > 1.0f) t = 1.0f;
  // Shares of 10 and 30 blended at 0.25 give 15.
  auto fondi = [t](float a, float b) { return a + (b - a) * t; };
  densita = fondi(uno.densita, due.densita);
  for (const Quota& q : Quote()) this->*q.percentuale = fondi(uno.*q.percentuale, due.*q.percentuale);
  // Computed for the default length of 100, whatever lengths the two sources have.
  CalcolaNumeroPioli();
}

// Fractions are dropped, not rounded: 50% of 25 rungs at density 1 is 12.5 and gives 12.
int DescrizioneBlocco::CalcolaNumero(float densita, float percentuale, int lunghezzaDesiderata) {
  // Three float products in this order: counts truncate, so float rounding
  // decides the result (10% of 100 gives 9 and 29% gives 29; doubles give 10 and 28).
  const float quota = percentuale * 0.01f;
  const float pioli = quota * static_cast<float>(lunghezzaDesiderata);
  const float numero = densita * pioli;
  // Converting a float outside the int range is undefined; saturate instead.
  if (std::isnan(numero)) return 0;
  // 2147483648 is 2^31, which a float holds exactly; the largest int, one less, has no exact
  // float.
  if (numero >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (numero <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(numero);
}

void DescrizioneBlocco::CalcolaNumeroPioli() {
  for (const Quota& q : Quote()) {
    this->*q.numero = CalcolaNumero(densita, this->*q.percentuale, lunghezzaDesiderata);
  }
}

void DescrizioneBlocco::Resetta() {
  for (const Quota& q : Quote()) {
    this->*q.percentuale = 0.0f;
    this->*q.numero = 0;
  }
}

int DescrizioneBlocco::NumeroPioli(TipoPiolo tipo) const {
  for (const Quota& q : Quote()) {
    if (q.tipo == tipo) return this->*q.numero;
  }
  return 0;
}

}  // namespace vc
