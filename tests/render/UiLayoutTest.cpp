/*
 * Checks where UI rectangles land on the screen: anchors, pivots and offsets inside a parent,
 * canvas scaling for different screen sizes, and the panel that follows the safe area. The tests
 * build a small tree under a canvas, change one thing, and compare the resulting screen rectangle
 * in pixels with numbers worked out by hand. Where the screen or the safe area changes midway, a
 * layout pass or a frame has to run before the rectangle is read.
 */
#include "UiTestSupport.h"

#include "render/ui/SafeArea.h"

namespace vc::uitest {
namespace {

using UiLayout = UiTest;

// Rectangles are given as edges, left, bottom, right, top, and not as position and size.
void ExpectRect(const Vector4& actual, const Vector4& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-2) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-2) << what;
  EXPECT_NEAR(actual.w, expected.w, 1e-2) << what;
}

TEST_F(UiLayout, AnchorsPivotsAndOffsetsPlaceTheRectangleInItsParent) {
  Canvas* canvas = MakeCanvas();
  // A 400 × 300 parent centred on the 1080 × 1920 screen: (340, 810) .. (740, 1110).
  RectTransform* parent = MakeRect("parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vector4 expected;  // screen rectangle
  };
  // The anchors span a part of the parent, sizeDelta is added to that span, and the pivot is
  // placed at the anchor plus the position. For the upper-right case the pivot sits at (740 - 5,
  // 1110 - 5) = (735, 1105) and the 100 × 50 rectangle extends down and left to (635, 1055). For
  // the stretched case 400 - 20 and 300 - 20 leave 380 × 280.
  const Case cases[] = {
      {"centre, centred pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 590, 985}},
      {"lower-left corner, pivot at its own corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {350, 830, 450, 880}},
      {"upper-right corner, pivot upper-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {635, 1055, 735, 1105}},
      {"stretched with 10 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {350, 820, 730, 1100}},
      {"top strip 60 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {340, 1050, 740, 1110}},
      {"right half, moved up 10", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 10}, {0, 0}, {540, 820, 740, 1120}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = MakeRect(c.name, parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    ExpectRect(ScreenRectOf(rt), c.expected, c.name);
    EXPECT_EQ(rt->AnchoredPosition(), c.position) << c.name;
  }
}

TEST_F(UiLayout, ChildrenFollowWhenTheParentResizesAndAnchoredPositionKeepsItsValue) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  RectTransform* corner = MakeRect("corner", parent, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50});
  RectTransform* fill = MakeRect("fill", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The parent grows about its centred pivot, so it now spans 240 to 840. The corner child keeps
  // its 10 units from the right edge: 840 - 10 = 830, less its width of 50 is 780.
  parent->SetSizeDelta({600, 300});
  ExpectRect(ScreenRectOf(corner), {780, 820, 830, 870}, "corner");
  ExpectRect(ScreenRectOf(fill), {240, 810, 840, 1110}, "fill");
  EXPECT_EQ(corner->AnchoredPosition(), Vector2(-10, 10));

  // Moving the Transform is moving the anchored position.
  Vector3 p = corner->GetTransform()->LocalPosition();
  corner->GetTransform()->SetLocalPosition(p + Vector3(5, 0, 0));
  EXPECT_EQ(corner->AnchoredPosition(), Vector2(-5, 10));
  // Changing anchors keeps the anchored position and moves the rectangle.
  corner->SetAnchors({0, 0}, {0, 0});
  EXPECT_EQ(corner->AnchoredPosition(), Vector2(-5, 10));
  // The pivot is still the lower-right corner, so the rectangle ends 5 left of the parent's edge
  // at 240 and lies outside the parent.
  ExpectRect(ScreenRectOf(corner), {240 - 5 - 50, 820, 240 - 5, 870}, "re-anchored corner");
  // Offsets move single edges.
  fill->SetOffsetMin({20, 0});
  fill->SetOffsetMax({0, -30});
  ExpectRect(ScreenRectOf(fill), {260, 810, 840, 1080}, "inset fill");
  // The anchors still stretch over the parent's 600, so a width of 100 means a sizeDelta of -500,
  // not 100.
  fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(fill->Size().x, 100, 1e-3);
}

TEST_F(UiLayout, CanvasScalesFromTheReferenceResolutionByWidthHeightBlendOrShorterSide) {
  struct Case {
    int w, h;
    float match;
    float scale;
    bool shorter = false;  // the shorter sides decide, whatever the match
  };
  // The scale is the screen size over 1080 × 1920, with match 0 taking the width and 1 the height.
  // The blend works on ratios, not on their average: 2160 × 960 gives 2 and 0.5, which cancel to
  // 1, where a plain mean would give 1.25.
  const Case cases[] = {
      {1080, 1920, 0, 1},   {540, 960, 0, 0.5f},   {1170, 2532, 0, 1170.0f / 1080},
      {1170, 2532, 1, 2532.0f / 1920},              {2160, 960, 0.5f, 1},  // twice as wide, half as tall
      {720, 1280, 0.5f, 720.0f / 1080},
      {780, 1688, 0, 780.0f / 1080, true},          {1688, 780, 0, 780.0f / 1080, true},  // upright, on its side
      {1688, 780, 1, 780.0f / 1080, true},
  };
  for (const Case& c : cases) {
    Engine::ResetForTests();
    Screen::SetSize(c.w, c.h);
    Canvas* canvas = MakeCanvas();
    canvas->SetMatchWidthOrHeight(c.match);
    canvas->SetMatchShorterSide(c.shorter);
    // The scale is read next without a frame in between, so the layout is brought up to date by
    // hand after the settings change.
    canvas->UpdateLayout();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    // The root covers the screen exactly, in canvas units.
    RectTransform* root = canvas->GetRectTransform();
    // At 540 × 960 the scale is 0.5, so the root has to be 1080 × 1920 units.
    EXPECT_NEAR(root->Size().x * c.scale, c.w, 1e-2);
    EXPECT_NEAR(root->Size().y * c.scale, c.h, 1e-2);
    // A 100-unit square anchored top-left lands at the top-left in pixels.
    RectTransform* badge = MakeRect("badge", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
    ExpectRect(ScreenRectOf(badge), {0, c.h - 100 * c.scale, 100 * c.scale, static_cast<float>(c.h)}, "badge");
  }
}

TEST_F(UiLayout, ResizingTheScreenRelaysTheTreeOnTheNextLayoutPass) {
  Canvas* canvas = MakeCanvas();
  RectTransform* bar = MakeRect("bar", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
  Screen::SetSize(540, 1200);  // scale 0.5; canvas 1080 × 2400
  Canvas::UpdateAllLayouts();
  // The width decides the scale here, 540 / 1080, and not the height, which would give 0.625. The
  // bar's 100 units become 50 pixels below the top at 1200.
  ExpectRect(ScreenRectOf(bar), {0, 1150, 540, 1200}, "top bar");
}

TEST_F(UiLayout, SafeAreaPanelCoversOnlyTheFreePartOfTheScreen) {
  Screen::SetSize(1080, 2340);
  // The safe area is x, y, width, height, unlike the edge rectangles compared below: 60 + 2160
  // puts its top at 2220.
  Screen::SetSafeArea({0, 60, 1080, 2340 - 60 - 120});  // home bar below, notch above
  Canvas* canvas = MakeCanvas();
  GameObject* panel = GameObject::Create("safe", canvas->GetTransform());
  panel->AddComponent<SafeArea>();
  // The test adds no RectTransform to the panel itself, so one must exist by the time SafeArea is
  // attached.
  RectTransform* top = MakeRect("top", panel->GetComponent<RectTransform>(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80});
  ExpectRect(ScreenRectOf(top), {0, 2220 - 80, 1080, 2220}, "top strip under the notch");

  Screen::SetSafeArea({100, 0, 880, 2340});  // rotated notch: sides
  Engine::Frame(1.0 / 60);                   // the safe area panel notices in its update
  // The sides are now 100 and 100 + 880 = 980, and with nothing cut off above, the strip moves up
  // to the screen's top edge at 2340.
  ExpectRect(ScreenRectOf(top), {100, 2260, 980, 2340}, "after the change");
}

}  // namespace
}  // namespace vc::uitest
