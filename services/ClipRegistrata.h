// ClipRegistrata: a recorded clip — its frames (RGBA, top row first, oldest
// first), their size and the time between them, and the text it is shared
// with. Shared, never copied: the share card plays it while the exporter
// encodes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vc {

class ClipRegistrata {
 public:
  using Frame = std::vector<uint8_t>;

  ClipRegistrata(int larghezza, int altezza, int centesimiPerFrame, std::vector<Frame> frames);

  int Larghezza() const { return larghezza_; }
  int Altezza() const { return altezza_; }
  int CentesimiPerFrame() const { return centesimi_; }
  size_t NumeroFrame() const { return frames_->size(); }
  const std::shared_ptr<const std::vector<Frame>>& Frames() const { return frames_; }
  // The frame shown `secondi` into the looping clip.
  const Frame* FrameAlTempo(double secondi) const;

  // The text handed to the share sheet with the clip (an Arcade run's carries the challenge
  // link); empty: the game's name.
  std::string testoCondivisione;

 private:
  int larghezza_, altezza_, centesimi_;
  std::shared_ptr<const std::vector<Frame>> frames_;
};

}  // namespace vc
