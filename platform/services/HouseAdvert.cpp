/*
 * Builds a full-screen advert from UI objects and runs its countdown until it reports one result.
 * Show creates the objects and stores the callback; Update counts real time and ends the advert at
 * zero or at leaveAfter. A click reaches Skip through SkipButton, and both ways out meet in End. A
 * filled done_ marks the advert as running, and taking it out is what keeps a second result from
 * being reported.
 */
#include "platform/services/HouseAdvert.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/PointerEvents.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"

#include <cmath>

namespace vc {

namespace {
// Spans the anchor fractions of the parent when size is zero, and has a fixed size when both
// anchors are the same point.
RectTransform* Box(const char* name, Transform* parent, Vector2 min, Vector2 max, Vector2 position, Vector2 size) {
  RectTransform* rt = RectTransform::Of(GameObject::Create(name, parent));
  rt->SetAnchors(min, max);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

Text* Label(Transform* parent, const char* name, const std::string& text, float size, Vector2 min, Vector2 max) {
  Text* t = Box(name, parent, min, max, {0, 0}, {0, 0})->GetGameObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(Color(1, 1, 1, 1));
  // Lets a tap on the text go to what lies under it, such as the skip button.
  t->SetRaycastTarget(false);
  return t;
}

class SkipButton : public Component, public IPointerClickHandler {
 public:
  explicit SkipButton(HouseAdvert* advert) : advert_(advert) {}
  void OnPointerClick(PointerEventData&) override {
    if (HouseAdvert* a = advert_.Get()) a->Skip();
  }

 private:
  // Checked on each click, so a click after the advert is gone does nothing.
  Ref<HouseAdvert> advert_;
};
}  // namespace

HouseAdvert* HouseAdvert::Show(double seconds, Done done, double leaveAfter) {
  GameObject* root = GameObject::Create("HouseAdvert");
  SceneManager::DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->SetSortingOrder(32000);  // over every screen of the game
  HouseAdvert* ad = root->AddComponent<HouseAdvert>();
  ad->remaining_ = seconds > 0 ? seconds : 0;
  ad->leaveAfter_ = leaveAfter;
  ad->done_ = std::move(done);

  Transform* t = root->GetTransform();
  Image* backdrop = Box("Backdrop", t, {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetGameObject()->AddComponent<Image>();
  backdrop->SetColor(Color(0.07f, 0.08f, 0.18f, 0.97f));  // also swallows touches meant for the game
  Image* card = Box("Card", t, {0.1f, 0.3f}, {0.9f, 0.7f}, {0, 0}, {0, 0})->GetGameObject()->AddComponent<Image>();
  card->SetColor(Color(0.23f, 0.31f, 0.72f, 1));
  card->SetCornerRadius(48);
  card->SetRaycastTarget(false);
  Label(card->GetTransform(), "Title", "VERTICORA", 96, {0, 0.55f}, {1, 0.95f});
  Label(card->GetTransform(), "Line", "Climb higher. Tap faster.", 44, {0, 0.35f}, {1, 0.55f});
  ad->countdown_ = Label(card->GetTransform(), "Countdown", "", 88, {0, 0.05f}, {1, 0.35f});

  // Placed from its corner anchor: centre -110 and size 150 by 100 span -185 to -35 across and
  // -160 to -60 down.
  Image* skip = Box("Skip", t, {1, 1}, {1, 1}, {-110, -110}, {150, 100})->GetGameObject()->AddComponent<Image>();
  skip->SetColor(Color(1, 1, 1, 0.18f));
  skip->SetCornerRadius(50);
  skip->GetGameObject()->AddComponent<SkipButton>(ad);
  Label(skip->GetTransform(), "Label", "Skip", 40, {0, 0}, {1, 1});
  // Shows the first number without waiting a frame, so countdown_ and done_ must be set by now.
  // With seconds at 0 or less it ends the advert, and done runs before Show returns.
  ad->Update();
  return ad;
}

void HouseAdvert::Update() {
  if (!done_) return;
  const double dt = Time::UnscaledDeltaTime();
  shown_ += dt;
  remaining_ -= dt;
  // A negative leaveAfter_ turns this off. The test on remaining_ lets Finished win when both
  // moments fall in the same frame.
  if (leaveAfter_ >= 0 && shown_ >= leaveAfter_ && remaining_ > 0) {
    Skip();
    return;
  }
  if (remaining_ <= 0) {
    End(AdResult::Finished);
    return;
  }
  // Rounded up, so 4.2 seconds left shows 5 and the text never reaches 0. It is set again just
  // when the whole number changes.
  int whole = static_cast<int>(std::ceil(remaining_));
  if (whole != lastWhole_ && countdown_) {
    lastWhole_ = whole;
    countdown_->SetText(std::to_string(whole));
  }
}

void HouseAdvert::Skip() {
  if (done_ && remaining_ > 0) End(AdResult::Skipped);
}

void HouseAdvert::End(AdResult result) {
  Done done = std::move(done_);
  // A moved-from std::function may still hold something, so it is cleared explicitly; OnDestroy
  // then finds no callback and does not add a Failed.
  done_ = nullptr;
  Object::Destroy(GetGameObject());
  // Called last, from a local copy, so the callback may show another advert.
  if (done) done(result);
}

void HouseAdvert::OnDestroy() {
  // Taken down from outside (a reset) before it ended: the advert did not complete.
  if (Done done = std::move(done_)) done(AdResult::Failed);
}

}  // namespace vc
