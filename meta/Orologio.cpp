/*
 * Takes today's date from the first source that has one: the date set through Imposta, a valid
 * VERTICORA_DATE, then the device's local clock. Day of the year and weekday both come from the
 * day count in GiorniDal1970, so they share its leap year handling.
 */
#include "meta/Orologio.h"

#include "engine/Log.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string>

namespace vc {

namespace {
std::optional<DataCalendario>& Impostata() {
  static std::optional<DataCalendario> data;
  return data;
}

// Days since 1970-01-01 of a proleptic Gregorian date (the civil-from-days inverse).
int64_t GiorniDal1970(int anno, int mese, int giorno) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  const int64_t y = anno - (mese <= 2);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (mese + (mese > 2 ? -3 : 9)) + 2) / 5 + giorno - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468
  // = 0.
  return era * 146097 + doe - 719468;
}

bool Bisestile(int anno) { return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0; }

int GiorniDelMese(int anno, int mese) {
  static constexpr int kGiorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mese == 2 && Bisestile(anno) ? 29 : kGiorni[mese - 1];
}
}  // namespace

int DataCalendario::GiornoDellAnno() const {
  return static_cast<int>(GiorniDal1970(anno, mese, giorno) - GiorniDal1970(anno, 1, 1)) + 1;
}

int DataCalendario::GiornoDellaSettimana() const {
  // 1970-01-01 was a Thursday (3 with Monday 0).
  const int64_t r = (GiorniDal1970(anno, mese, giorno) + 3) % 7;
  // The remainder keeps its sign before 1970: 1969-12-28 is day -4, giving -1, then 6 for Sunday.
  return static_cast<int>(r < 0 ? r + 7 : r);
}

void Orologio::Imposta(std::optional<DataCalendario> data) { Impostata() = data; }

std::optional<DataCalendario> Orologio::Leggi(std::string_view testo) {
  if (testo.size() != 10 || testo[4] != '-' || testo[7] != '-') return std::nullopt;
  auto numero = [&](size_t da, size_t n, int& out) {
    const char* inizio = testo.data() + da;
    auto [p, ec] = std::from_chars(inizio, inizio + n, out);
    // The parse must use up the whole field, so "1x" is refused.
    return ec == std::errc() && p == inizio + n;
  };
  DataCalendario d;
  if (!numero(0, 4, d.anno) || !numero(5, 2, d.mese) || !numero(8, 2, d.giorno)) return std::nullopt;
  // The month is checked before GiorniDelMese uses it as an array index.
  if (d.anno < 1 || d.mese < 1 || d.mese > 12 || d.giorno < 1 || d.giorno > GiorniDelMese(d.anno, d.mese))
    return std::nullopt;
  return d;
}

DataCalendario Orologio::Oggi() {
  if (Impostata()) return *Impostata();
  if (const char* env = std::getenv("VERTICORA_DATE"); env && *env) {
    if (auto d = Leggi(env)) return *d;
    // Static, so a bad value is reported once and not at each call.
    static bool avvisato = false;
    if (!avvisato) Debug::LogWarning(std::string("Orologio: VERTICORA_DATE non valida (") + env + "), uso l'orologio");
    avvisato = true;
  }
  const std::time_t t = std::time(nullptr);
  std::tm locale{};
  localtime_r(&t, &locale);
  return DataCalendario{locale.tm_year + 1900, locale.tm_mon + 1, locale.tm_mday};
}

}  // namespace vc
