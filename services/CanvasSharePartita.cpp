#include "services/CanvasSharePartita.h"

namespace vc {

void CanvasSharePartita::Appari(Modalita, const std::string&) {}  // filled by the sharing work
void CanvasSharePartita::Scompari() {}                            // filled by the sharing work

}  // namespace vc
