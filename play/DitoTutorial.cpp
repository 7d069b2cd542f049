/*
 * Animates the tutorial finger from a phase that runs from 0 towards 1 and repeats. Update takes
 * triggers from the animator to choose the gesture, advances the clock and gives the phase to
 * Posa, which places the finger, ripple and sign; the tap gestures share Tocco. A pose depends on
 * the gesture and phase, not on the previous pose.
 */
#include "play/DitoTutorial.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "render/Animator.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

// Update polls exactly these triggers, so a gesture left out of the list could not start.
constexpr TipoAnimazioneDitoTutorial kGesti[] = {
    TipoAnimazioneDitoTutorial::Tap, TipoAnimazioneDitoTutorial::SwipeLeftRight,
    TipoAnimazioneDitoTutorial::TapLeftRight, TipoAnimazioneDitoTutorial::DontTap,
    TipoAnimazioneDitoTutorial::TapLeft};

// Smoothstep: 0 up to a, 1 from b, with a level slope at both ends. Liscia(0.30, 0.42, 0.36) has t
// = 0.5 and gives 0.5. The edges must differ, or the division is by zero.
float Liscia(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

void Alpha(Image* image, float a) {
  if (!image) return;
  Color c = image->GetColor();
  c.a = a;
  image->SetColor(c);
}

// A sign drawn in parts (the "no" ring and its bar): the whole sign fades together.
void AlphaSegno(Image* image, float a) {
  if (!image) return;
  Alpha(image, a);
  for (Transform* parte : image->GetTransform()->Children()) Alpha(parte->GetGameObject()->GetComponent<Image>(), a);
}

}  // namespace

void DitoTutorial::Update() {
  // The loop does not stop at the first hit: with several triggers pending, the last in kGesti
  // order wins.
  if (animator)
    for (TipoAnimazioneDitoTutorial g : kGesti)
      if (animator->ConsumeTrigger(TriggerDitoTutorial(g))) {
        gesto_ = g;
        hasGesto_ = true;
        tempo_ = 0.0f;
      }
  if (!hasGesto_ || !dito) return;
  tempo_ += Time::UnscaledDeltaTime();
  const bool doppio = gesto_ == TipoAnimazioneDitoTutorial::TapLeftRight ||
                      gesto_ == TipoAnimazioneDitoTutorial::SwipeLeftRight;
  // Two-sided gestures get two periods so that each side keeps the pace of a single tap: 2.8 s in
  // all with the default 1.4.
  const float durata = doppio ? 2.0f * periodo : periodo;
  Posa(std::fmod(tempo_, durata) / durata);
}

void DitoTutorial::Tocco(float fase, float x) {
  // Hover in, press (fingertip squashes, ripple spreads), lift and rest.
  const float premuto = Liscia(0.30f, 0.42f, fase) * (1.0f - Liscia(0.50f, 0.62f, fase));
  // The finger sinks from +10 to 0 by phase 0.3, is held at -14 between 0.42 and 0.50, and is back
  // at 0 by 0.62.
  dito->SetAnchoredPosition(Vector2(x, -14.0f * premuto + 10.0f * (1.0f - Liscia(0.0f, 0.3f, fase))));
  dito->GetTransform()->SetLocalScale(Vector3(1.0f - 0.14f * premuto, 1.0f - 0.14f * premuto, 1.0f));
  if (onda) {
    const float r = std::clamp((fase - 0.40f) / 0.45f, 0.0f, 1.0f);
    RectTransform::Of(onda->GetGameObject())->SetAnchoredPosition(Vector2(x, 0.0f));
    onda->GetTransform()->SetLocalScale(Vector3(0.3f + 1.3f * r, 0.3f + 1.3f * r, 1.0f));
    // The ring fades as it grows: at phase 0.625, r is 0.5, the scale 0.95 and the opacity 0.425.
    // It is hidden at both ends of r.
    Alpha(onda, r > 0.0f && r < 1.0f ? 0.85f * (1.0f - r) : 0.0f);
  }
}

void DitoTutorial::Posa(float fase) {
  // Hidden at each pose and shown again only by DontTap, so the sign does not linger when the
  // gesture changes.
  AlphaSegno(divieto, 0.0f);
  switch (gesto_) {
    case TipoAnimazioneDitoTutorial::Tap:
      Tocco(fase, 0.0f);
      break;
    case TipoAnimazioneDitoTutorial::TapLeft:
      Tocco(fase, -ampiezza);
      break;
    case TipoAnimazioneDitoTutorial::TapLeftRight: {
      const bool destra = fase >= 0.5f;
      // Each half is stretched to a full tap: phase 0.75 is the right side at local phase 0.5.
      Tocco(std::fmod(fase * 2.0f, 1.0f), destra ? ampiezza : -ampiezza);
      break;
    }
    case TipoAnimazioneDitoTutorial::SwipeLeftRight: {
      // Right, then back left: press at one side, slide with an ease, lift.
      const float mezza = std::fmod(fase * 2.0f, 1.0f);
      const float verso = fase < 0.5f ? 1.0f : -1.0f;
      const float corsa = Liscia(0.25f, 0.7f, mezza);
      const float giu = Liscia(0.1f, 0.25f, mezza) * (1.0f - Liscia(0.7f, 0.85f, mezza));
      // As corsa goes from 0 to 1, x goes from -ampiezza to +ampiezza, and verso mirrors it for
      // the return. The slide spans 0.25 to 0.7, between the end of the press and the start of the
      // lift.
      dito->SetAnchoredPosition(Vector2(verso * ampiezza * (2.0f * corsa - 1.0f), -14.0f * giu));
      dito->GetTransform()->SetLocalScale(Vector3(1.0f - 0.12f * giu, 1.0f - 0.12f * giu, 1.0f));
      Alpha(onda, 0.0f);
      break;
    }
    case TipoAnimazioneDitoTutorial::DontTap: {
      // The finger hovers, never touching; the sign over it beats like a warning.
      const float onde = std::sin(fase * 6.2831853f);
      dito->SetAnchoredPosition(Vector2(8.0f * onde, 26.0f + 6.0f * std::sin(fase * 12.566371f)));
      dito->GetTransform()->SetLocalScale(Vector3(1.0f));
      Alpha(onda, 0.0f);
      AlphaSegno(divieto, 0.65f + 0.35f * std::fabs(onde));
      if (divieto) {
        const float s = 1.0f + 0.08f * std::fabs(onde);
        divieto->GetTransform()->SetLocalScale(Vector3(s, s, 1.0f));
      }
      break;
    }
  }
}

}  // namespace vc
