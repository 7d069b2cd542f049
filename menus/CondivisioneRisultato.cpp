/*
 * Runs the share card's entrance as one coroutine that waits for the clip, moves the panel, shows
 * the card and starts playback. The scene objects come in as Ref and are looked up after the
 * waits, since a screen can close meanwhile.
 */
#include "menus/CondivisioneRisultato.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/Transizione.h"
#include "framework/TransizioneExtensionMethod.h"
#include "play/ControllerLivello.h"
#include "render/ui/RectTransform.h"
#include "services/ClipRegistrata.h"
#include "services/PolaroidShare.h"
#include "services/ShareManager.h"

namespace vc {

Routine CondivisioneRisultato::Entra(Ref<PolaroidShare> polaroid, Ref<ControllerLivello> livello, Ref<Transform> pannello,
                                     Vector2 posizioneFinale, Ref<GameObject> intercettatore) {
  co_await WaitRealtime{1.0f};
  // One deadline serves both loops below, so together they last about 5 seconds at most, after the
  // first second.
  const double limite = Time::RealtimeSinceStartup() + attesaMassimaClip;
  // True only while a recording is running and its clip has not arrived; without a level
  // controller or a share manager the wait ends at once.
  auto registrando = [&livello] {
    const ControllerLivello* c = livello.Get();
    return c && !c->clipRegistrata && ShareManager::IsCreato() && ShareManager::Instance()->isRecordingPartita;
  };
  while (registrando() && Time::RealtimeSinceStartup() < limite) co_await NextFrame{};
  for (GameObject* b = intercettatore.Get(); b && b->ActiveSelf() && Time::RealtimeSinceStartup() < limite;
       b = intercettatore.Get())
    co_await NextFrame{};
  const ControllerLivello* c = livello.Get();
  // The shared pointer keeps the clip alive through the entrance even if the level controller goes
  // away.
  std::shared_ptr<ClipRegistrata> clip = c ? c->clipRegistrata : nullptr;
  if (!clip || clip->NumeroFrame() == 0 || !polaroid.Get()) co_return;

  if (Transform* t = pannello.Get()) {
    if (RectTransform* rt = t->GetGameObject()->GetComponent<RectTransform>()) {
      const Vector2 adesso = rt->AnchoredPosition();
      const Vector3 locale = t->LocalPosition();
      // Turns the anchored target into a local one by adding the distance still to go: from local
      // x 40 and anchored x 10, a target of -200 gives 40 - 200 - 10 = -170.
      const Vector3 arrivo{locale.x + posizioneFinale.x - adesso.x, locale.y + posizioneFinale.y - adesso.y, locale.z};
      OrvelTween::Muovi(t, arrivo, 0.6f)->SetLocalCoordinate()->SetIgnoreTimeScale();
    }
    OrvelTween::Scala(t, scalaPannello, 0.6f)->SetIgnoreTimeScale();
  }
  // The card pops in as a photo still developing; the clip plays, and the button takes touches,
  // once it has settled (a touch on a card still growing could land off its button).
  TransizioneExtensionMethod::Appari(polaroid->GetGameObject());
  const Transizione* entrata = polaroid->GetGameObject()->GetComponent<Transizione>();
  // A card without a Transizione has no entrance to wait for.
  co_await WaitRealtime{entrata ? entrata->animazioneEntrata.TempoAnimazioneTotale() : 0.0f};
  co_await NextFrame{};
  if (PolaroidShare* p = polaroid.Get()) p->Play(clip);
}

}  // namespace vc
