/*
 * Feeds raw touch, key and mouse events into the static Input class and checks what each frame
 * then reports. Feed calls only queue; BeginFrame applies the queue and sets the phases and edges
 * that the getters read. An event that would hide an earlier one from the same frame waits for the
 * next frame, and everything fed after it waits too, which is why many tests step several frames
 * to see one burst. All state is global, so the fixture resets it on both sides of a test.
 */
#include "engine/Input.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using vc::Input;
using vc::KeyCode;
using vc::TouchPhase;
using vc::Vector2;

// Input has no instances, so a held key or queued event would leak into the next test without the
// reset before and after.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // "id:Phase" for every touch of the frame, in list order.
  static std::string Frame() {
    // Each call to Frame() moves the input on by one frame; getters used after it describe that
    // same frame.
    Input::BeginFrame();
    std::string out;
    for (int i = 0; i < Input::TouchCount(); ++i) {
      const vc::Touch& t = Input::GetTouch(i);
      // Indexed by the numeric value of TouchPhase, so the order here must match the enum.
      static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
      out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
    }
    return out;
  }
};

// The move can join the press in one frame, but the release cannot, as Began would then never be
// seen. It waits, and the second frame's delta is (15, 25) - (12, 22) = (3, 3). The ended touch
// leaves the list one frame later.
TEST_F(InputTest, ADownAndUpInOneFrameReadBeganThenEndedAcrossFrames) {
  Input::FeedTouchDown(0, {10, 20});
  Input::FeedTouchMove(0, {12, 22});
  Input::FeedTouchUp(0, {15, 25});
  EXPECT_EQ(Frame(), "0:Began");
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 22));  // the move shifted the start
  EXPECT_EQ(Frame(), "0:Ended");
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 25));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(3, 3));
  EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, EventsAfterAWaitingOneKeepTheirOrder) {
  // Two quick taps by different fingers: they never overlap in time, so they
  // must not appear as two touches down at once.
  Input::FeedTouchDown(1, {0, 0});
  // Finger 1 began in this frame, so its release waits and holds back the three events behind it.
  // The next frame applies it together with finger 2's press, then stops at finger 2's release for
  // the same reason.
  Input::FeedTouchUp(1, {0, 0});
  Input::FeedTouchDown(2, {5, 5});
  Input::FeedTouchUp(2, {5, 5});
  Input::FeedTouchDown(1, {9, 9});  // finger 1 again
  EXPECT_EQ(Frame(), "1:Began");
  EXPECT_EQ(Frame(), "1:Ended 2:Began");
  // Finger 1 is listed after finger 2 because its second press is a new touch, added at the end.
  EXPECT_EQ(Frame(), "2:Ended 1:Began");
  EXPECT_EQ(Input::FindTouch(1)->position, Vector2(9, 9));
  EXPECT_EQ(Frame(), "1:Stationary");
  EXPECT_EQ(Input::QueuedEventCount(), 0);
}

TEST_F(InputTest, MovesAccumulateAndPhasesSettle) {
  Input::FeedTouchDown(3, {100, 100});
  Input::FeedTouchDown(4, {300, 300});
  EXPECT_EQ(Frame(), "3:Began 4:Began");
  Input::FeedTouchMove(4, {310, 300});
  // Both moves land in one frame and count as one: (315, 290) - (300, 300) gives the delta (15,
  // -10).
  Input::FeedTouchMove(4, {315, 290});
  EXPECT_EQ(Frame(), "3:Stationary 4:Moved");
  EXPECT_EQ(Input::FindTouch(4)->deltaPosition, Vector2(15, -10));
  EXPECT_EQ(Input::TouchIndex(4), 1);
  // Without new events, Began and Moved both settle to Stationary and the delta returns to zero.
  EXPECT_EQ(Frame(), "3:Stationary 4:Stationary");
  EXPECT_EQ(Input::FindTouch(4)->deltaPosition, Vector2(0, 0));

  Input::FeedTouchCancel(3);
  Input::FeedTouchMove(3, {1, 1});  // after its end: waits, then finds no touch
  EXPECT_EQ(Frame(), "3:Canceled 4:Stationary");
  EXPECT_EQ(Frame(), "4:Stationary");
  EXPECT_EQ(Input::FindTouch(3), nullptr);
  EXPECT_EQ(Input::TouchIndex(3), -1);
  EXPECT_EQ(Input::GetTouch(7).phase, TouchPhase::Canceled);  // out of range: a placeholder

  // A new press of a finger that is still down (its release was lost) ends the old touch first.
  Input::FeedTouchDown(4, {0, 0});
  EXPECT_EQ(Frame(), "4:Ended");
  EXPECT_EQ(Frame(), "4:Began");
  EXPECT_EQ(Input::FindTouch(4)->position, Vector2(0, 0));
}

TEST_F(InputTest, KeyAndMouseEdgesAreNeverLost) {
  Input::FeedKey(KeyCode::Space, true);
  // Press and release of Space cannot share a frame, so the release waits, and the Escape press
  // behind it waits as well.
  Input::FeedKey(KeyCode::Space, false);
  Input::FeedKey(KeyCode::Escape, true);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  // The key still counts as held in this frame, although its release has already been fed.
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // fed after the waiting release
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Input::FeedKey(KeyCode::Escape, true);  // auto-repeat while held: no new edge
  Input::FeedKey(KeyCode::A, false);      // release of a key that is not down: nothing
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
  // AnyKeyDown looks for new presses, so Escape, which is merely held, does not count.
  EXPECT_FALSE(Input::AnyKeyDown());

  Input::FeedMouseMove({40, 50});
  Input::FeedMouseButton(0, true);
  // Follows the same rule as keys: the release shows up one frame after the press.
  Input::FeedMouseButton(0, false);
  Input::FeedMouseButton(7, true);  // no such button
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(40, 50));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(7));
}

// Floods the queue to check its cap, then shows that releases pass the cap, so nothing held stays
// stuck down.
TEST_F(InputTest, StormsAreBoundedAndReleasesStillGetThrough) {
  vc::Debug::SetConsoleEnabled(false);
  // Shift and finger 0 are put down and applied before the flood, so that their later releases
  // have something to release.
  Input::FeedKey(KeyCode::Shift, true);
  Input::FeedTouchDown(0, {1, 1});
  Input::BeginFrame();
  vc::LogCapture log;
  // Makes 5000 × 4 = 20000 feed calls with no frame between them, far more than the queue accepts.
  for (int finger = 1; finger <= 5000; ++finger) {
    Input::FeedTouchDown(finger, {float(finger), 0});
    for (int m = 0; m < 3; ++m) Input::FeedTouchMove(finger, {float(finger), float(m)});
  }
  EXPECT_LE(Input::QueuedEventCount(), Input::kMaxQueuedEvents);
  EXPECT_GT(Input::DroppedEventCount(), 0);
  EXPECT_TRUE(log.Contains("Input: too many events in one frame; dropping presses and moves"));
  // The queue is full, yet releases of what is held are kept.
  Input::FeedKey(KeyCode::Shift, false);
  Input::FeedTouchUp(0, {2, 2});
  Input::FeedTouchUp(999999, {0, 0});  // nothing to release: dropped
  // The two valid releases are added beyond the limit, while the one for the unknown finger is
  // not, hence exactly + 2.
  EXPECT_EQ(Input::QueuedEventCount(), Input::kMaxQueuedEvents + 2);

  int frames = 0, shiftUps = 0;
  bool fingerZeroEnded = false;
  // The bound of 20 frames turns a queue that never drains into a failed check instead of an
  // endless loop.
  for (; frames < 20 && Input::QueuedEventCount() > 0; ++frames) {
    Input::BeginFrame();
    EXPECT_LE(Input::TouchCount(), Input::kMaxTouches);
    // Adds 1 for each frame that reports the release, so the total also shows that it was reported
    // just once.
    shiftUps += Input::GetKeyUp(KeyCode::Shift);
    // An ended touch is visible for one frame only, so the flag remembers it; later lookups return
    // null.
    if (const vc::Touch* t = Input::FindTouch(0)) fingerZeroEnded |= t->phase == TouchPhase::Ended;
  }
  EXPECT_EQ(Input::QueuedEventCount(), 0);
  EXPECT_EQ(shiftUps, 1);
  EXPECT_TRUE(fingerZeroEnded);
  EXPECT_FALSE(Input::GetKey(KeyCode::Shift));

  // Releases whatever presses got through; for fingers that are not down this has no effect. The
  // extra frames let the touches end and then leave the list.
  for (int finger = 1; finger <= 5000; ++finger) Input::FeedTouchUp(finger, {0, 0});
  for (int i = 0; i < 3; ++i) Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  vc::Debug::SetConsoleEnabled(true);
}

TEST_F(InputTest, PointerOverUIAsksTheUILayerWithThePointerId) {
  EXPECT_FALSE(Input::HasPointerOverUIQuery());
  EXPECT_FALSE(Input::IsPointerOverUI(-1));
  // The query receives the pointer id unchanged, with -1 among the ids. Before it is set, the
  // answer is false.
  Input::SetPointerOverUIQuery([](int id) { return id == -1 || id == 1; });
  EXPECT_TRUE(Input::IsPointerOverUI(-1));
  EXPECT_FALSE(Input::IsPointerOverUI(0));
  EXPECT_TRUE(Input::IsPointerOverUI(1));
  Input::SetScreenSize(390, 844);
  EXPECT_EQ(Input::ScreenWidth(), 390);
  EXPECT_EQ(Input::ScreenHeight(), 844);
}

TEST(KeyCodeNames, RoundTripAndRejectUnknown) {
  // Mixes upper and lower case on purpose, since both spellings are accepted.
  const std::pair<const char*, KeyCode> cases[] = {
      {"a", KeyCode::A},        {"Z", KeyCode::Z},         {"0", KeyCode::Alpha0},      {"9", KeyCode::Alpha9},
      {"up", KeyCode::UpArrow}, {"right", KeyCode::RightArrow}, {"space", KeyCode::Space}, {"Enter", KeyCode::Enter},
      {"escape", KeyCode::Escape}, {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
      {"shift", KeyCode::Shift}, {"ctrl", KeyCode::Control}, {"f1", KeyCode::F1},   {"F12", KeyCode::F12}};
  for (auto [name, key] : cases) {
    EXPECT_EQ(vc::KeyCodeFromName(name), key) << name;
    // KeyCodeName may return another spelling than the one given, so only the key is compared
    // after the way back.
    EXPECT_EQ(vc::KeyCodeFromName(vc::KeyCodeName(key)), key) << name;
  }
  for (const char* bad : {"", "f13", "aa", "none", "spacebar"}) EXPECT_EQ(vc::KeyCodeFromName(bad), std::nullopt) << bad;
}

}  // namespace
