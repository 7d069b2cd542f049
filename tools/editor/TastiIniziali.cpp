#include "tools/editor/TastiIniziali.h"

#include "engine/Input.h"

namespace vc {

bool TastiIniziali::ConShift(size_t i) const { return i < conShift.size() && conShift[i]; }

void TastiIniziali::Update() {
  // Fed now, the events are seen at the next frame's start.
  if (giu_) {
    Input::FeedKey(tasti[prossimo_], false);
    if (ConShift(prossimo_)) Input::FeedKey(KeyCode::Shift, false);
    giu_ = false;
    ++prossimo_;
    return;
  }
  if (prossimo_ >= tasti.size()) return;
  if (ConShift(prossimo_)) Input::FeedKey(KeyCode::Shift, true);
  Input::FeedKey(tasti[prossimo_], true);
  giu_ = true;
}

}  // namespace vc
