// PolaroidShare: the share card styled as an instant photo. It shows a
// loading spinner until a clip arrives, then plays it looping over a black
// backdrop and enables its share button, which exports the clip.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/Bottone.h"
#include "render/ui/RawImage.h"
#include "render/ui/Text.h"
#include "services/LettoreClip.h"

#include <memory>

namespace vc {

class ClipRegistrata;
class GameObject;

class PolaroidShare : public Component {
 public:
  Color coloreScrittaShareAttiva{1, 1, 1, 1};
  Color coloreScrittaShareDisattiva{0.6f, 0.6f, 0.6f, 1};
  Ref<LettoreClip> clipPlayer;
  Ref<GameObject> spinnerLoading;
  Ref<Bottone> bottone;
  Ref<Text> scrittaShare;
  Ref<RawImage> thumbnailLoading;
  Ref<GameObject> sfondoNero;
  float scalaScrittaShare = 1.0f;  // the caption's rest scale: a new clip punches it a third bigger and back
  bool isPronto = false;

  void Play(std::shared_ptr<ClipRegistrata> clip);
  void Condividi();  // the share button: exports the held clip
  void Resetta();
  void OnEnable() override;
  const std::shared_ptr<ClipRegistrata>& Clip() const { return clip_; }

 private:
  std::shared_ptr<ClipRegistrata> clip_;
};

}  // namespace vc
