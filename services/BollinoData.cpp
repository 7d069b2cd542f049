/*
 * Builds the text of a date stamp and puts today's into a text element. Imposta reads the clock,
 * converts it to local time and passes it to Testo, which loads the month names when fewer than
 * twelve are present.
 */
#include "services/BollinoData.h"

#include <chrono>

namespace vc {

std::string BollinoData::Testo(const std::tm& data) {
  if (nomiMesi.size() < 12) {
    nomiMesi.clear();
    for (int m = 1; m <= 12; ++m) {
      auto nome = StringaTradotta::Carica("Testi/Mesi/Mese_" + std::to_string(m));
      nomiMesi.push_back(nome ? *nome : StringaTradotta{});
    }
  }
  // A month outside 0..11 falls back to the first name, so the index stays inside the list.
  const int mese = data.tm_mon >= 0 && data.tm_mon < 12 ? data.tm_mon : 0;
  return std::to_string(data.tm_mday) + " " + nomiMesi[static_cast<size_t>(mese)].GetStringaTradotta() + " " +
         std::to_string(data.tm_year + 1900);
}

void BollinoData::Imposta() {
  const std::time_t adesso = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm locale{};
  localtime_r(&adesso, &locale);
  const std::string testo = Testo(locale);
  if (Text* t = scritta.Get()) t->SetText(testo);
}

}  // namespace vc
