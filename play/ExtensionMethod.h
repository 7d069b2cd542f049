// ExtensionMethod: small conversions the play screens share.
#pragma once

#include <string>

namespace vc {

class ExtensionMethod {
 public:
  ExtensionMethod() = delete;

  // A race time in hundredths of a second as text: "s:cc" under a minute
  // ("7:05"), "m:ss:cc" from a minute up ("1:05:43"). A negative time reads as 0.
  static std::string ConvertiInStringaRecordCorsa(int centesimiDiSecondo);
};

}  // namespace vc
