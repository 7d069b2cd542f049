#include "presentation/GestoreMateriali.h"

namespace vc {

void GestoreMateriali::ImpostaMateriali(const AssetAmbientazione&) {}  // filled by the environments work

}  // namespace vc
