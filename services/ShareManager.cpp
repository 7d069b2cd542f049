#include "services/ShareManager.h"

namespace vc {

void ShareManager::IniziaRegistrazionePartita() {}  // filled by the sharing work
std::shared_ptr<ClipRegistrata> ShareManager::FineRegistrazionePartita() { return nullptr; }  // filled by the sharing work

}  // namespace vc
