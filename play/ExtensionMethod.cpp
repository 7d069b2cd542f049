#include "play/ExtensionMethod.h"

namespace vc {

namespace {
std::string DueCifre(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
}  // namespace

std::string ExtensionMethod::ConvertiInStringaRecordCorsa(int centesimiDiSecondo) {
  // Negative remainders would print as "-5": no race time is negative, so none is shown.
  const int t = centesimiDiSecondo < 0 ? 0 : centesimiDiSecondo;
  const int cc = t % 100;
  const int m = t / 6000;
  const int s = t / 100 - 60 * m;
  if (m == 0) return std::to_string(s) + ":" + DueCifre(cc);
  return std::to_string(m) + ":" + DueCifre(s) + ":" + DueCifre(cc);
}

}  // namespace vc
