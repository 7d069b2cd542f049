// Opzioni: the common base of the three option records the options manager
// stores (graphics, audio, various), each in its own file of the save store.
#pragma once

namespace vc {

class Opzioni {};

}  // namespace vc
