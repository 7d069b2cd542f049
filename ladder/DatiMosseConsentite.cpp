/*
 * Copies and merges records of allowed moves, field by field. Both functions list every field by
 * hand, so a new move has to be added to each.
 */
#include "ladder/DatiMosseConsentite.h"

namespace vc {

// The copy constructor relies on this; a field left out here would keep its default in the copy.
void DatiMosseConsentite::CopiaDati(const DatiMosseConsentite& altro) {
  saliAttivo = altro.saliAttivo;
  scendiAttivo = altro.scendiAttivo;
  scambiaManiAttivo = altro.scambiaManiAttivo;
  saltaAttivo = altro.saltaAttivo;
  shimmyAttivo = altro.shimmyAttivo;
  appendiAttivo = altro.appendiAttivo;
  sparaDestra = altro.sparaDestra;
  sparaSinistra = altro.sparaSinistra;
}

DatiMosseConsentite operator+(const DatiMosseConsentite& a, const DatiMosseConsentite& b) {
  // Several fields default to true, so each must be overwritten, or false + false would give true.
  DatiMosseConsentite somma;
  somma.saliAttivo = a.saliAttivo || b.saliAttivo;
  somma.scendiAttivo = a.scendiAttivo || b.scendiAttivo;
  somma.scambiaManiAttivo = a.scambiaManiAttivo || b.scambiaManiAttivo;
  somma.saltaAttivo = a.saltaAttivo || b.saltaAttivo;
  somma.shimmyAttivo = a.shimmyAttivo || b.shimmyAttivo;
  somma.appendiAttivo = a.appendiAttivo || b.appendiAttivo;
  somma.sparaDestra = a.sparaDestra || b.sparaDestra;
  somma.sparaSinistra = a.sparaSinistra || b.sparaSinistra;
  return somma;
}

}  // namespace vc
