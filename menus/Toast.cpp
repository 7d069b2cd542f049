/*
 * Takes a reusable toast through one showing: Inizializza puts it at its hidden place and slides
 * it in, Update counts its time, and Scompari slides it out and switches it off. Both slides use
 * tweenMovimento_, and each cancels the running one first, so two never pull at the same object.
 */
#include "menus/Toast.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/CurvaAnimazione.h"
#include "framework/OrvelTween.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "shell/Controller.h"

namespace vc {

// Gives null without a controller or when the place is not set; callers then skip the slide.
RectTransform* Toast::Posto(bool nascosto) const {
  if (!controller_) return nullptr;
  const OpzioniToast& o = controller_->opzioniToast;
  if (direzione_ == TipoToast::Alto) return nascosto ? o.posizioneAltoNascosto : o.posizioneAlto;
  return nascosto ? o.posizioneBassoNascosto : o.posizioneBasso;
}

void Toast::Inizializza(const DatiToast& dati, TipoToast direzione, Controller* controller, float durata) {
  if (!controller_) controller_ = controller;
  direzione_ = direzione;
  Transform* t = GetTransform();
  if (RectTransform* nascosto = Posto(true)) t->SetPosition(nascosto->GetTransform()->Position());
  isAttivo = true;
  timerVita = 0.0f;
  GetGameObject()->SetActive(true);

  if (tweenMovimento_) tweenMovimento_->Cancella(true);
  tweenMovimento_ = nullptr;
  if (RectTransform* mostrato = Posto(false))
    tweenMovimento_ = OrvelTween::Muovi(GetGameObject(), mostrato->GetTransform()->Position(), kTempoEntrata)
                          ->SetCurvaAnimazione(TipoCurvaAnimazione::Lineare)
                          ->SetIgnoreTimeScale(true);

  testo_ = dati.scritta.GetStringaTradotta();
  nomeIcona_ = dati.icona;
  // Needs both an icon name and an image to draw it; otherwise the text falls back to the plain
  // label.
  const bool conIcona = !dati.icona.empty() && icona;
  if (scritta) {
    scritta->GetGameObject()->SetActive(!conIcona);
    if (!conIcona) scritta->SetText(testo_);
  }
  if (scrittaIcona) {
    scrittaIcona->GetGameObject()->SetActive(conIcona);
    if (conIcona) scrittaIcona->SetText(testo_);
  }
  if (icona) icona->GetGameObject()->SetActive(conIcona);
  durata_ = durata;
}

void Toast::Update() {
  if (!isAttivo) return;
  // The count starts with the slide in, so 3 seconds include the 0.2 of the entrance; the 0.4 of
  // the exit comes on top.
  timerVita += Time::UnscaledDeltaTime();
  if (timerVita >= durata_) Scompari();
}

void Toast::Scompari() {
  timerVita = 0.0f;
  isAttivo = false;
  if (tweenMovimento_) tweenMovimento_->Cancella(true);
  tweenMovimento_ = nullptr;
  RectTransform* nascosto = Posto(true);
  if (!nascosto) {
    GetGameObject()->SetActive(false);
    return;
  }
  // The object may be gone before the slide ends, so the callback looks it up again instead of
  // keeping a raw pointer.
  Ref<GameObject> oggetto(GetGameObject());
  tweenMovimento_ = OrvelTween::Muovi(GetGameObject(), nascosto->GetTransform()->Position(), kTempoUscita)
                        ->SetCurvaAnimazione(TipoCurvaAnimazione::Lineare)
                        ->SetIgnoreTimeScale(true)
                        ->SetOnComplete([oggetto] {
                          if (GameObject* go = oggetto.Get()) go->SetActive(false);
                        });
}

}  // namespace vc
