#include "bosses/OrologioDaPolso.h"

namespace vc {

void OrologioDaPolso::Scompari() {}

}  // namespace vc
