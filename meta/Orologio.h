// Orologio: today's local date for the daily goals. Tests (and a run with
// VERTICORA_DATE=YYYY-MM-DD) set the date; otherwise the device's clock is read.
// The daily goals store the whole date, so a clock moved back or a year
// passed is told from "the same day".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vc {

struct DataCalendario {
  int anno = 1970;
  int mese = 1;    // 1 … 12
  int giorno = 1;  // 1 … 31

  // YYYYMMDD: later dates give larger keys.
  int32_t Chiave() const { return anno * 10000 + mese * 100 + giorno; }
  // 1 … 366.
  int GiornoDellAnno() const;
  // Monday 0 … Sunday 6.
  int GiornoDellaSettimana() const;
  bool operator==(const DataCalendario&) const = default;
};

class Orologio {
 public:
  Orologio() = delete;
  static DataCalendario Oggi();
  // A date the clock returns until cleared (tests).
  static void Imposta(std::optional<DataCalendario> data);
  // "2027-01-02": none for anything else or an impossible date.
  static std::optional<DataCalendario> Leggi(std::string_view testo);
};

}  // namespace vc
