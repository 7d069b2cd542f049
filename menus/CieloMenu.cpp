/*
 * Paints a vertical gradient into a texture one pixel wide, shown by the Image on the same object.
 * Immediate and tweened colour changes both end in Dipingi, which rewrites the rows from the two
 * public colours. Costruisci builds the canvas and its gradient object, and Trova finds that
 * object again by type and tag.
 */
#include "menus/CieloMenu.h"

#include "engine/GameObject.h"
#include "framework/OrvelTween.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"

namespace vc {

namespace {
constexpr int kRighe = 64;  // gradient rows; the texture's filtering blends between them
}

void CieloMenu::Awake() {
  texture_ = std::make_shared<Texture>(1, kRighe, TextureFilter::Linear);
  // The Image is looked up only here, so it must already be on the object when Awake runs.
  immagine_ = GetGameObject()->GetComponent<Image>();
  if (immagine_) immagine_->SetSprite(Sprite::Create(texture_, 100, "CieloMenu"));
  Dipingi();
}

void CieloMenu::SetColori(const Color& alto, const Color& basso) {
  coloreInAlto = alto;
  coloreInBasso = basso;
  Dipingi();
}

void CieloMenu::Dipingi() {
  // Before Awake there is no texture: SetColori then just stores the colours, and Awake paints
  // them.
  if (!texture_) return;
  for (int y = 0; y < kRighe; ++y) {
    // Dividing by 63 makes row 0 exactly the bottom colour and row 63 exactly the top one.
    const float t = static_cast<float>(y) / (kRighe - 1);
    // A gentle S so the horizon band is wider than a straight blend.
    const float s = t * t * (3 - 2 * t);
    // A quarter of the way up, t = 0.25 gives s = 0.0625 * 2.5 = 0.156, so the bottom colour still
    // dominates there. Alpha is fixed at 1 whatever the two colours hold.
    texture_->SetPixel(0, y, Color(coloreInBasso.r + (coloreInAlto.r - coloreInBasso.r) * s,
                                   coloreInBasso.g + (coloreInAlto.g - coloreInBasso.g) * s,
                                   coloreInBasso.b + (coloreInAlto.b - coloreInBasso.b) * s, 1.0f));
  }
}

void CieloMenu::CancellaTween() {
  if (tweenAlto_) OrvelTween::Cancella(tweenAlto_);
  if (tweenBasso_) OrvelTween::Cancella(tweenBasso_);
  tweenAlto_.reset();
  tweenBasso_.reset();
}

// Both tweens start from the colours now on show, so a change that interrupts another goes on from
// the current shade without a jump. The old tweens are cancelled first, or they would keep writing
// the same fields.
void CieloMenu::CambiaColori(const Color& alto, const Color& basso, float durata) {
  CancellaTween();
  tweenAlto_ = OrvelTween::Colore(this, coloreInAlto, alto, durata)
                   ->SetIgnoreTimeScale()
                   ->SetOnUpdate(std::function<void(Color)>([this](Color c) {
                     coloreInAlto = c;
                     Dipingi();
                   }));
  tweenBasso_ = OrvelTween::Colore(this, coloreInBasso, basso, durata)
                    ->SetIgnoreTimeScale()
                    ->SetOnUpdate(std::function<void(Color)>([this](Color c) {
                      coloreInBasso = c;
                      Dipingi();
                    }));
}

CieloMenu* CieloMenu::Trova() {
  // The sky is a component of its own kind: look it up by type, then check the tag.
  CieloMenu* c = GameObject::FindObjectOfType<CieloMenu>();
  return c && c->GetGameObject()->CompareTag(tag) ? c : nullptr;
}

CieloMenu* CieloMenu::Costruisci(Transform* padre) {
  GameObject* radice = GameObject::Create("CieloMenu", padre);
  auto* canvas = radice->AddComponent<Canvas>();
  canvas->SetReferenceResolution(Vector2(1080, 1920));
  canvas->SetSortingOrder(-100);
  RectTransform::Of(radice);
  GameObject* sfondo = GameObject::Create("Gradiente", radice->GetTransform());
  RectTransform::Of(sfondo)->Stretch();
  Image* im = sfondo->AddComponent<Image>();
  // The sky fills the screen, so it must not catch touches.
  im->SetRaycastTarget(false);
  // Added after the Image because Awake looks for one.
  auto* cielo = sfondo->AddComponent<CieloMenu>();
  sfondo->SetTag(tag);
  return cielo;
}

}  // namespace vc
