/*
 * Evaluates a cubic from four stored points, which are refreshed from transforms first when
 * usaTransform is set. GetPosizione calls Aggiorna itself, so callers need no refresh of their
 * own, and PuntiDisegno and Disegna sample through it.
 */
#include "framework/CurvaBezier.h"

#include "render/LineRenderer.h"

namespace vc {

CurvaBezier::CurvaBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3)
    : puntoIniziale(p0), manigliaIniziale(p1), manigliaFinale(p2), puntoFinale(p3) {}

CurvaBezier::CurvaBezier(Transform* p0, Transform* p1, Transform* p2, Transform* p3) {
  AssegnaTransform(p0, p1, p2, p3);
  // AssegnaTransform only stores the references; without this read the points would stay at zero
  // until the first evaluation.
  Aggiorna();
}

void CurvaBezier::AssegnaTransform(Transform* p0, Transform* p1, Transform* p2, Transform* p3) {
  usaTransform = true;
  puntoInizialeTransform.Reset(p0);
  manigliaInizialeTransform.Reset(p1);
  manigliaFinaleTransform.Reset(p2);
  puntoFinaleTransform.Reset(p3);
}

void CurvaBezier::Aggiorna() {
  if (!usaTransform) return;
  auto leggi = [](const Ref<Transform>& t, Vector3& punto) {
    if (Transform* tr = t.Get()) punto = tr->Position();
  };
  leggi(puntoInizialeTransform, puntoIniziale);
  leggi(manigliaInizialeTransform, manigliaIniziale);
  leggi(manigliaFinaleTransform, manigliaFinale);
  leggi(puntoFinaleTransform, puntoFinale);
}

Vector3 CurvaBezier::GetPosizione(float p) {
  Aggiorna();
  const float q = 1 - p;
  // The four weights sum to 1 for any p; at p = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return q * q * q * puntoIniziale + 3 * q * q * p * manigliaIniziale + 3 * q * p * p * manigliaFinale +
         p * p * p * puntoFinale;
}

std::vector<Vector3> CurvaBezier::PuntiDisegno(int risoluzione) {
  std::vector<Vector3> punti;
  // Keeps a negative count from becoming a huge size_t in reserve.
  if (risoluzione <= 0) return punti;
  punti.reserve(static_cast<size_t>(risoluzione));
  for (int i = 0; i < risoluzione; ++i) punti.push_back(GetPosizione(static_cast<float>(i) / risoluzione));
  return punti;
}

void CurvaBezier::Disegna(LineRenderer* linea, int risoluzione) {
  if (linea) linea->SetPositions(PuntiDisegno(risoluzione));
}

}  // namespace vc
