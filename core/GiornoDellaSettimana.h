// The days of the week: each names one race level and its record.
#pragma once

#include <cstdint>
#include <string>

namespace vc {

enum class GiornoDellaSettimana : int32_t {
  Lunedi = 0,
  Martedi = 1,
  Mercoledi = 2,
  Giovedi = 3,
  Venerdi = 4,
  Sabato = 5,
  Domenica = 6,
};

// The member's name ("Lunedi"), or the number for a value outside the enumeration.
std::string NomeGiornoDellaSettimana(GiornoDellaSettimana giorno);
// Today, on the device's local calendar.
GiornoDellaSettimana Oggi();

}  // namespace vc
