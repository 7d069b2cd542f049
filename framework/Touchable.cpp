#include "framework/Touchable.h"

namespace vc {

void Touchable::CancellaTuttiTocchi() {}

}  // namespace vc
