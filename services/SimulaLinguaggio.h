// SimulaLinguaggio: editor tooling that records a language to simulate.
// Nothing in the game reads it; the text lookups use the device's language or
// their own debug language.
#pragma once

#include "engine/SystemLanguage.h"
#include "framework/Singleton.h"

namespace vc {

class SimulaLinguaggio : public Singleton<SimulaLinguaggio> {
 public:
  SystemLanguage lingua = SystemLanguage::English;
  void Reset() { lingua = SystemLanguage::English; }
};

}  // namespace vc
