#include "play/Tutorial.h"

namespace vc {

void Tutorial::Appari(const DatiTutorial&) {}  // filled by the tutorial work
void Tutorial::Scompari() {}                   // filled by the tutorial work

}  // namespace vc
