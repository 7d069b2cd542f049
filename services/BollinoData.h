// BollinoData: a date stamp — day of the month, the month's localised name
// and the year, from the device's local date ("3 March 2027").
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "render/ui/Text.h"
#include "services/StringaTradotta.h"

#include <ctime>
#include <string>
#include <vector>

namespace vc {

class BollinoData : public Component {
 public:
  Ref<Text> scritta;
  // The twelve month names, January first; empty: the shipped "Testi/Mesi/Mese_N" texts.
  std::vector<StringaTradotta> nomiMesi;

  void Imposta();  // writes today's date into `scritta`
  // The stamp's text for a date (tm_mday, tm_mon 0..11, tm_year since 1900).
  std::string Testo(const std::tm& data);
};

}  // namespace vc
