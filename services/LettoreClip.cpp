/*
 * Plays a clip by turning elapsed unscaled time into a frame index and copying that frame into a
 * texture. Play resets the clock and shows frame 0, Update advances it, and Mostra does the
 * copying. Stop drops the clip but leaves the last picture in the image.
 */
#include "services/LettoreClip.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "services/ClipRegistrata.h"

#include <algorithm>
#include <cstring>

namespace vc {

void LettoreClip::Play(std::shared_ptr<ClipRegistrata> clip) {
  clip_ = clip && clip->NumeroFrame() > 0 ? std::move(clip) : nullptr;
  tempo_ = 0;
  // No frame has this index, so Mostra cannot skip the first frame of a new clip as already shown.
  mostrato_ = static_cast<size_t>(-1);
  if (clip_) Mostra(0);
}

void LettoreClip::Stop() { clip_.reset(); }

void LettoreClip::Update() {
  if (!clip_) return;
  tempo_ += Time::UnscaledDeltaTime();
  const double durata = clip_->NumeroFrame() * clip_->CentesimiPerFrame() / 100.0;
  // With 30 frames of 5 hundredths the clip lasts 1.5 s, so a time of 1.62 wraps to 0.12 and shows
  // frame 2.
  if (tempo_ >= durata) tempo_ = std::fmod(tempo_, durata);
  Mostra(static_cast<size_t>(tempo_ * 100.0 / clip_->CentesimiPerFrame()) % clip_->NumeroFrame());
}

void LettoreClip::Mostra(size_t indice) {
  if (indice == mostrato_) return;
  RawImage* raw = immagine.Get() ? immagine.Get() : GetGameObject()->GetComponent<RawImage>();
  if (!raw) return;
  const int w = clip_->Larghezza(), h = clip_->Altezza();
  if (!texture_ || texture_->Width() != w || texture_->Height() != h) texture_ = std::make_shared<Texture>(w, h);
  const auto& frame = (*clip_->Frames())[indice];
  // Clip rows run top to bottom; a texture's row 0 is the bottom one.
  auto& px = texture_->MutablePixels();
  const size_t riga = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(&px[static_cast<size_t>(h - 1 - y) * riga], &frame[static_cast<size_t>(y) * riga], riga);
  raw->SetTexture(texture_);
  // Recorded only after the copy, so while no image is found each Update tries again.
  mostrato_ = indice;
}

}  // namespace vc
