#include "bosses/Boss.h"

namespace vc {

void Boss::Inizializza(IControllerLivello*) {}  // filled by the boss fight work
void Boss::Entra(float) {}                     // filled by the boss fight work

}  // namespace vc
