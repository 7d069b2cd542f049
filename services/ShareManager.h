// ShareManager: records and shares clips and pictures of a run. Only the
// members the level controller calls exist so far; the sharing work fills
// them in.
#pragma once

#include "framework/Singleton.h"

#include <memory>

namespace vc {

class ClipRegistrata;

class ShareManager : public SingletonIstanziabile<ShareManager> {
 public:
  void IniziaRegistrazionePartita();  // starts recording the play camera: filled by the sharing work
  // Stops recording and hands the clip over: filled by the sharing work.
  std::shared_ptr<ClipRegistrata> FineRegistrazionePartita();
};

}  // namespace vc
