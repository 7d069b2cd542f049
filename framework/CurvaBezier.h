// CurvaBezier: a cubic Bezier path in world space (start point, two handles,
// end point), followed by movement tweens and missiles. The four points are
// either fixed or read from four transforms' world positions, re-read at
// every evaluation, so a path built on moving objects follows them. A
// transform that has been destroyed leaves its point where it last was.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <vector>

namespace vc {

class LineRenderer;

class CurvaBezier {
 public:
  CurvaBezier() = default;
  CurvaBezier(const Vector3& puntoIniziale, const Vector3& manigliaIniziale, const Vector3& manigliaFinale,
              const Vector3& puntoFinale);
  // Follows the four transforms; their positions are read at once.
  CurvaBezier(Transform* puntoIniziale, Transform* manigliaIniziale, Transform* manigliaFinale,
              Transform* puntoFinale);

  // The point at `percentuale` (after refreshing the points). Not clamped:
  // values outside [0, 1] extrapolate the cubic.
  Vector3 GetPosizione(float percentuale);
  // Re-reads the points from the transforms when the path follows them.
  void Aggiorna();
  // Follows these transforms from the next Aggiorna on.
  void AssegnaTransform(Transform* puntoIniziale, Transform* manigliaIniziale, Transform* manigliaFinale,
                        Transform* puntoFinale);
  // The `risoluzione` points a line drawing of the path uses: point i is
  // GetPosizione(i / risoluzione), so the last one stops short of puntoFinale.
  std::vector<Vector3> PuntiDisegno(int risoluzione = 30);
  // Gives the line those points (a null line is ignored).
  void Disegna(LineRenderer* linea, int risoluzione = 30);

  bool usaTransform = false;
  Vector3 puntoIniziale{0};     // world units
  Vector3 manigliaIniziale{0};
  Vector3 manigliaFinale{0};
  Vector3 puntoFinale{0};
  Ref<Transform> puntoInizialeTransform;
  Ref<Transform> manigliaInizialeTransform;
  Ref<Transform> manigliaFinaleTransform;
  Ref<Transform> puntoFinaleTransform;
};

}  // namespace vc
