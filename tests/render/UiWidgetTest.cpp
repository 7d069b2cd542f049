/*
 * Drives sliders, toggles and scroll lists with simulated pointer events and checks values,
 * notifications and visuals. The tests feed presses, moves and releases straight into the event
 * system, which passes them to the widget under the pointer. Sliders and toggles are checked
 * without running frames, while the scroll tests step the engine because speed, coasting and
 * springing back depend on time. Change callbacks append to lists, so both the values and the
 * number of notifications are compared.
 */
#include "UiTestSupport.h"

#include "render/ui/CanvasGroup.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectMask.h"
#include "render/ui/ScrollRect.h"
#include "render/ui/Slider.h"
#include "render/ui/Toggle.h"

#include <vector>

namespace vc::uitest {
namespace {

// The recorded slider values pile up for the whole test and are not cleared between steps, so an
// expected list covers everything since the slider was made.
class UiWidgets : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // A slider whose track runs 1000 units from x 40 to 1040 around y 500.
  Slider* MakeSlider() {
    RectTransform* area = MakeRect("slider", canvas, {0, 0}, {0, 0}, {0, 0}, {40, 480}, {1000, 40});
    area->GetGameObject()->AddComponent<Image>();
    fill = MakeRect("fill", area, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The fill lies over the track, so it is kept from taking the press and the slider's own image
    // receives it.
    fill->GetGameObject()->AddComponent<Image>()->SetRaycastTarget(false);
    Slider* s = area->GetGameObject()->AddComponent<Slider>();
    s->SetFillRect(fill);
    // The callback captures the fixture, which outlives the slider: the engine is reset in the
    // tear-down, before the fixture's members are destroyed.
    s->OnValueChanged().Add([this](float v) { notified.push_back(v); });
    return s;
  }
  void Tap(Vector2 p) {
    system->PointerDown(0, p);
    system->PointerUp(0, p);
  }
  Canvas* canvas = nullptr;
  EventSystem* system = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> notified;
};

TEST_F(UiWidgets, SliderFollowsThePointerAlongItsTrackAndMovesItsFill) {
  Slider* s = MakeSlider();
  system->PointerDown(0, {40 + 250, 500});
  EXPECT_FLOAT_EQ(s->Value(), 0.25f);
  EXPECT_EQ(fill->AnchorMax(), Vector2(0.25f, 1));
  // Only the distance along the track counts: the change in y from 500 to 510 has no effect on the
  // value.
  system->PointerMove(0, {40 + 800, 510});
  EXPECT_FLOAT_EQ(s->Value(), 0.8f);
  system->PointerMove(0, {3000, 510});  // far past the end
  EXPECT_FLOAT_EQ(s->Value(), 1.0f);
  system->PointerUp(0, {3000, 510});
  // Releasing at the place of the last move adds no fourth notification.
  EXPECT_EQ(notified, (std::vector<float>{0.25f, 0.8f, 1.0f}));

  struct Case {
    float min, max;
    bool whole;
    Slider::Direction direction;
    float at;  // fraction of the track pressed, from the left
    float expected;
  };
  // The pressed fraction is mapped onto the range: 0.37 of 0..10 is 3.7, rounded to 4 for whole
  // numbers. From right to left the fraction is reversed, 1 - 0.25 = 0.75, and the middle of -1..1
  // is 0.
  const Case cases[] = {
      {0, 10, true, Slider::Direction::LeftToRight, 0.37f, 4},
      {0, 10, false, Slider::Direction::LeftToRight, 0.37f, 3.7f},
      {0, 1, false, Slider::Direction::RightToLeft, 0.25f, 0.75f},
      {-1, 1, false, Slider::Direction::LeftToRight, 0.5f, 0},
  };
  // The same slider serves every row, so each row sets all four properties and inherits nothing
  // from the row before.
  for (const Case& c : cases) {
    s->SetMinValue(c.min);
    s->SetMaxValue(c.max);
    s->SetWholeNumbers(c.whole);
    s->SetDirection(c.direction);
    Tap({40 + 1000 * c.at, 500});
    EXPECT_NEAR(s->Value(), c.expected, 1e-4) << c.min << ".." << c.max << " at " << c.at;
  }
}

TEST_F(UiWidgets, SliderRangeChangesAndSilentSetsDoNotNotify) {
  Slider* s = MakeSlider();
  s->SetValueWithoutNotify(1);
  // Lowering the maximum pulls the value from 1 down to 0.3, and this must not notify either.
  s->SetMaxValue(0.3f);  // the music slider's cap, set before the saved value
  EXPECT_FLOAT_EQ(s->Value(), 0.3f);
  s->SetValueWithoutNotify(0.2f);
  s->SetValue(0.2f);  // unchanged
  EXPECT_TRUE(notified.empty());
  s->SetValue(5);  // clamped to the range
  EXPECT_EQ(notified, (std::vector<float>{0.3f}));
  // The fill shows the fraction of the range, not the raw value: 0.3 out of 0..0.3 is a full bar.
  EXPECT_EQ(fill->AnchorMax(), Vector2(1, 1));

  s->SetInteractable(false);
  // A tap that got through would set a tenth of the range, 0.03, so an unchanged 0.3 shows it was
  // ignored.
  Tap({40 + 100, 500});
  EXPECT_FLOAT_EQ(s->Value(), 0.3f);
  // The slider's own flag is switched back on so that only the group can be what blocks the next
  // tap.
  s->SetInteractable(true);
  canvas->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap({40 + 100, 500});
  EXPECT_FLOAT_EQ(s->Value(), 0.3f) << "a group above turns interaction off";
}

TEST_F(UiWidgets, ToggleFlipsOnClickOnlyAndShowsItsGraphicWhileOn) {
  // The centred pivot puts the box at 150 to 250 on both axes, so (200, 200) is its middle and
  // (600, 600) lies well outside.
  RectTransform* box = MakeRect("toggle", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {100, 100});
  box->GetGameObject()->AddComponent<Image>();
  Image* check = MakeRect("check", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->GetGameObject()->AddComponent<Image>();
  Toggle* toggle = box->GetGameObject()->AddComponent<Toggle>();
  toggle->SetGraphic(check);
  std::vector<bool> changes;
  toggle->OnValueChanged().Add([&](bool on) { changes.push_back(on); });

  // The first tap switches the toggle off because it starts out on.
  Tap({200, 200});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(check->IsEnabled());
  Tap({200, 200});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->IsEnabled());
  system->PointerDown(0, {200, 200});  // pressed, then slid off: no click
  system->PointerMove(0, {600, 600});
  system->PointerUp(0, {600, 600});
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->IsEnabled());
  box->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap({200, 200});
  // Only the two completed taps are recorded. The press that slid away, the silent set and the tap
  // blocked by the group add nothing.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// A vertical list: a 400 × 400 viewport at (100, 100) and 1200 units of content pivoted at its top.
class UiScroll : public UiWidgets {
 protected:
  void SetUp() override {
    UiWidgets::SetUp();
    RectTransform* view = MakeRect("viewport", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
    view->GetGameObject()->AddComponent<Image>();
    view->GetGameObject()->AddComponent<RectMask>();
    // The content hangs from the viewport's top edge, so y 0 shows its start. Raising y moves it
    // up and reveals what lies below, as far as 1200 - 400 = 800.
    content = MakeRect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
    scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
  }
  float Y() const { return content->AnchoredPosition().y; }
  // Drags from (300, 300) by dy in steps, one frame each, and lets go.
  void Drag(float dy, int steps = 5) {
    Engine::Frame(1.0 / 60);
    system->PointerDown(0, {300, 300});
    for (int i = 1; i <= steps; ++i) {
      // The last step lands exactly on the full distance, where the pointer is then released. A
      // frame after each move gives the drag a speed, so fewer steps for the same distance mean a
      // faster flick.
      system->PointerMove(0, {300, 300 + dy * i / steps});
      Engine::Frame(1.0 / 60);
    }
    system->PointerUp(0, {300, 300 + dy});
  }
  void Run(double seconds) {
    // A fractional frame count rounds up; 0.1 seconds is 6 frames and 0.05 is 3.
    for (int i = 0; i < seconds * 60; ++i) Engine::Frame(1.0 / 60);
  }
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(UiScroll, ClampedListStopsAtBothEnds) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  // Without inertia the list stays where the drag left it, so positions can be compared exactly
  // after release.
  scroll->SetInertia(false);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "starts at the top";
  Drag(300);
  EXPECT_FLOAT_EQ(Y(), 300);
  // Starting at 300, this asks for 2300 and is cut to the limit of 800.
  Drag(2000);
  EXPECT_FLOAT_EQ(Y(), 800) << "the content's bottom reached the viewport's";
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-5);
  Drag(-5000);
  EXPECT_FLOAT_EQ(Y(), 0);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // The normalized position counts from the bottom, 1 being the top, so 0.5 gives (1 - 0.5) * 800
  // = 400.
  EXPECT_FLOAT_EQ(Y(), 400);
}

TEST_F(UiScroll, ElasticListGivesWayPastTheEndAndSpringsBack) {
  scroll->SetInertia(false);
  // No movement type is set here, so the test relies on elastic being the default.
  Drag(-200);  // pull down past the top
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -200) << "resists the pull";
  Run(1.0);
  EXPECT_NEAR(Y(), 0, 1) << "springs back to the top";
  // Pulled past the lower end, the list must settle at 800, the nearer limit, and not return to
  // the top.
  Drag(1500);
  Run(1.0);
  EXPECT_NEAR(Y(), 800, 1);
}

TEST_F(UiScroll, ReleasedWithSpeedTheListCoastsAndSlowsDown) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag(240, 4);  // 60 units a frame: 3600 units a second
  const float released = Y();
  const float speed = scroll->Velocity().y;
  EXPECT_GT(speed, 1000);
  Run(0.1);
  EXPECT_GT(Y(), released) << "keeps moving";
  EXPECT_LT(scroll->Velocity().y, speed) << "slows down";
  // The drag alone covers 240 units, so the remaining 560 come from coasting. Hitting the limit
  // must also clear the speed, or the list would keep pushing against its end.
  Run(5);
  EXPECT_FLOAT_EQ(Y(), 800) << "coasted to the end and stopped there";
  EXPECT_EQ(scroll->Velocity().y, 0);

  // A new press stops the coasting at once.
  scroll->SetVelocity({0, -3000});
  Run(0.05);
  system->PointerDown(0, {300, 300});
  // The speed is read right after the press, with no frame in between, so the press itself must
  // clear it.
  EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
  system->PointerUp(0, {300, 300});
}

}  // namespace
}  // namespace vc::uitest
