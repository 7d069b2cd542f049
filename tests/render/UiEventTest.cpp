/*
 * Checks which widget a pointer hits and which events follow from it. The fixture makes one canvas
 * and one event system; tests add boxes to the canvas, then either ask for the topmost hit at a
 * point or drive pointers down, across and up. Handlers append "name:Event" to a shared log, so
 * one comparison covers the receivers, the events and their order. Most tests call the event
 * system directly, while the last two also feed the engine's input and run frames.
 */
#include "UiTestSupport.h"

#include "render/ui/CanvasGroup.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectMask.h"

#include <string>
#include <vector>

namespace vc::uitest {
namespace {

// Records every pointer event it receives as "name:Event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // The log belongs to the fixture and is only borrowed, so the vector must outlive the component.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
  void OnPointerExit(PointerEventData&) override { Add("Exit"); }
  void OnPointerDown(PointerEventData&) override { Add("Down"); }
  void OnPointerUp(PointerEventData&) override { Add("Up"); }
  void OnPointerClick(PointerEventData&) override { Add("Click"); }
  void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Add("Drag"); }
  void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }

 private:
  void Add(const char* what) { log_->push_back(GetGameObject()->Name() + ":" + what); }
  std::vector<std::string>* log_;
};

// Only takes presses and clicks (a button-like target without drags).
class ClickOnly : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  // Enter and drag events are not handled here, so they can go to a parent that does handle them,
  // which the parent drag test relies on.
  explicit ClickOnly(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { log_->push_back(GetGameObject()->Name() + ":Down"); }
  void OnPointerUp(PointerEventData&) override { log_->push_back(GetGameObject()->Name() + ":Up"); }
  void OnPointerClick(PointerEventData&) override { log_->push_back(GetGameObject()->Name() + ":Click"); }

 private:
  std::vector<std::string>* log_;
};

class UiEvents : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // Both anchors are at the parent's lower-left corner and the pivot is in the middle, so centre
  // is measured from that corner. The Image is what makes the rectangle a target for raycasts.
  Image* Box(const char* name, Component* parent, Vector2 centre, Vector2 size) {
    RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    return rt->GetGameObject()->AddComponent<Image>();
  }
  // An empty name stands for no hit, so misses can be compared like hits.
  std::string HitName(Vector2 p) {
    GameObject* hit = EventSystem::RaycastTopmost(p);
    return hit ? hit->Name() : "";
  }
  Canvas* canvas = nullptr;
  EventSystem* system = nullptr;
  std::vector<std::string> log;
};

TEST_F(UiEvents, RaycastFindsTheTopmostTargetHonouringGroupsMasksAndSortOrder) {
  Image* back = Box("back", canvas, {500, 500}, {400, 400});
  Image* front = Box("front", canvas, {500, 500}, {100, 100});
  EXPECT_EQ(HitName({500, 500}), "front") << "drawn later, on top";
  // back spans 300..700 on both axes and front only 450..550, so this point lies on back alone.
  EXPECT_EQ(HitName({650, 650}), "back");
  EXPECT_EQ(HitName({900, 900}), "");

  front->SetRaycastTarget(false);
  EXPECT_EQ(HitName({500, 500}), "back") << "not a raycast target";
  front->SetRaycastTarget(true);

  CanvasGroup* group = front->GetGameObject()->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(HitName({500, 500}), "back") << "its group lets touches through";
  group->SetBlocksRaycasts(true);
  group->SetAlpha(0);
  EXPECT_EQ(HitName({500, 500}), "front") << "invisible still catches touches";
  // Switched off so that the group has no say in the later checks.
  group->SetEnabled(false);

  // A group on a parent covers its children; a child group that ignores parents does not help.
  GameObject* panel = GameObject::Create("panel", canvas->GetTransform());
  RectTransform::Of(panel)->Stretch();
  Image* inPanel = Box("inPanel", panel->GetComponent<RectTransform>(), {200, 1500}, {100, 100});
  panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(HitName({200, 1500}), "");
  // The child's own group ignores those above it and blocks raycasts by default, so the panel's
  // setting no longer reaches the image and it can be hit again.
  inPanel->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  EXPECT_EQ(HitName({200, 1500}), "inPanel");

  // Masks clip hits; inactive objects are never hit.
  GameObject* maskObject = MakeRect("mask", canvas, {0, 0}, {0, 0}, {0, 0}, {700, 100}, {100, 100})->GetGameObject();
  maskObject->AddComponent<RectMask>();
  Box("clipped", maskObject->GetComponent<RectTransform>(), {100, 50}, {200, 100});  // spans x 700..900
  // The mask spans x 700..800 and y 100..200. This point is inside both rectangles, while x 850 is
  // still on the image but beyond the mask.
  EXPECT_EQ(HitName({750, 150}), "clipped");
  EXPECT_EQ(HitName({850, 150}), "") << "outside the mask";
  back->GetGameObject()->SetActive(false);
  EXPECT_EQ(HitName({650, 650}), "");

  // A later canvas with a higher sorting order covers everything, a lower one nothing.
  Canvas* overlay = MakeCanvas("Overlay");
  overlay->SetSortingOrder(5);
  Box("modal", overlay, {500, 500}, {1000, 1000});
  Canvas* under = MakeCanvas("Under");
  under->SetSortingOrder(-1);
  Box("background", under, {540, 960}, {1080, 1920});
  // front lies here too, but the sorting order of its canvas is lower than 5.
  EXPECT_EQ(HitName({500, 500}), "modal");
  // modal ends at 1000 on both axes, so this point misses it and falls through to the canvas with
  // order -1.
  EXPECT_EQ(HitName({1050, 1900}), "background");
}

TEST_F(UiEvents, TiltedAndScaledRectanglesAreHitWhereTheyAppear) {
  Image* card = Box("card", canvas, {540, 960}, {200, 100});
  Transform* t = card->GetTransform();
  t->SetLocalScale({2, 2, 1});
  // At twice the size the card reaches 200 to each side of x 540, so 190 is on it and 210 is not.
  EXPECT_EQ(HitName({540 + 190, 960}), "card");
  EXPECT_EQ(HitName({540 + 210, 960}), "");
  t->SetLocalScale({1, 1, 1});
  t->SetLocalEulerAngles({0, 60, 0});  // turned about y: appears half as wide
  // The cosine of 60 degrees is 0.5, so half the width shrinks from 100 to 50: 45 is a hit and 60
  // a miss.
  EXPECT_EQ(HitName({540 + 45, 960}), "card");
  EXPECT_EQ(HitName({540 + 60, 960}), "");
  t->SetLocalEulerAngles({0, 90, 0});  // edge-on: nothing to hit
  EXPECT_EQ(HitName({540, 960}), "");
}

TEST_F(UiEvents, PressAndReleaseOnOneObjectClicks) {
  Box("button", canvas, {300, 300}, {200, 100})->GetGameObject()->AddComponent<Recorder>(&log);
  system->PointerDown(0, {300, 300});
  // A move of about 5.4 pixels, which starts no drag and so leaves the click intact.
  system->PointerMove(0, {305, 302});  // under the drag threshold
  system->PointerUp(0, {305, 302});
  // These pointers do not hover before they touch: Enter comes with the press and Exit follows the
  // release.
  EXPECT_EQ(log, (std::vector<std::string>{"button:Enter", "button:Down", "button:Up", "button:Click", "button:Exit"}));
}

TEST_F(UiEvents, SlidingOffCancelsTheClickAndDragEventsFollowTheThreshold) {
  Box("button", canvas, {300, 300}, {200, 100})->GetGameObject()->AddComponent<Recorder>(&log);
  system->PointerDown(0, {300, 300});
  // Eight pixels from the press are still too few to begin a drag.
  system->PointerMove(0, {300, 308});
  // The button ends at y 350, so this one move causes both the Exit and the start of the drag.
  system->PointerMove(0, {300, 400});  // past the threshold and off the button
  system->PointerUp(0, {300, 400});
  // Hover is settled before the drag of the same move.
  EXPECT_EQ(log, (std::vector<std::string>{"button:Enter", "button:Down", "button:Exit", "button:BeginDrag",
                                           "button:Drag", "button:Up", "button:EndDrag"}));
}

TEST_F(UiEvents, ADragTakenByAParentReleasesThePressWithoutAClick) {
  RectTransform* list = MakeRect("list", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 600});
  list->GetGameObject()->AddComponent<Image>();
  list->GetGameObject()->AddComponent<Recorder>(&log);
  // The item takes no hover or drag events, so Enter and the whole drag go to the list around it,
  // while the press stays with the item.
  Box("item", list, {300, 300}, {200, 100})->GetGameObject()->AddComponent<ClickOnly>(&log);
  system->PointerDown(3, {300, 300});
  // The 40 pixels pass the threshold, yet y 340 is still on the item, which ends at 350. The click
  // is therefore lost to the drag and not to leaving the item. Its Up comes as soon as the list
  // takes over, before the list's first Drag.
  system->PointerMove(3, {300, 340});
  system->PointerUp(3, {300, 340});
  EXPECT_EQ(log, (std::vector<std::string>{"list:Enter", "item:Down", "list:BeginDrag", "item:Up", "list:Drag",
                                           "list:EndDrag", "list:Exit"}));
}

TEST_F(UiEvents, PointersAreIndependentAndTheEngineInputAsksThroughTheEventSystem) {
  Box("left", canvas, {200, 200}, {100, 100})->GetGameObject()->AddComponent<Recorder>(&log);
  Box("right", canvas, {800, 200}, {100, 100})->GetGameObject()->AddComponent<Recorder>(&log);
  // The two presses overlap in time. Releasing the first must click only left and leave the press
  // and hover on right as they are.
  system->PointerDown(0, {200, 200});
  system->PointerDown(1, {800, 200});
  system->PointerUp(0, {200, 200});
  system->PointerUp(1, {800, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"left:Enter", "left:Down", "right:Enter", "right:Down", "left:Up",
                                           "left:Click", "left:Exit", "right:Up", "right:Click", "right:Exit"}));

  // Through the engine: a finger on a widget is over UI, one elsewhere is not.
  ASSERT_TRUE(Input::HasPointerOverUIQuery());
  Input::FeedTouchDown(7, {200, 200});
  Input::FeedTouchDown(8, {500, 900});
  // Fed touches become visible to Input only once a frame has run.
  Engine::Frame(1.0 / 60);
  ASSERT_EQ(Input::TouchCount(), 2);
  // IsPointerOverUI takes a position in the touch list, not a finger id, so the ids 7 and 8 are
  // converted first. The -1 used further down stands for the mouse.
  EXPECT_TRUE(Input::IsPointerOverUI(Input::TouchIndex(7)));
  EXPECT_FALSE(Input::IsPointerOverUI(Input::TouchIndex(8)));
  Input::SetMousePresent(true);
  Input::FeedMouseMove({800, 200});
  Engine::Frame(1.0 / 60);
  EXPECT_TRUE(Input::IsPointerOverUI(-1));
  // Deactivating the event system also withdraws its query from Input, so Input is not left asking
  // an object that is no longer active.
  system->GetGameObject()->SetActive(false);
  EXPECT_FALSE(Input::HasPointerOverUIQuery()) << "without an event system nothing is over UI";
}

TEST_F(UiEvents, TouchesFromTheEngineInputReachHandlers) {
  Box("button", canvas, {300, 300}, {200, 100})->GetGameObject()->AddComponent<Recorder>(&log);
  Input::FeedTouchDown(4, {300, 300});
  // Press and release get a frame each. The log must then match the one from calling the event
  // system directly.
  Engine::Frame(1.0 / 60);
  Input::FeedTouchUp(4, {300, 300});
  Engine::Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"button:Enter", "button:Down", "button:Up", "button:Click", "button:Exit"}));
}

}  // namespace
}  // namespace vc::uitest
