/*
 * Builds a demo interface on one canvas, in a compact form laid over a 3D scene or a full form
 * with a title, a bar, a button, a slider and a toggle. Rect places each element, and Shape and
 * Label add an image or a text to it. Everything visible hangs below a single SafeArea object.
 * BuildOverlay makes the canvas in both forms, while Build first adds the EventSystem for the full
 * scene.
 */
#include "demo/UiDemo.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "render/ui/Canvas.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/SafeArea.h"
#include "render/ui/Slider.h"
#include "render/ui/Text.h"
#include "render/ui/Toggle.h"

namespace vc {

namespace {

// With equal anchors sizeDelta is the size itself; with stretched anchors it is added to the span
// between them, so −60 means 60 less than the parent's width and zero fills the parent.
RectTransform* Rect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 position, Vector2 sizeDelta) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform* rt = RectTransform::Of(go);
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(sizeDelta);
  rt->SetAnchoredPosition(position);
  return rt;
}

Image* Shape(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
             Vector2 position, Vector2 sizeDelta, const Color& color, float radius) {
  Image* image = Rect(name, parent, anchorMin, anchorMax, pivot, position, sizeDelta)->GetGameObject()->AddComponent<Image>();
  image->SetColor(color);
  image->SetCornerRadius(radius);
  return image;
}

// Fills its parent and centres the text in it; callers that need only part of the parent change
// the anchors afterwards. It is no raycast target, so a press on the caption is left to the shape
// beneath.
Text* Label(const char* name, Transform* parent, const char* text, float size, FontStyle style, const Color& color) {
  RectTransform* rt = Rect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Text* t = rt->GetGameObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetFontStyle(style);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(color);
  t->SetRaycastTarget(false);
  return t;
}

// Halving the coordinates makes squares of 2 × 2 pixels, four by four in all: pixel (0, 0) gives 0
// and takes kCheckerB, pixel (2, 0) gives 1 and takes kCheckerA. Nearest filtering keeps their
// edges sharp when the 8-pixel texture is enlarged.
std::shared_ptr<Sprite> Checker() {
  auto texture = std::make_shared<Texture>(8, 8, TextureFilter::Nearest);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, ((x / 2 + y / 2) % 2) ? UiDemo::kCheckerA : UiDemo::kCheckerB);
  return Sprite::Create(texture, 100, "Checker");
}

}  // namespace

void UiDemo::Register() { SceneManager::Register("UiDemo", [] { Build(); }); }

void UiDemo::Build() {
  // Created here and not in BuildOverlay, so a scene that calls BuildOverlay directly gets no
  // EventSystem from it.
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  BuildOverlay();
}

Canvas* UiDemo::BuildOverlay(bool compact) {
  GameObject* root = GameObject::Create("UiDemo");
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(10);
  Transform* safe = GameObject::Create("SafeArea", root->GetTransform())->GetTransform();
  safe->GetGameObject()->AddComponent<SafeArea>();

  if (compact) {
    // A corner badge and a picture: the middle and the top of the screen stay the 3D scene's.
    Image* badge = Shape(kPanel, safe, {0, 1}, {0, 1}, {0, 1}, {30, -30}, {560, 130}, kPanelColor, 40);
    Label(kCombo, badge->GetTransform(), "<color=#FFD140>COMBO</color> <b>x12</b>", 72, FontStyle::Normal,
          kTitleColor);
  } else {
    // Stretched across the top: the width is the parent's less 60, which leaves 30 on each side.
    Image* panel = Shape(kPanel, safe, {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 300}, kPanelColor, 48);
    Transform* p = panel->GetTransform();
    Text* title = Label(kTitle, p, "VERTICORA", 96, FontStyle::Bold, kTitleColor);
    title->SetOutline(Color(0, 0, 0, 0.6f), 0.06f);
    // The title takes the upper half of the panel and the combo the lower half, so the two
    // full-size labels don't overlap.
    RectTransform::Of(title->GetGameObject())->SetAnchors({0, 0.5f}, {1, 1});
    Text* combo = Label(kCombo, p, "<color=#FFD140>COMBO</color> <b>x12</b>", 72, FontStyle::Normal, kTitleColor);
    RectTransform::Of(combo->GetGameObject())->SetAnchors({0, 0}, {1, 0.5f});

    Shape(kBarBack, safe, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -380}, {800, 64}, kBarBackColor, 32);
    // Uses the same rectangle as the bar's back and is created after it; the fill amount then
    // decides how much of the back stays covered.
    Image* fill = Shape(kBarFill, safe, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -380}, {800, 64}, kBarFillColor, 32);
    fill->SetType(Image::Type::Filled);
    fill->SetFillAmount(kBarFillAmount);
  }

  // One value serves as both anchors and as pivot: the bottom left corner with a 40 unit margin in
  // the compact form, the exact centre otherwise.
  const Vector2 corner = compact ? Vector2(0, 0) : Vector2(0.5f, 0.5f);
  Image* picture = Rect(kPicture, safe, corner, corner, corner, compact ? Vector2(40, 40) : Vector2(0, 0),
                        compact ? Vector2(200, 200) : Vector2(360, 360))
                       ->GetGameObject()
                       ->AddComponent<Image>();
  picture->SetSprite(Checker());
  // The compact form ends here, so the button, slider and toggle exist only in the full one.
  if (compact) return canvas;

  // The corner radius is half the height of 160, which rounds the ends into half circles; the bar
  // does the same with 32 of 64.
  Image* button = Shape(kButton, safe, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 260}, {520, 160}, kButtonColor, 80);
  button->SetOutlineWidth(10);
  Label("UiDemo/ButtonLabel", button->GetTransform(), "PLAY", 80, FontStyle::Bold, kButtonColor);

  RectTransform* sliderRect = Rect("UiDemo/Slider", safe, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 520}, {700, 40});
  Shape("UiDemo/SliderTrack", sliderRect->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
        kBarBackColor, 20);
  Image* sliderFill = Shape("UiDemo/SliderFill", sliderRect->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                            {0, 0}, kCheckerB, 20);
  Slider* slider = sliderRect->GetGameObject()->AddComponent<Slider>();
  slider->SetFillRect(RectTransform::Of(sliderFill->GetGameObject()));
  // Set after the fill rectangle is attached, and without notifying, because this is a starting
  // value and not a change made by the user.
  slider->SetValueWithoutNotify(0.35f);

  Image* box = Shape("UiDemo/Toggle", safe, {0, 0}, {0, 0}, {0, 0}, {90, 90}, {90, 90}, kTitleColor, 18);
  box->SetOutlineWidth(8);
  Image* check = Shape("UiDemo/ToggleCheck", box->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                       {0, 0}, {46, 46}, kBarFillColor, 10);
  Toggle* toggle = box->GetGameObject()->AddComponent<Toggle>();
  // The check mark is handed over before the state is set, so the toggle already knows its graphic
  // when it is switched on.
  toggle->SetGraphic(check);
  toggle->SetIsOnWithoutNotify(true);
  return canvas;
}

}  // namespace vc
