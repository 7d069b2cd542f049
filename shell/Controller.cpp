#include "shell/Controller.h"

namespace vc {

void Controller::Salva(bool) {}

}  // namespace vc
