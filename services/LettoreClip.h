// LettoreClip: plays a recorded clip in a raw image, looping, on real time
// (menus run while the game's time may be stopped). The frame on show is
// copied into the image's texture only when it changes.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "render/ui/RawImage.h"

#include <memory>

namespace vc {

class ClipRegistrata;

class LettoreClip : public Component {
 public:
  Ref<RawImage> immagine;  // null: the raw image on the same object

  void Play(std::shared_ptr<ClipRegistrata> clip);  // from the start, looping
  void Stop();
  bool IsPlaying() const { return clip_ != nullptr; }
  size_t FrameMostrato() const { return mostrato_; }
  void Update() override;

 private:
  void Mostra(size_t indice);
  std::shared_ptr<ClipRegistrata> clip_;
  std::shared_ptr<Texture> texture_;
  double tempo_ = 0;
  size_t mostrato_ = static_cast<size_t>(-1);
};

}  // namespace vc
