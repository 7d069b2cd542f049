// The moves a level allows. The level's own record is merged with what a
// tutorial unlocks by `+`, which can only switch moves on.
#pragma once

#include "engine/Json.h"

namespace vc {

class DatiMosseConsentite {
 public:
  bool saliAttivo = true;          // climb (tap)
  bool scendiAttivo = false;       // step down (swipe down)
  bool scambiaManiAttivo = true;   // hand swap (swipe left/right)
  bool saltaAttivo = false;        // jump (swipe up)
  bool shimmyAttivo = false;       // sideways shimmy
  bool appendiAttivo = true;       // hang on while airborne
  bool sparaDestra = true;         // fire the rocket launcher to the right
  bool sparaSinistra = true;       // fire the rocket launcher to the left

  DatiMosseConsentite() = default;
  DatiMosseConsentite(const DatiMosseConsentite& altro) { CopiaDati(altro); }
  DatiMosseConsentite& operator=(const DatiMosseConsentite&) = default;

  void CopiaDati(const DatiMosseConsentite& altro);

  // Every move allowed by either record.
  friend DatiMosseConsentite operator+(const DatiMosseConsentite& a, const DatiMosseConsentite& b);
  friend bool operator==(const DatiMosseConsentite&, const DatiMosseConsentite&) = default;
};

VC_RECORD(DatiMosseConsentite, saliAttivo, scendiAttivo, scambiaManiAttivo, saltaAttivo,
          shimmyAttivo, appendiAttivo, sparaDestra, sparaSinistra)

}  // namespace vc
