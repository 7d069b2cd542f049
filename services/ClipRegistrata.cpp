/*
 * Holds a clip's frames as an immutable shared list and finds the one to show at a given time. The
 * constructor drops every frame whose byte count differs from width * height * 4, so readers can
 * rely on that size.
 */
#include "services/ClipRegistrata.h"

#include <algorithm>
#include <cmath>

namespace vc {

ClipRegistrata::ClipRegistrata(int larghezza, int altezza, int centesimiPerFrame, std::vector<Frame> frames)
    : larghezza_(larghezza), altezza_(altezza), centesimi_(std::max(1, centesimiPerFrame)) {
  const size_t bytes = static_cast<size_t>(std::max(0, larghezza)) * std::max(0, altezza) * 4;
  std::erase_if(frames, [bytes](const Frame& f) { return bytes == 0 || f.size() != bytes; });
  frames_ = std::make_shared<const std::vector<Frame>>(std::move(frames));
}

const ClipRegistrata::Frame* ClipRegistrata::FrameAlTempo(double secondi) const {
  if (frames_->empty()) return nullptr;
  if (!std::isfinite(secondi) || secondi < 0) secondi = 0;
  // At 5 hundredths per frame, 0.12 s gives 12 / 5 = 2.4, so frame 2; the modulo then loops the
  // clip.
  const auto indice = static_cast<size_t>(secondi * 100.0 / centesimi_);
  return &(*frames_)[indice % frames_->size()];
}

}  // namespace vc
