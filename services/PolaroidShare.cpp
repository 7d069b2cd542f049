/*
 * Switches the card between its waiting look and its playing look. Play and Resetta mirror each
 * other over the held clip, spinner, backdrop, button and caption colour, and skip a widget whose
 * reference is empty. The card shares ownership of its clip, so Condividi can still export it
 * after the share manager has recorded a newer one.
 */
#include "services/PolaroidShare.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/OrvelTween.h"
#include "services/ClipRegistrata.h"
#include "services/ShareManager.h"

namespace vc {

void PolaroidShare::Play(std::shared_ptr<ClipRegistrata> clip) {
  clip_ = std::move(clip);
  if (GameObject* s = spinnerLoading.Get()) s->SetActive(false);
  if (LettoreClip* player = clipPlayer.Get()) player->Play(clip_);
  if (GameObject* sfondo = sfondoNero.Get()) sfondo->SetActive(true);
  if (Bottone* b = bottone.Get()) b->AttivaInterazione();
  if (Text* t = scrittaShare.Get()) {
    OrvelTween::Punch(t, scalaScrittaShare * 4.0f / 3.0f, scalaScrittaShare, 0.2f)->SetIgnoreTimeScale();
    t->SetColor(coloreScrittaShareAttiva);
  }
  // A recording without frames arrives here as null: isPronto is then false, and Condividi logs a
  // warning instead of exporting.
  isPronto = clip_ != nullptr;
}

void PolaroidShare::Condividi() {
  if (!clip_) {
    Debug::LogWarning("PolaroidShare: nessuna clip da condividere");
    return;
  }
  ShareManager::Instance()->EsportaGif(clip_);
}

void PolaroidShare::Resetta() {
  clip_.reset();
  isPronto = false;
  if (LettoreClip* player = clipPlayer.Get()) player->Stop();
  if (GameObject* s = spinnerLoading.Get()) s->SetActive(true);
  if (GameObject* sfondo = sfondoNero.Get()) sfondo->SetActive(false);
  if (RawImage* thumb = thumbnailLoading.Get()) thumb->SetTexture(nullptr);
  if (Bottone* b = bottone.Get()) b->DisattivaInterazione();
  if (Text* t = scrittaShare.Get()) t->SetColor(coloreScrittaShareDisattiva);
}

void PolaroidShare::OnEnable() {
  if (clip_)
    if (LettoreClip* player = clipPlayer.Get()) player->Play(clip_);
}

}  // namespace vc
