#include "framework/Shaker.h"

namespace vc {

void Shaker::OneShot(float, float, CurvaPtr) {}

}  // namespace vc
