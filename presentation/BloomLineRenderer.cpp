/*
 * Turns a few fields into a line's gradient and width, and animates them. ApplicaOpzioni is the
 * step that writes the colour and alpha keys; the two fades change only colore.a and call it on
 * each tween update, while the pulse in Update writes just the width. The two flags and the stored
 * tweens keep the fades exclusive: starting one cancels the other and clears its flag.
 */
#include "presentation/BloomLineRenderer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "render/LineRenderer.h"

#include <algorithm>

namespace vc {

void BloomLineRenderer::Awake() {
  if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
  coloreIniziale = colore;
}

void BloomLineRenderer::ApplicaOpzioni() {
  if (!lineRenderer) return;
  const Gradient& attuale = lineRenderer->ColorGradient();
  // The key count follows the current gradient: three keys land at 0, 0.5 and 1. An empty gradient
  // still gets one key, placed at 0 so that chiavi - 1 never divides by zero.
  const size_t chiavi = std::max<size_t>(attuale.ColorKeys().size(), 1);
  std::vector<GradientColorKey> colori;
  for (size_t i = 0; i < chiavi; ++i)
    colori.push_back({colore, chiavi == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(chiavi - 1)});
  std::vector<GradientAlphaKey> alfa;
  if (nonCambiareAlfa) {
    alfa = attuale.AlphaKeys();
  } else {
    // Beyond 0.5 the two inner keys would swap order. A falloff of 0.2 gives keys at 0, 0.2, 0.8
    // and 1.
    const float f = std::clamp(falloffAlfa, 0.0f, 0.5f);
    alfa = {{0.0f, 0.0f}, {colore.a, f}, {colore.a, 1.0f - f}, {0.0f, 1.0f}};
  }
  Gradient g;
  g.SetKeys(std::move(colori), std::move(alfa));
  lineRenderer->SetColorGradient(g);
  lineRenderer->SetWidthMultiplier(spessore);
}

void BloomLineRenderer::Appari(float durata, Azione callback) {
  if (isAppearing || GetGameObject()->ActiveSelf()) return;
  if (tweenScompari_) tweenScompari_->Cancella(false);
  isDisappearing = false;
  isAppearing = true;
  // Made transparent before the object is activated, so the line cannot flash at its old alpha.
  colore.a = 0.0f;
  ApplicaOpzioni();
  Ref<BloomLineRenderer> self(this);
  GetGameObject()->SetActive(true);
  tweenAppari_ = OrvelTween::Valore(this, 0.0f, coloreIniziale.a, durata)
                     ->SetOnUpdate(std::function<void(float)>([self](float a) {
                       if (BloomLineRenderer* b = self.Get()) {
                         b->colore.a = a;
                         b->ApplicaOpzioni();
                       }
                     }))
                     ->SetOnComplete([self, callback] {
                       if (BloomLineRenderer* b = self.Get()) b->isAppearing = false;
                       if (callback) callback();
                     });
}

void BloomLineRenderer::Scompari(float durata, Azione callback) {
  if (isDisappearing) return;
  if (tweenAppari_) tweenAppari_->Cancella(false);
  isAppearing = false;
  isDisappearing = true;
  Ref<BloomLineRenderer> self(this);
  // Starts from the current alpha: a fade-in interrupted at 0.4 goes from 0.4 to 0 without a jump.
  tweenScompari_ = OrvelTween::Valore(this, colore.a, 0.0f, durata)
                       ->SetOnUpdate(std::function<void(float)>([self](float a) {
                         if (BloomLineRenderer* b = self.Get()) {
                           b->colore.a = a;
                           b->ApplicaOpzioni();
                         }
                       }))
                       ->SetOnComplete([self, callback] {
                         if (BloomLineRenderer* b = self.Get()) {
                           b->isDisappearing = false;
                           b->GetGameObject()->SetActive(false);
                         }
                         // Runs last, with the flag cleared and the object inactive, so the
                         // callback may call Appari again. It runs even when the component is
                         // gone.
                         if (callback) callback();
                       });
}

void BloomLineRenderer::Update() {
  if (!lampeggia) return;
  fase += Time::DeltaTime() * velocitaLampeggia;
  if (fase > 1.0f) fase = 0.0f;
  const float t = curvaLampeggia ? curvaLampeggia->Evaluate(fase) : fase;
  // Unclamped, so a curve may overshoot: between 8 and 10, a value of 1.2 gives 10.4.
  spessore = Mathf::LerpUnclamped(spessoreMinimoLampeggia, spessoreMassimoLampeggia, t);
  if (lineRenderer) lineRenderer->SetWidthMultiplier(spessore);
}

void BloomLineRenderer::ModificatoInEditor() {
  if (!bloccaModifiche) ApplicaOpzioni();
  // Taken even with bloccaModifiche set; its alpha is where the next Appari ends.
  coloreIniziale = colore;
}

}  // namespace vc
